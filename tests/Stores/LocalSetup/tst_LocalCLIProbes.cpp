/*
 * Checks LocalCLIProbes against a temporary home from LocalSetupFixture. It covers finding the
 * tool executable in the fixed folders or through the fake login shell, reading its version,
 * reading the tool's settings files, parsing one settings value, and detecting agent tracking in
 * the agents' settings files. Each test writes the files it needs under the home. For shell
 * lookups it sets FAKE_SHELL_ANSWER or FAKE_SHELL_HANG in the fixture's environment before
 * machine() copies that environment into the LocalMachine handed to the probe. machine() keeps
 * only tool folders inside the home, so a tool installed on the test machine is never found.
 */
#include "Stores/LocalSetup/LocalCLIProbes.h"

#include "LocalSetupFixture.h"
#include "TaskRunner.h"

#include <QRegularExpression>
#include <QTest>

using Files = QList<std::pair<QString, QByteArray>>;
// Registers the list of name and content pairs so it can be a QTest data column.
Q_DECLARE_METATYPE(Files)

namespace {
// Files written without these permissions keep the default mode and are not executable, which the
// "plain" cases rely on.
const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// Every tool the tests install is this script, so a found tool reports version 9.9.9.
const QByteArray script = "#!/bin/bash\necho 'orvella version 9.9.9'\n";
} // namespace

