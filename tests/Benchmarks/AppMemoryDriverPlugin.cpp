// Loads AppMemoryDriver into the application under test: QT_QPA_GENERIC_PLUGINS=
// "orvellamemorydriver:COMMANDS;EVENTS;SESSION" with this plugin's folder on QT_PLUGIN_PATH. Built
// with the benchmarks only; the application knows nothing of it.

#include "AppMemoryDriver.h"

#include <QGenericPlugin>

class AppMemoryDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    // The interface name as the header defines it (QGenericPluginFactoryInterface_iid).
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QGenericPluginFactoryInterface" FILE "AppMemoryDriverPlugin.json")

public:
    QObject *create(const QString &key, const QString &specification) override
    {
        if (key.compare(QLatin1String("orvellamemorydriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        const QStringList parts = specification.split(QLatin1Char(';'));
        if (parts.size() != 3)
            return nullptr;
        return new AppMemoryDriver({parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2)});
    }
};

#include "AppMemoryDriverPlugin.moc"
