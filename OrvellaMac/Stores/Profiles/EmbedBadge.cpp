/*
 * Produces what the embed-badge screen shows and copies. That covers the preview label and message
 * for each badge kind, the raw names and translated titles of kinds and formats, the badge image
 * URL under the API base, and the Markdown, HTML or plain URL snippet that embeds it. GitHub usage
 * scopes supply an id, a title and URL path parts, and resolve() picks the selected scope or falls
 * back to the first. Escaping depends on the output format, and each image path segment is
 * percent-encoded on its own.
 */
#include "EmbedBadge.h"

#include "Core/EnumFromText.h"
#include "Core/Formatters.h"

#include <QCoreApplication>

namespace {

struct EmbedBadgeText
{
    // Gives these free functions tr() with the EmbedBadge translation context, without a QObject.
    Q_DECLARE_TR_FUNCTIONS(EmbedBadge)
};

QString htmlEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // These four characters would break a double-quoted attribute or open markup. Single
        // quotes pass through, since the snippet quotes attributes with double quotes.
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString markdownAltEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // A bracket would end the alt text early and a backslash would escape the next character,
        // so each gets a leading backslash: a]b becomes a\]b.
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// One path segment, with every character a segment cannot hold (a "/" too) percent-encoded.
QUrl appendingSegments(const QUrl &base, const QStringList &segments)
{
    QUrl url = base;
    // Starts from the encoded path so the base's own encoding is kept. Example: base path /api
    // with segments badge, octo and count gives /api/badge/octo/count. A segment a/b becomes
    // a%2Fb.
    QString path = base.path(QUrl::FullyEncoded);
    for (const QString &segment : segments) {
        // A separator is added only when missing, so a base path that ends in / gets no double
        // slash.
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    url.setPath(path, QUrl::TolerantMode);
    return url;
}

} // namespace

QString GithubUsageScopeItem::title() const
{
    if (repository)
        return *repository;
    return QCoreApplication::translate("EmbedBadge", "%1 · all repositories").arg(owner);
}

QStringList GithubUsageScopeItem::pathComponents() const
{
    if (!repository)
        return {owner};
    // Example: octo/repo gives octo and repo. a/b/c splits once into a and b/c, and b/c is later
    // encoded as one segment. /repo gives repo once the empty part is dropped.
    const qsizetype slash = repository->indexOf(QLatin1Char('/'));
    QStringList parts = slash < 0 ? QStringList{*repository}
                                  : QStringList{repository->left(slash), repository->mid(slash + 1)};
    parts.removeAll(QString());
    return parts;
}

std::optional<GithubUsageScopeItem> GithubUsageScopeItem::resolve(const std::optional<QString> &id,
                                                                  const std::vector<GithubUsageScopeItem> &scopes)
{
    if (id) {
        for (const GithubUsageScopeItem &scope : scopes) {
            // The first match by id wins. An id that matches nothing falls through to the first
            // scope, as does no id.
            if (scope.id() == *id)
                return scope;
        }
    }
    if (scopes.empty())
        return std::nullopt;
    return scopes.front();
}

std::optional<QString> BadgesData::topCommandIfPresent() const
{
    const QString command = user.badgeData().topCommand();
    // An empty top command counts as none.
    if (command.isEmpty())
        return std::nullopt;
    return command;
}

EmbedBadgePreview EmbedBadgePreview::make(EmbedBadgeKind kind, const BadgesUser &user,
                                          const std::optional<GithubUsageScopeItem> &scope, bool costPublic)
{
    const auto badge = user.badgeData();
    switch (kind) {
    case EmbedBadgeKind::count:
        return {QStringLiteral("Orvella"), QString::number(badge.commandCount()), Tone::value};
    case EmbedBadgeKind::topCommand: {
        const QString command = badge.topCommand();
        // An empty command leaves the preview without a message.
        return {QStringLiteral("TopCommand"), command.isEmpty() ? std::nullopt : std::optional(command), Tone::value};
    }
    case EmbedBadgeKind::rank:
        return {QStringLiteral("Rank"), QString::number(badge.rank()), Tone::value};
    case EmbedBadgeKind::aiTokens:
        // These three kinds take no figure from the loaded badge data, so their previews carry no
        // message.
        return {QStringLiteral("AITokens"), std::nullopt, Tone::value};
    case EmbedBadgeKind::aiCodingDuration:
        return {QStringLiteral("AICodingTime"), std::nullopt, Tone::value};
    case EmbedBadgeKind::codingActivity:
        return {QStringLiteral("CodingActivity"), std::nullopt, Tone::value};
    case EmbedBadgeKind::githubUsage:
        return githubUsage(scope, costPublic);
    }
    // Reached only for a kind value outside the listed cases; the preview is then empty.
    return {};
}

EmbedBadgePreview EmbedBadgePreview::githubUsage(const std::optional<GithubUsageScopeItem> &scope, bool costPublic)
{
    // Without a scope the badge reads "no data" in the empty tone.
    if (!scope)
        return {QStringLiteral("AI"), QStringLiteral("no data"), Tone::empty};
    QString message = EmbedBadges::compactTokenCount(scope->totalTokens) + QStringLiteral(" tokens");
    // The cost joins the message only when costPublic is set. Example: 2,500,000 tokens give "2.5M
    // tokens", followed by the formatted cost when public.
    if (costPublic)
        message += QStringLiteral(" · ") + formatCostCentsUSD(scope->costUsd);
    return {QStringLiteral("AI · ") + scope->id(), message, Tone::value};
}

namespace EmbedBadges {

QString rawValue(EmbedBadgeKind kind)
{
    switch (kind) {
    case EmbedBadgeKind::count: return QStringLiteral("count");
    case EmbedBadgeKind::topCommand: return QStringLiteral("top-command");
    case EmbedBadgeKind::rank: return QStringLiteral("rank");
    case EmbedBadgeKind::aiTokens: return QStringLiteral("ai-tokens");
    case EmbedBadgeKind::aiCodingDuration: return QStringLiteral("ai-coding-duration");
    case EmbedBadgeKind::codingActivity: return QStringLiteral("coding-activity");
    case EmbedBadgeKind::githubUsage: return QStringLiteral("github-usage");
    }
    return {};
}

std::optional<EmbedBadgeKind> kindFromRawValue(const QString &raw)
{
    // Matches raw against the rawValue of each kind in allKinds.
    return enumFromText(allKinds, [](EmbedBadgeKind kind) { return rawValue(kind); }, raw);
}

QString title(EmbedBadgeKind kind)
{
    switch (kind) {
    case EmbedBadgeKind::count: return EmbedBadgeText::tr("Total Commands");
    case EmbedBadgeKind::topCommand: return EmbedBadgeText::tr("Most Used Command");
    case EmbedBadgeKind::rank: return EmbedBadgeText::tr("Global Rank");
    case EmbedBadgeKind::aiTokens: return EmbedBadgeText::tr("AI Tokens");
    case EmbedBadgeKind::aiCodingDuration: return EmbedBadgeText::tr("AI Coding Time");
    case EmbedBadgeKind::codingActivity: return EmbedBadgeText::tr("Coding Activity");
    case EmbedBadgeKind::githubUsage: return EmbedBadgeText::tr("GitHub AI Cost");
    }
    return {};
}

QString subtitle(EmbedBadgeKind kind)
{
    switch (kind) {
    case EmbedBadgeKind::count: return EmbedBadgeText::tr("Show total number of commands executed");
    case EmbedBadgeKind::topCommand: return EmbedBadgeText::tr("Display your most frequently used command");
    case EmbedBadgeKind::rank: return EmbedBadgeText::tr("Display your ranking among all users");
    case EmbedBadgeKind::aiTokens: return EmbedBadgeText::tr("Total AI coding tokens used");
    case EmbedBadgeKind::aiCodingDuration: return EmbedBadgeText::tr("Total time spent on AI coding sessions");
    case EmbedBadgeKind::codingActivity: return EmbedBadgeText::tr("Total time spent coding in editors");
    case EmbedBadgeKind::githubUsage: return EmbedBadgeText::tr("AI coding tokens and cost for a GitHub organization or repository");
    }
    return {};
}

QString rawValue(EmbedBadgeFormat format)
{
    switch (format) {
    case EmbedBadgeFormat::markdown: return QStringLiteral("markdown");
    case EmbedBadgeFormat::html: return QStringLiteral("html");
    case EmbedBadgeFormat::url: return QStringLiteral("url");
    }
    return {};
}

QString label(EmbedBadgeFormat format)
{
    switch (format) {
    case EmbedBadgeFormat::markdown: return QStringLiteral("Markdown");
    case EmbedBadgeFormat::html: return QStringLiteral("HTML");
    case EmbedBadgeFormat::url: return QStringLiteral("URL");
    }
    return {};
}

std::optional<QUrl> imageURL(EmbedBadgeKind kind, const QString &login, const std::optional<GithubUsageScopeItem> &scope,
                             const QUrl &apiBaseURL)
{
    // The path is built around the login, so an empty login gives no URL.
    if (login.isEmpty())
        return std::nullopt;
    QStringList segments{QStringLiteral("badge"), login};
    // GitHub usage addresses badge/<login>/github/<owner>[/<repo>]; the other kinds use
    // badge/<login>/<raw value>, e.g. badge/octo/top-command.
    if (kind == EmbedBadgeKind::githubUsage) {
        if (!scope)
            return std::nullopt;
        // A GitHub usage badge without a scope has no path, so no URL.
        segments << QStringLiteral("github") << scope->pathComponents();
    } else {
        segments << rawValue(kind);
    }
    return appendingSegments(apiBaseURL, segments);
}

QString altText(const QString &title, const std::optional<GithubUsageScopeItem> &scope)
{
    QString text = QStringLiteral("Orvella ") + title;
    // Example: title "Global Rank" with scope octo/repo gives "Orvella Global Rank · octo/repo".
    if (scope)
        text += QStringLiteral(" · ") + scope->id();
    return text;
}

QString snippet(EmbedBadgeFormat format, const QUrl &image, const QString &altText)
{
    // FullyEncoded keeps the percent-encoded segments as built, so a %2F inside a segment stays
    // encoded in the snippet.
    const QString link = image.toString(QUrl::FullyEncoded);
    switch (format) {
    case EmbedBadgeFormat::markdown:
        return QStringLiteral("![") + markdownAltEscaped(altText) + QStringLiteral("](") + link + QStringLiteral(")");
    case EmbedBadgeFormat::html:
        // The link is escaped as well as the alt text, since a & in the URL must become &amp;
        // inside the attribute.
        return QStringLiteral("<img src=\"") + htmlEscaped(link) + QStringLiteral("\" alt=\"") + htmlEscaped(altText)
               + QStringLiteral("\">");
    case EmbedBadgeFormat::url:
        return link;
    }
    return {};
}

QString compactTokenCount(double value)
{
    // The thresholds are tested from largest down and the scaled value gets one decimal. So 1,500
    // gives 1.5K, 2,500,000 gives 2.5M, and 999 gives 999 with no decimal.
    if (value >= 1'000'000'000)
        return QString::asprintf("%.1fB", value / 1'000'000'000);
    if (value >= 1'000'000)
        return QString::asprintf("%.1fM", value / 1'000'000);
    if (value >= 1'000)
        return QString::asprintf("%.1fK", value / 1'000);
    return QString::asprintf("%.0f", value);
}

std::vector<EmbedBadgeKind> otherKinds(EmbedBadgeKind selected)
{
    std::vector<EmbedBadgeKind> kinds;
    for (EmbedBadgeKind kind : allKinds) {
        // GitHub usage and the selected kind are left out; the rest keep their allKinds order.
        if (kind != EmbedBadgeKind::githubUsage && kind != selected)
            kinds.push_back(kind);
    }
    return kinds;
}

} // namespace EmbedBadges
