/*
 * Checks how AuditLogEntry presents one audit event: its symbol and tint, which depend on action
 * and status, and its title, status, location and device texts. The free functions are checked
 * too: one parses a user agent into a device label, one builds a tab-separated copy line and one
 * pretty-prints a JSON detail. Each check sets only the entry fields it needs, and every other
 * field keeps its default.
 */
#include "Stores/SecurityLog/AuditLogEntry.h"

#include <QTest>

class tst_AuditLogEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives an action and a status, and the symbol and tint the entry must derive from
    // them.
    void symbolAndTint_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("tint");
        // Adds one data row with the tint stored as an int, because the tint column is an int.
        const auto row = [](const char *name, const char *action, const char *status, const char *symbol,
                            AuditLogTint tint) {
            QTest::newRow(name) << QString::fromLatin1(action) << QString::fromLatin1(status)
                                << QString::fromLatin1(symbol) << int(tint);
        };
        // Only a "failure" status turns a password reset red with a warning symbol; with "success"
        // it is orange.
        row("failed reset", "password_reset", "failure", "exclamationmark.triangle.fill", AuditLogTint::Red);
        row("reset", "password_reset", "success", "key.fill", AuditLogTint::Orange);
        row("changed", "password_changed", "", "key.fill", AuditLogTint::Orange);
        // The login_failed action alone makes the entry gray with a warning symbol, whatever the
        // status says.
        row("login failed, not a failure", "login_failed", "success", "exclamationmark.triangle.fill",
            AuditLogTint::Gray);
        row("login", "login_success", "success", "person.badge.shield.checkmark.fill", AuditLogTint::Green);
        row("linked", "account_linked", "success", "link", AuditLogTint::Blue);
        row("unlinked", "account_unlinked", "success", "link", AuditLogTint::Blue);
        row("passkey added", "passkey_added", "success", "person.badge.key.fill", AuditLogTint::Purple);
        row("passkey deleted", "passkey_deleted", "success", "person.badge.key.fill", AuditLogTint::Purple);
        row("deleted", "account_deleted", "success", "trash.fill", AuditLogTint::Red);
        // An unknown action falls back to a gray shield.
        row("unknown", "token_minted", "success", "shield.fill", AuditLogTint::Gray);
        // Action names are matched by exact case, so a capitalized known action falls back like an
        // unknown one.
        row("case matters", "Login_Success", "success", "shield.fill", AuditLogTint::Gray);
    }
    void symbolAndTint()
    {
        QFETCH(QString, action);
        QFETCH(QString, status);
        QFETCH(int, tint);
        AuditLogEntry entry;
        entry.action = action;
        entry.status = status;
        // QTEST fetches the "symbol" column itself, so it is not fetched above.
        QTEST(entry.symbolName(), "symbol");
        QCOMPARE(int(entry.tint()), tint);
    }

    // With no detail, or an empty one, the title is the action's words with capitals; a non-empty
    // detail replaces the title.
    void titleAndTexts()
    {
        AuditLogEntry entry;
        entry.action = QStringLiteral("token_minted");
        QCOMPARE(entry.title(), QStringLiteral("Token Minted"));
        entry.detail = QString();
        QCOMPARE(entry.title(), QStringLiteral("Token Minted"));
        entry.detail = QStringLiteral("Signed in with a passkey");
        QCOMPARE(entry.title(), QStringLiteral("Signed in with a passkey"));
        entry.status = QStringLiteral("failure");
        QCOMPARE(entry.statusText(), QStringLiteral("Failed"));
        // Status is matched by exact case: "FAILURE" is not a failure, so the text is "Succeeded".
        entry.status = QStringLiteral("FAILURE");
        QCOMPARE(entry.statusText(), QStringLiteral("Succeeded"));
        // "auth" has its own label, while other categories are split at underscores and
        // capitalized.
        QCOMPARE(auditLogCategoryText(QStringLiteral("auth")), QStringLiteral("Authentication"));
        QCOMPARE(auditLogCategoryText(QStringLiteral("billing_event")), QStringLiteral("Billing Event"));
    }

    // The city and the country are joined by ", ". An empty part is skipped, and when both are
    // missing or empty there is no location.
    void locationText_data()
    {
        QTest::addColumn<std::optional<QString>>("city");
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<std::optional<QString>>("location");
        const std::optional<QString> none;
        QTest::newRow("both") << std::optional<QString>("Lisbon") << std::optional<QString>("PT")
                              << std::optional<QString>("Lisbon, PT");
        QTest::newRow("empty city") << std::optional<QString>("") << std::optional<QString>("Portugal")
                                    << std::optional<QString>("Portugal");
        QTest::newRow("neither") << none << std::optional<QString>("") << none;
    }
    void locationText()
    {
        QFETCH(std::optional<QString>, city);
        QFETCH(std::optional<QString>, country);
        AuditLogEntry entry;
        entry.city = city;
        entry.country = country;
        QTEST(entry.locationText(), "location");
    }

    void deviceText_data()
    {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("device"); // empty for none
        // Edge is named even though the agent also has Chrome and Safari tokens, and the platform
        // comes from "Macintosh".
        QTest::newRow("edge on mac") << "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 "
                                        "(KHTML, like Gecko) Chrome/126.0 Safari/537.36 Edg/126.0"
                                     << "Edge on macOS";
        QTest::newRow("iphone safari") << "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) Version/17.5"
                                       << "Safari on iOS";
        QTest::newRow("python") << "python-requests/2.32.3" << "Python Requests";
        QTest::newRow("linux only") << "Mozilla/5.0 (X11; Linux x86_64)" << "Linux";
        // The Orvella token takes precedence over the Chrome and Version tokens in the same agent.
        QTest::newRow("orvella wins") << "Orvella for Mac/1.4 Chrome/120 Version/17 (Macintosh)"
                                      << "Orvella on macOS";
        // Browser keys match in any case, but platform keys must match exactly. So a lowercase
        // "macintosh" adds no platform, and the label stays "curl".
        QTest::newRow("browser key any case") << "CURL/8.4.0" << "curl";
        QTest::newRow("platform key exact case") << "curl/8.4.0 (macintosh)" << "curl";
        // An unknown tool gives the trimmed first word with its version after the slash removed.
        QTest::newRow("tool and version") << "  deploybot/0.9.2 build 7\t" << "deploybot";
        // A word made only of slashes is kept as it is.
        QTest::newRow("only slashes") << "/// x" << "///";
        QTest::newRow("blank") << " \t " << "";
    }
    void deviceText()
    {
        QFETCH(QString, agent);
        QFETCH(QString, device);
        const auto text = deviceTextOfUserAgent(agent);
        QCOMPARE(text.value_or(QString()), device);
        // An empty expected device means deviceTextOfUserAgent must return nothing, not an empty
        // string.
        QCOMPARE(text.has_value(), !device.isEmpty());
        QVERIFY(!deviceTextOfUserAgent(std::nullopt));
    }

    // The first six fields are time, title, category label, raw status, an empty field, and
    // location. The method is then shown as an em dash when missing, and the user agent is last
    // and left empty here.
    void copyLineHasEightTabSeparatedFields()
    {
        AuditLogEntry entry;
        entry.createdAt = QStringLiteral("2026-12-14T09:27:00.000Z");
        entry.action = QStringLiteral("password_reset");
        entry.actionType = QStringLiteral("security");
        entry.status = QStringLiteral("failure");
        entry.city = QStringLiteral("Lisbon");
        entry.country = QStringLiteral("PT");
        QCOMPARE(auditLogCopyLine(entry),
                 QStringLiteral("2026-12-14T09:27:00.000Z\tPassword Reset\tSecurity\tfailure\t\tLisbon, PT\t\u2014\t"));
        entry.method = QStringLiteral("passkey_assertion");
        entry.userAgent = QStringLiteral("curl/8.4.0");
        // With a method and an agent, field 7 is the method's words with capitals, and field 8 is
        // the raw agent.
        QCOMPARE(auditLogCopyLine(entry).split(QLatin1Char('\t')).mid(6),
                 QStringList({"Passkey Assertion", "curl/8.4.0"}));
    }

    // Only objects and arrays are pretty-printed, with sorted keys, four-space indents and "/"
    // written as "\/". A bare JSON string or plain text gives nothing.
    void prettyPrintedDetail_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("shown"); // empty for none
        QTest::newRow("object: sorted, slash escaped")
            << QStringLiteral("{\"via\":\"a/b\",\"attempt\":2}")
            << QStringLiteral("{\n    \"attempt\": 2,\n    \"via\": \"a\\/b\"\n}");
        QTest::newRow("array") << QStringLiteral("[1]") << QStringLiteral("[\n    1\n]");
        QTest::newRow("bare string") << QStringLiteral("\"text\"") << QString();
        QTest::newRow("sentence") << QStringLiteral("Signed in") << QString();
    }
    void prettyPrintedDetail()
    {
        QFETCH(QString, detail);
        QTEST(::prettyPrintedDetail(detail).value_or(QString()), "shown");
    }
};

QTEST_GUILESS_MAIN(tst_AuditLogEntry)
#include "tst_AuditLogEntry.moc"
