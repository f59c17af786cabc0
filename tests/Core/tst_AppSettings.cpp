#include "Core/AppSettings.h"

#include "TestDefaults.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

namespace AppSettingsTests {

struct Entry
{
    QString key;
    QVariant defaultValue;
    // Reads the setting through its declaration, as the panes and features do.
    std::function<QVariant(const UserDefaults &)> read;
    std::function<void(UserDefaults &, const QVariant &)> write;
    QVariant other;
};

template <typename T>
Entry entry(const Setting<T> &setting, const T &other)
{
    return {setting.name(), QVariant::fromValue(setting.defaultValue),
            [setting](const UserDefaults &defaults) { return QVariant::fromValue(setting.read(defaults)); },
            [setting](UserDefaults &defaults, const QVariant &value) { setting.write(defaults, value.value<T>()); },
            QVariant::fromValue(other)};
}

QList<Entry> everySetting()
{
    using namespace AppSettings;
    return {entry(showMenuBarExtra, false),        entry(refreshStaleOnActivate, false),
            entry(showsDockBadge, false),          entry(selectedLanguage, QStringLiteral("ja")),
            entry(acknowledgedLoginTip, true),     entry(topCommandsExpanded, false),
            entry(timelineShowsOffsets, true),     entry(lastTeamId, qint64(77))};
}

} // namespace AppSettingsTests

using namespace AppSettingsTests;

class tst_AppSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every setting reads its default while nothing is stored, and what was written after a
    // restart, when the settings file hands every value back as text.
    void readsDefaultAndStoredValue()
    {
        for (const Entry &setting : everySetting()) {
            TestDefaults store;
            QCOMPARE(setting.read(store.defaults()), setting.defaultValue);
            setting.write(store.defaults(), setting.other);
            QCOMPARE(setting.read(store.defaults()), setting.other);
            UserDefaults reopened(store.filePath());
            QVERIFY2(setting.read(reopened) == setting.other, qPrintable(setting.key));
        }
    }

    // A value left by hand in the file that is not a Boolean keeps a switch at its default.
    void unreadableSwitchFallsBackToDefault()
    {
        TestDefaults store;
        store.defaults().setValue(AppSettings::showsDockBadge.name(), QStringLiteral("maybe"));
        QCOMPARE(AppSettings::showsDockBadge.read(store.defaults()), true);
        store.defaults().setValue(AppSettings::showsDockBadge.name(), QStringLiteral("false"));
        QCOMPARE(AppSettings::showsDockBadge.read(store.defaults()), false);
    }

    // A key spelled out again elsewhere would drift from its declaration and its default.
    void keysAreDeclaredOnlyInTheTable()
    {
        QStringList elsewhere;
        QDirIterator files(QStringLiteral(ORVELLA_SOURCE_DIR "/OrvellaMac"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        static const QRegularExpression comment(QStringLiteral("//.*$"), QRegularExpression::MultilineOption);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QStringLiteral("/Core/AppSettings.h")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            const QString code = QString::fromUtf8(file.readAll()).remove(comment);
            for (const Entry &setting : everySetting()) {
                if (code.contains(QLatin1Char('"') + setting.key + QLatin1Char('"')))
                    elsewhere.append(path + QStringLiteral(": ") + setting.key);
            }
        }
        QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_AppSettings.moc"