class tst_LocalCLIProbes : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalSetupFixture> m_fixture;

    // Runs the search to completion. A task that produced no value and a search that found nothing
    // both become nullopt.
    std::optional<LocalCLIInstall> find(bool allowShellLookup)
    {
        auto outcome = TestSupport::runTask(LocalCLIProbes::findLocalCLI(allowShellLookup, m_fixture->machine()));
        return outcome.value.value_or(std::nullopt);
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<LocalSetupFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void findsTheTool_data()
    {
        QTest::addColumn<QStringList>("executables");   // relative to the home
        QTest::addColumn<QStringList>("plainFiles");
        QTest::addColumn<QString>("shellAnswer");       // lines the login shell prints last; a leading "HOME" is the home
        QTest::addColumn<bool>("allowShell");
        QTest::addColumn<QString>("found");             // relative to the home; empty: none
        // Both folders hold a tool and the one in .orvella/bin is taken, so that folder comes
        // before .local/bin in the search order.
        QTest::newRow("first fixed folder wins") << QStringList{".local/bin/orvella", ".orvella/bin/orvella"} << QStringList{}
                                                 << QString() << true << QStringLiteral(".orvella/bin/orvella");
        // The non-executable file in .orvella/bin is passed over in favour of the executable in
        // go/bin, and the shell isn't allowed to help.
        QTest::newRow("not executable is skipped") << QStringList{"go/bin/orvella"} << QStringList{".orvella/bin/orvella"}
                                                   << QString() << false << QStringLiteral("go/bin/orvella");
        // The shell's last line is trimmed of trailing spaces before it is used as a path.
        QTest::newRow("shell's last line, trailing spaces") << QStringList{"elsewhere/orvella"} << QStringList{}
                                                           << QStringLiteral("HOME/elsewhere/orvella   ") << true
                                                           << QStringLiteral("elsewhere/orvella");
        QTest::newRow("shell lookup not allowed") << QStringList{"elsewhere/orvella"} << QStringList{}
                                                  << QStringLiteral("HOME/elsewhere/orvella") << false << QString();
        // Only the last matching line counts, even when an earlier one would have worked.
        QTest::newRow("last line not executable") << QStringList{"elsewhere/orvella"} << QStringList{"plain/orvella"}
                                                  << QStringLiteral("HOME/elsewhere/orvella\nHOME/plain/orvella") << true << QString();
        // Only the home in front is the home: a folder named HOME inside it is taken as it is.
        QTest::newRow("under a folder named HOME") << QStringList{"HOME/bin/orvella"} << QStringList{}
                                                   << QStringLiteral("HOME/HOME/bin/orvella") << true << QStringLiteral("HOME/bin/orvella");
        // With no files and no shell answer, the search ends with nothing.
        QTest::newRow("nothing anywhere") << QStringList{} << QStringList{} << QString() << true << QString();
    }
    void findsTheTool()
    {
        QFETCH(QStringList, executables);
        QFETCH(QStringList, plainFiles);
        QFETCH(QString, shellAnswer);
        QFETCH(bool, allowShell);
        QFETCH(QString, found);
        for (const QString &file : executables)
            QVERIFY(m_fixture->writeFile(file, script, executable));
        for (const QString &file : plainFiles)
            QVERIFY(m_fixture->writeFile(file, script));
        // MultilineOption makes ^ match at each line start, so only a HOME opening a line is
        // replaced by the home path. For example, "HOME/HOME/bin/orvella" becomes
        // "<home>/HOME/bin/orvella".
        m_fixture->environment.insert(QStringLiteral("FAKE_SHELL_ANSWER"),
                                      QString(shellAnswer).replace(QRegularExpression(QStringLiteral("^HOME"),
                                                                                      QRegularExpression::MultilineOption),
                                                                   m_fixture->home.path()));
        const std::optional<LocalCLIInstall> tool = find(allowShell);
        // An empty expected path means the probe must report no tool at all.
        if (found.isEmpty()) {
            QCOMPARE(tool, std::nullopt);
            return;
        }
        QVERIFY(tool);
        QCOMPARE(tool->path, m_fixture->path(found));
        QCOMPARE(tool->version, std::optional<QString>(QStringLiteral("9.9.9")));
    }

    void readsTheVersion_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<std::optional<QString>>("version");
        // The version is taken from the first line containing the word "version", as the trimmed
        // text after it. For example, "version  2.0  " gives "2.0" and the later "version 3.0" is
        // ignored.
        QTest::newRow("after a banner") << QByteArray("Orvella CLI\norvella version 1.4.0\n") << std::optional<QString>(QStringLiteral("1.4.0"));
        QTest::newRow("first matching line") << QByteArray("version  2.0  \nversion 3.0\n") << std::optional<QString>(QStringLiteral("2.0"));
        // Output without the word leaves the version empty, but the tool is still found, as the
        // QVERIFY below requires.
        QTest::newRow("no such word") << QByteArray("1.4.0\n") << std::optional<QString>();
    }
    void readsTheVersion()
    {
        QFETCH(QByteArray, output);
        QFETCH(std::optional<QString>, version);
        QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella/bin/orvella"), "#!/bin/bash\nprintf '" + output + "'\n", executable));
        // The shell lookup is off, so the tool can only come from the fixed folders.
        const std::optional<LocalCLIInstall> tool = find(false);
        QVERIFY(tool);
        QCOMPARE(tool->version, version);
    }

    void aHangingShellFindsNothing()
    {
        // The fake login shell never answers, and the search must still finish and report no tool.
        m_fixture->environment.insert(QStringLiteral("FAKE_SHELL_HANG"), QStringLiteral("1"));
        QCOMPARE(find(true), std::nullopt);
    }

    void readsTheSettings_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("socket");
        QTest::newRow("none") << Files{} << false << QString();
        // Quotes keep the inner space and the comment after them is dropped. A non-empty token
        // counts as a connected account.
        QTest::newRow("quoted token with comment")
            << Files{{"config.yaml", "token: \"abc def\" # set by auth\n"}} << true << QString();
        // Only keys at the start of a line count, so a token indented under another key is
        // ignored.
        QTest::newRow("nested token ignored") << Files{{"config.yaml", "auth:\n  token: abc\n"}} << false << QString();
        // Key matching ignores case, the " # moved" comment is cut, and the tilde is kept as
        // written rather than expanded.
        QTest::newRow("capitalised key, comment cut")
            << Files{{"config.toml", "[daemon]\nSocketPath = ~/run/d.sock # moved\n"}} << false << QStringLiteral("~/run/d.sock");
        // A hash only starts a comment after whitespace, so "/tmp/a#b" stays whole.
        QTest::newRow("hash without space stays") << Files{{"config.yml", "socketpath: /tmp/a#b\n"}} << false << QStringLiteral("/tmp/a#b");
        // Only the first readable extension counts.
        QTest::newRow("yaml before toml") << Files{{"config.yaml", "user: me\n"}, {"config.toml", "token = \"x\"\n"}}
                                          << false << QString();
        // The local file's socketpath replaces the main one, but its empty token doesn't clear the
        // main token.
        QTest::newRow("local keeps the token, moves the socket")
            << Files{{"config.yaml", "token: t\nsocketpath: /a\n"}, {"config.local.yaml", "token: ''\nsocketpath: /b\n"}}
            << true << QStringLiteral("/b");
        // A local file alone is enough, and a list line it can't read as a key doesn't stop
        // parsing.
        QTest::newRow("token only in local") << Files{{"config.local.toml", "- item\ntoken='t'\n"}} << true << QString();
        // config.yaml with bytes that aren't UTF-8 counts as unreadable, so config.yml is used
        // instead.
        QTest::newRow("not UTF-8 is unreadable") << Files{{"config.yaml", "token: \xff\xfe\n"}, {"config.yml", "token: ok\n"}}
                                                 << true << QString();
    }
    void readsTheSettings()
    {
        QFETCH(Files, files);
        QFETCH(bool, connected);
        QFETCH(QString, socket);
        // All settings files live under .orvella in the temporary home.
        for (const auto &[name, content] : files)
            QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella/") + name, content));
        const LocalCLIConfig config = LocalCLIProbes::readLocalCLIConfig(m_fixture->machine());
        QCOMPARE(config.isAccountConnected, connected);
        QCOMPARE(config.socketPath.value_or(QString()), socket);
    }

    void valueParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // An opening single quote without a closing one takes the rest of the text.
        QTest::newRow("single quotes, no end") << QStringLiteral(" 'abc") << QStringLiteral("abc");
        // A backslash doesn't escape the quote: the value ends at the first quote after the
        // opening one, giving a single backslash after "a".
        QTest::newRow("nothing unescaped") << QStringLiteral(" 'a\\'b' c") << QStringLiteral("a\\");
        QTest::newRow("tabs trimmed") << QStringLiteral("\tv\t") << QStringLiteral("v");
        // The value is cut at the first " #", and the remainder is trimmed to "v".
        QTest::newRow("comment") << QStringLiteral(" v  # c # d") << QStringLiteral("v");
    }
    void valueParsing()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(LocalCLIProbes::parseCLIConfigValue(text), value);
    }

    void agentTracking_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("claude");
        QTest::addColumn<bool>("codex");
        const QString claude = QStringLiteral(".claude/settings.json");
        const QString codex = QStringLiteral(".codex/config.toml");
        // The telemetry key only has to be present, even as null, while the endpoint must match
        // exactly.
        QTest::newRow("claude exact") << claude
                                      << QByteArray("{\"env\":{\"CLAUDE_CODE_ENABLE_TELEMETRY\":null,\"OTEL_EXPORTER_OTLP_ENDPOINT\":\"http://localhost:54027\"}}")
                                      << true << false;
        // A trailing slash on the endpoint is enough to fail, even with the telemetry switch set
        // to "1".
        QTest::newRow("claude trailing slash") << claude
                                               << QByteArray("{\"env\":{\"CLAUDE_CODE_ENABLE_TELEMETRY\":\"1\",\"OTEL_EXPORTER_OTLP_ENDPOINT\":\"http://localhost:54027/\"}}")
                                               << false << false;
        QTest::newRow("claude without the switch") << claude << QByteArray("{\"env\":{\"OTEL_EXPORTER_OTLP_ENDPOINT\":\"http://localhost:54027\"}}")
                                                   << false << false;
        QTest::newRow("claude not JSON") << claude << QByteArray("{env") << false << false;
        // The quoted endpoint is found even on a commented line, so the codex check searches the
        // text rather than parsing it.
        QTest::newRow("codex quoted, even commented") << codex << QByteArray("# endpoint = \"http://localhost:54027\"\n") << false << true;
        QTest::newRow("codex unquoted") << codex << QByteArray("endpoint = http://localhost:54027\n") << false << false;
    }
    void agentTracking()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, claude);
        QFETCH(bool, codex);
        QVERIFY(m_fixture->writeFile(file, content));
        // Both brands are checked against every file, which shows that each brand reads only its
        // own file.
        QCOMPARE(LocalCLIProbes::isAgentTrackingConfigured(AgentBrand::claude, m_fixture->machine()), claude);
        QCOMPARE(LocalCLIProbes::isAgentTrackingConfigured(AgentBrand::codex, m_fixture->machine()), codex);
    }
};

QTEST_GUILESS_MAIN(tst_LocalCLIProbes)
#include "tst_LocalCLIProbes.moc"
