#include "Services/CrashReporting.h"
#include "Core/UserDefaults.h"
#include "Services/LanguageService.h"

#include "ShellFixture.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Records every call in order and reports nothing anywhere.
class RecordingCrashReporter : public CrashReporter
{
public:
    void start(const Options &options) override { started.append(options); }
    void setUser(const std::optional<User> &user) override { users.append(user); }
    void captureError(const QString &description, const QMap<QString, QString> &tags) override
    {
        captured.append({description, tags});
    }
    QList<Options> started;
    QList<std::pair<QString, QMap<QString, QString>>> captured;
    QList<std::optional<User>> users;
};

} // namespace

class tst_AppStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { CrashReporting::resetForTesting(); }
    void reportingKey_data();
    void reportingKey();
    void startsOnceWithOptions();
    void releaseName();
    void reporterUserFollowsTheSignedInUser();
    void failedSignInIsReportedWithItsContext();
    void languageIsStoredAndRead();
};

void tst_AppStartup::reportingKey_data()
{
    // Only a non-blank entry that is not an unexpanded "$(...)" placeholder yields a key, and that
    // key is trimmed. The "trimmed" row turns "\n abc123 \n" into "abc123".
    QTest::addColumn<std::optional<QString>>("entry");
    QTest::addColumn<std::optional<QString>>("key");
    QTest::newRow("missing") << std::optional<QString>() << std::optional<QString>();
    QTest::newRow("empty") << std::optional<QString>(QString()) << std::optional<QString>();
    QTest::newRow("blank") << std::optional<QString>(QStringLiteral(" \n\t")) << std::optional<QString>();
    QTest::newRow("unexpanded") << std::optional<QString>(QStringLiteral("$(CRASH_KEY)")) << std::optional<QString>();
    QTest::newRow("trimmed") << std::optional<QString>(QStringLiteral("\n abc123 \n")) << std::optional<QString>(QStringLiteral("abc123"));
}

void tst_AppStartup::reportingKey()
{
    QFETCH(std::optional<QString>, entry);
    QFETCH(std::optional<QString>, key);
    QCOMPARE(CrashReporting::reportingKey({entry, std::nullopt, std::nullopt}), key);

    RecordingCrashReporter client;
    // Without a key, start does nothing: isStarted stays false and setUser reaches no reporter.
    CrashReporting::start({entry, std::nullopt, std::nullopt}, ClientPlatform::Macos, &client);
    QCOMPARE(CrashReporting::isStarted(), key.has_value());
    CrashReporting::setUser(5, QString(), QString());
    QCOMPARE(client.users.size(), key ? 1 : 0);
}

void tst_AppStartup::startsOnceWithOptions()
{
    RecordingCrashReporter client;
    CrashReporting::start({QStringLiteral("key"), QStringLiteral("1.4"), QStringLiteral("212")}, ClientPlatform::Macos, &client);
    // A second start is ignored, so the reporter sees one start, and it carries the first call's
    // options.
    CrashReporting::start({QStringLiteral("other"), std::nullopt, std::nullopt}, ClientPlatform::Macos, &client);
    QCOMPARE(client.started.size(), 1);
    const CrashReporter::Options &options = client.started.first();
    QCOMPARE(options.projectKey, QStringLiteral("key"));
    QCOMPARE(options.environment, QStringLiteral("production"));
    QCOMPARE(options.distribution, std::optional<QString>(QStringLiteral("212")));
    // ClientPlatform::Macos becomes the "macos" platform tag. The environment is "production" with
    // debug off.
    QCOMPARE(options.tags.value(QStringLiteral("platform")), QStringLiteral("macos"));
    QVERIFY(!options.debug);

    CrashReporting::setUser(9, QStringLiteral("ada"), QString());
    // The numeric id is sent as text. The name is kept and the empty email becomes absent.
    QCOMPARE(client.users.last()->id, QStringLiteral("9"));
    QCOMPARE(client.users.last()->name, std::optional<QString>(QStringLiteral("ada")));
    QVERIFY(!client.users.last()->email);
}

void tst_AppStartup::releaseName()
{
    const QString full = CrashReporting::releaseName({std::nullopt, QStringLiteral("1.4"), QStringLiteral("212")}, ClientPlatform::Macos);
    QVERIFY2(full.endsWith(QStringLiteral("@1.4+212")), qPrintable(full));
    const QString bare = CrashReporting::releaseName({}, ClientPlatform::Macos);
    // Missing version and build fall back to 0, so the same prefix ends in "@0+0" instead of
    // "@1.4+212".
    QCOMPARE(bare, full.left(full.indexOf(QLatin1Char('@'))) + QStringLiteral("@0+0"));
}

void tst_AppStartup::reporterUserFollowsTheSignedInUser()
{
    RecordingCrashReporter client;
    ShellFixture shell(true, &client);
    // The restored session reports its placeholder: the id alone.
    QVERIFY(!client.users.isEmpty());
    // The restored session is reported with id "1" and no name. Loading the user adds name and
    // email, and signing out clears the reporter's user to nothing.
    QCOMPARE(client.users.last()->id, QStringLiteral("1"));
    QVERIFY(!client.users.last()->name);

    shell.loadCurrentUser(QStringLiteral("ada"));
    QCOMPARE(client.users.last()->name, std::optional<QString>(QStringLiteral("ada")));
    QCOMPARE(client.users.last()->email, std::optional<QString>(QStringLiteral("ada@example.com")));

    shell.model->services().auth().signOut();
    QVERIFY(!client.users.last());
}

void tst_AppStartup::failedSignInIsReportedWithItsContext()
{
    RecordingCrashReporter client;
    ShellFixture shell(false, &client);
    AuthService &auth = shell.model->services().auth();
    // No authenticator exists here, so a passkey sign-in fails (it is not a cancellation).
    const auto outcome = TestSupport::runTask(auth.signIn(AuthProvider::Passkey));
    QVERIFY(outcome.finished);
    QVERIFY(auth.authError());
    // The failure is captured exactly once, with a non-empty description and the "auth.sign_in"
    // context tag.
    QCOMPARE(client.captured.size(), 1);
    QCOMPARE(client.captured.first().second.value(QStringLiteral("orvella.context")), QStringLiteral("auth.sign_in"));
    QVERIFY(!client.captured.first().first.isEmpty());
}

void tst_AppStartup::languageIsStoredAndRead()
{
    TestDefaults defaults;
    LanguageService language(defaults.defaults());
    // A fresh store reads "en".
    QCOMPARE(language.selectedLanguage(), QStringLiteral("en"));
    QSignalSpy changed(&language, &LanguageService::selectedLanguageChanged);
    language.setSelectedLanguage(QStringLiteral("zh"));
    language.setSelectedLanguage(QStringLiteral("zh")); // every assignment notifies
    QCOMPARE(changed.count(), 2);

    // A second reader over the same file (the next launch) sees the stored code.
    UserDefaults reopened(defaults.filePath());
    QCOMPARE(LanguageService(reopened).selectedLanguage(), QStringLiteral("zh"));
    // A bare "zh" maps to the "zh-Hans" locale, while "zh-Hant" passes through unchanged.
    QCOMPARE(LanguageService::localeName(QStringLiteral("zh")), QStringLiteral("zh-Hans"));
    QCOMPARE(LanguageService::localeName(QStringLiteral("zh-Hant")), QStringLiteral("zh-Hant"));
}

QTEST_GUILESS_MAIN(tst_AppStartup)
#include "tst_AppStartup.moc"
