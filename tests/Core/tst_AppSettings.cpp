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

// The keys the table declares, read from the header itself, so that a setting added there is
// checked without this test naming it.
QStringList declaredKeys()
{
    QFile header(QStringLiteral(ORVELLA_SOURCE_DIR "/OrvellaMac/Core/AppSettings.h"));
    if (!header.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("AppSettings.h is not readable");
    static const QRegularExpression declaration(QStringLiteral("\\bSetting<[^>]+>\\s+\\w+\\s*\\{\\s*\"([^\"]+)\""));
    QStringList keys;
    for (auto it = declaration.globalMatch(QString::fromUtf8(header.readAll())); it.hasNext();)
        keys.append(it.next().captured(1));
    return keys;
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
        QStringList listed;
        for (const Entry &setting : everySetting())
            listed.append(setting.key);
        const QStringList declared = declaredKeys();
        QVERIFY(!declared.isEmpty());
        // A setting declared in the table but missing here needs its row in everySetting().
        QCOMPARE(listed, declared);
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
        const QStringList keys = declaredKeys();
        QVERIFY(!keys.isEmpty());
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
            for (const QString &key : keys) {
                if (code.contains(QLatin1Char('"') + key + QLatin1Char('"')))
                    elsewhere.append(path + QStringLiteral(": ") + key);
            }
        }
        QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_AppSettings.moc"
