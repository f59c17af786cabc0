/*
 * Tests the EmbedBadges helpers as pure functions. They cover badge image URLs built from a kind,
 * a login and an optional GitHub usage scope, and snippets in markdown, HTML or plain URL form
 * with escaping. They also cover alt text, compact token counts, scope resolution, preview text
 * and parsing kind names. Most cases are data-driven rows read back with QFETCH.
 */
#include "Stores/Profiles/EmbedBadge.h"

#include <QTest>

// These declarations let the enums and the optional scope be used as QTest data columns and with
// QFETCH.
Q_DECLARE_METATYPE(EmbedBadgeKind)
Q_DECLARE_METATYPE(EmbedBadgeFormat)

namespace EmbedBadgeTests {

using Scope = std::optional<GithubUsageScopeItem>;

} // namespace EmbedBadgeTests

// Declared at global scope because Q_DECLARE_METATYPE cannot be used inside a namespace.
Q_DECLARE_METATYPE(EmbedBadgeTests::Scope)

namespace EmbedBadgeTests {

namespace {

const QUrl kApi(QStringLiteral("https://api.orvella.dev"));
// The repository scope's 2,500,000 tokens and cost of 0.004 appear in the previews as "2.5M tokens
// · <$0.01". The owner-wide scope's 999,999 tokens and zero cost appear as "1000.0K tokens ·
// $0.00".
const GithubUsageScopeItem kRepo{"acme", QStringLiteral("acme/widgets"), 2'500'000, 0.004};
const GithubUsageScopeItem kOrg{"acme", std::nullopt, 999'999, 0};

// Builds a user from JSON with the given top command, command count and rank, and total ranked
// users fixed at 10.
BadgesUser user(const QString &topCommand, qint64 commandCount, qint64 rank)
{
    return BadgesUser(QJsonObject{
        {"__typename", "User"}, {"id", 1842}, {"login", "mchen"}, {"name", "Maya Chen"}, {"avatar", ""},
        {"badgeData", QJsonObject{{"__typename", "BadgeData"}, {"topCommand", topCommand},
                                  {"commandCount", commandCount}, {"rank", rank}, {"totalRankedUsers", 10}}},
        {"preference", QJsonObject{{"__typename", "UserPreference"}, {"id", 1}, {"showAiCostPublicly", true}}}});
}

} // namespace

class tst_EmbedBadge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageLinks_data()
    {
        QTest::addColumn<EmbedBadgeKind>("kind");
        QTest::addColumn<QString>("login");
        QTest::addColumn<Scope>("scope");
        QTest::addColumn<QString>("path");

        QTest::newRow("rank") << EmbedBadgeKind::rank << "alice" << Scope{} << "/badge/alice/rank";
        QTest::newRow("ai coding time") << EmbedBadgeKind::aiCodingDuration << "alice" << Scope{}
                                        << "/badge/alice/ai-coding-duration";
        // The repository name keeps its first slash as a path separator. In the nested row,
        // everything after the owner becomes one segment, with its further slash encoded as %2F.
        QTest::newRow("repository") << EmbedBadgeKind::githubUsage << "alice" << Scope(kRepo)
                                    << "/badge/alice/github/acme/widgets";
        QTest::newRow("organisation") << EmbedBadgeKind::githubUsage << "alice" << Scope(kOrg) << "/badge/alice/github/acme";
        QTest::newRow("nested repository") << EmbedBadgeKind::githubUsage << "alice"
                                           << Scope(GithubUsageScopeItem{"acme", QStringLiteral("acme/widgets/extra")})
                                           << "/badge/alice/github/acme/widgets%2Fextra";
        // A slash in the login is encoded, so the login stays a single path segment.
        QTest::newRow("slash in login") << EmbedBadgeKind::count << "a/b" << Scope{} << "/badge/a%2Fb/count";
        // A GitHub usage badge needs a scope, and every badge needs a login. Without them there is
        // no URL, which these rows express as an empty path.
        QTest::newRow("github without scope") << EmbedBadgeKind::githubUsage << "alice" << Scope{} << "";
        QTest::newRow("empty login") << EmbedBadgeKind::count << "" << Scope{} << "";
    }
    void imageLinks()
    {
        QFETCH(EmbedBadgeKind, kind);
        QFETCH(QString, login);
        QFETCH(Scope, scope);
        QFETCH(QString, path);
        const std::optional<QUrl> url = EmbedBadges::imageURL(kind, login, scope, kApi);
        QCOMPARE(url ? url->path(QUrl::FullyEncoded) : QString(), path);
        // Only the host is taken from the API base; the path is built entirely from the kind,
        // login and scope.
        if (url)
            QCOMPARE(url->host(), kApi.host());
    }

    void snippets_data()
    {
        QTest::addColumn<EmbedBadgeFormat>("format");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("snippet");
        const QString u = QStringLiteral("https://api.orvella.dev/badge/mchen/count");
        QTest::newRow("markdown") << EmbedBadgeFormat::markdown << "Orvella Total Commands"
                                  << "![Orvella Total Commands](" + u + ")";
        QTest::newRow("html") << EmbedBadgeFormat::html << "Orvella Total Commands"
                              << "<img src=\"" + u + "\" alt=\"Orvella Total Commands\">";
        QTest::newRow("url") << EmbedBadgeFormat::url << "Orvella Total Commands" << u;
        // Markdown alt text escapes "]", "[" and backslash with a backslash. HTML alt text turns
        // quotes, angle brackets and ampersands into entities.
        QTest::newRow("markdown escapes brackets") << EmbedBadgeFormat::markdown << "Orvella · a]b[c\\"
                                                   << "![Orvella · a\\]b\\[c\\\\](" + u + ")";
        QTest::newRow("html escapes quotes") << EmbedBadgeFormat::html << "Orvella · \"x\" <b>&"
                                             << "<img src=\"" + u + "\" alt=\"Orvella · &quot;x&quot; &lt;b&gt;&amp;\">";
    }
    void snippets()
    {
        QFETCH(EmbedBadgeFormat, format);
        QFETCH(QString, alt);
        QFETCH(QString, snippet);
        QCOMPARE(EmbedBadges::snippet(format, QUrl(QStringLiteral("https://api.orvella.dev/badge/mchen/count")), alt),
                 snippet);
    }

