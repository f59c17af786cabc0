/*
 * Turns the GUI application's state changes into becameActive and resignedActive signals.
 */
#include "GuiApplicationActivity.h"

#include <QGuiApplication>

GuiApplicationActivity::GuiApplicationActivity(QObject *parent) : ApplicationActivity(parent)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    // The starting state is recorded so the first change is compared against it.
    m_active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        // A state change that leaves activity unchanged emits nothing.
        if (active == m_active)
            return;
        m_active = active;
        if (active)
            Q_EMIT becameActive();
        else
            Q_EMIT resignedActive();
    });
}

#include "moc_GuiApplicationActivity.cpp"