    void altTextNamesTheScope()
    {
        // A fixed prefix is always added. With a scope, " · " follows, then the repository, or the
        // owner when there is no repository.
        QCOMPARE(EmbedBadges::altText("Global Rank", std::nullopt), QStringLiteral("Orvella Global Rank"));
        QCOMPARE(EmbedBadges::altText("GitHub AI Cost", kRepo), QStringLiteral("Orvella GitHub AI Cost · acme/widgets"));
        QCOMPARE(EmbedBadges::altText("GitHub AI Cost", kOrg), QStringLiteral("Orvella GitHub AI Cost · acme"));
        QCOMPARE(kOrg.title(), QStringLiteral("acme · all repositories"));
    }

    void compactTokenCount_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("999") << 999.0 << "999";
        QTest::newRow("1500") << 1500.0 << "1.5K";
        // 999,999 gives "1000.0K" rather than "1.0M", so the unit is picked from the raw value
        // before rounding.
        QTest::newRow("999999") << 999'999.0 << "1000.0K";
        QTest::newRow("2.5M") << 2'500'000.0 << "2.5M";
        QTest::newRow("3.2B") << 3'200'000'000.0 << "3.2B";
    }
    void compactTokenCount()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(EmbedBadges::compactTokenCount(value), text);
    }

    // resolve picks the scope whose id matches, here "acme" for the owner-wide scope. An unknown
    // or missing id falls back to the first scope, and an empty list gives none.
    void scopesResolveToTheFirstWhenUnknown()
    {
        const std::vector<GithubUsageScopeItem> scopes{kRepo, kOrg};
        QCOMPARE(GithubUsageScopeItem::resolve(QStringLiteral("acme"), scopes), Scope(kOrg));
        QCOMPARE(GithubUsageScopeItem::resolve(QStringLiteral("gone"), scopes), Scope(kRepo));
        QCOMPARE(GithubUsageScopeItem::resolve(std::nullopt, scopes), Scope(kRepo));
        QCOMPARE(GithubUsageScopeItem::resolve(QStringLiteral("acme"), {}), Scope{});
        QVERIFY(kRepo.id() != kOrg.id());
    }

    void previews()
    {
        using Tone = EmbedBadgePreview::Tone;
        // The user has an empty top command, so the topCommand preview has no message. The
        // aiTokens preview has no message either, since this user carries no token data.
        const BadgesUser maya = user(QString(), 96214, 7);
        QCOMPARE(EmbedBadgePreview::make(EmbedBadgeKind::count, maya, {}, true),
                 (EmbedBadgePreview{"Orvella", QStringLiteral("96214"), Tone::value}));
        QCOMPARE(EmbedBadgePreview::make(EmbedBadgeKind::topCommand, maya, {}, true).message, std::nullopt);
        QCOMPARE(EmbedBadgePreview::make(EmbedBadgeKind::rank, maya, {}, true).message, QStringLiteral("7"));
        QCOMPARE(EmbedBadgePreview::make(EmbedBadgeKind::aiTokens, maya, {}, true).message, std::nullopt);
        // With no scope the preview shows "no data" in the empty tone. Passing false as the last
        // argument drops the cost part from the message.
        QCOMPARE(EmbedBadgePreview::githubUsage(std::nullopt, true),
                 (EmbedBadgePreview{"AI", QStringLiteral("no data"), Tone::empty}));
        QCOMPARE(EmbedBadgePreview::githubUsage(kRepo, true),
                 (EmbedBadgePreview{"AI · acme/widgets", QStringLiteral("2.5M tokens · <$0.01"), Tone::value}));
        QCOMPARE(EmbedBadgePreview::githubUsage(kOrg, true).message, QStringLiteral("1000.0K tokens · $0.00"));
        QCOMPARE(EmbedBadgePreview::githubUsage(kRepo, false).message, QStringLiteral("2.5M tokens"));
    }

    void kindsAndFormats()
    {
        // Raw values must match exactly, so the capitalised "Count" is rejected, and "github" is
        // not a raw value.
        QCOMPARE(EmbedBadges::kindFromRawValue("top-command"), EmbedBadgeKind::topCommand);
        QCOMPARE(EmbedBadges::kindFromRawValue("github"), std::nullopt);
        QCOMPARE(EmbedBadges::kindFromRawValue("Count"), std::nullopt);
        // otherKinds leaves five kinds for count but six for githubUsage.
        QCOMPARE(EmbedBadges::otherKinds(EmbedBadgeKind::count).size(), size_t(5));
        QCOMPARE(EmbedBadges::otherKinds(EmbedBadgeKind::githubUsage).size(), size_t(6));
    }
};

} // namespace EmbedBadgeTests

using EmbedBadgeTests::tst_EmbedBadge;

QTEST_GUILESS_MAIN(tst_EmbedBadge)
#include "tst_EmbedBadge.moc"
