/*
 * Builds the dashboard's quota views from a rate-limit snapshot, plus formatting and badge helpers
 * that other quota views reuse. CodingAgentQuotaCards lays out a card for Claude Code and then one
 * for Codex in a two-card layout, each only when the snapshot has something to show for that
 * agent. providerCard gives each card a header (brand tile, name, update time, plan and credit
 * badges). Below it sits a CodingAgentQuotaBar per window, which clamps the percentage left and
 * tints its text and bar by the quota level.
 */
#include "CodingAgentQuotaCards.h"

#include "Core/DateTimeFormat.h"
#include "UI/AgentBrand.h"
#include "UI/AlgorithmLayout.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/InsightsCardPair.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Works on a copy: it scales the point size and sets the weight, so a scale of 0.92 on a 13 pt
// font gives 11.96 pt.
QFont sized(QFont font, double scale, QFont::Weight weight = QFont::Normal)
{
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(weight);
    return font;
}

} // namespace

// A level without a case of its own, Fine included, leaves the switch and gets the success colour.
DualColor quotaLevelColor(int percentLeft)
{
    switch (quotaLevel(percentLeft)) {
    case QuotaLevel::Critical: return VisualColors::danger();
    case QuotaLevel::Low: return VisualColors::warning();
    case QuotaLevel::Fine: break;
    }
    return VisualColors::success();
}

// Both times are converted to local time before their days are compared, so the same-day short
// form follows the user's calendar, not UTC. No time gives no text, and callers then add no label.
std::optional<QString> quotaUpdatedText(const std::optional<QDateTime> &time, const QDateTime &now,
                                        const QLocale &locale)
{
    if (!time)
        return std::nullopt;
    const QDateTime local = time->toLocalTime();
    const QString text = local.date() == now.toLocalTime().date()
                             ? locale.toString(local.time(), QLocale::ShortFormat)
                             : DateTimeFormat::format(local, DateTimeFormat::Kind::monthDayTime, locale, now);
    return QCoreApplication::translate("CodingAgentQuota", "Updated %1").arg(text);
}

QString quotaAgentName(AgentBrand brand)
{
    return brand == AgentBrand::claude ? QStringLiteral("Claude Code") : QStringLiteral("Codex");
}

QString quotaPlanTitle(const QString &plan)
{
    // Splitting on single spaces keeps empty words where spaces are doubled, so the join restores
    // the spacing: "team  PLUS" becomes "Team  Plus".
    QStringList words = plan.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

CapsuleBadge *makeQuotaPlanBadge(AgentBrand brand, const QString &plan, QWidget *parent)
{
    auto *badge = new CapsuleBadge(quotaPlanTitle(plan), AgentBrands::color(brand), std::nullopt, parent);
    badge->setObjectName(QStringLiteral("quotaPlanBadge"));
    badge->setToolTip(QCoreApplication::translate("CodingAgentQuota", "Plan"));
    return badge;
}

CapsuleBadge *makeQuotaCreditBadge(const CodexCreditStatus &status, DualColor tint, std::optional<QString> systemImage,
                                   QWidget *parent)
{
    // The caller picks tint and symbol; these quota cards pass the accent colour and no symbol.
    auto *badge = new CapsuleBadge(status.displayText(), tint, std::move(systemImage), parent);
    badge->setObjectName(QStringLiteral("quotaCreditBadge"));
    return badge;
}

CodingAgentQuotaBar::CodingAgentQuotaBar(RateLimitSnapshot::Window window, QWidget *parent)
    : QWidget(parent), m_window(std::move(window))
{
    setObjectName(QStringLiteral("quotaBar_") + m_window.id);
    // The bar and the text use the clamped value, so -5 reads 0 and 130 reads 100, while the
    // colour is picked from the raw value.
    const int percent = std::clamp(m_window.percentLeft, 0, 100);
    const DualColor level = quotaLevelColor(m_window.percentLeft);
    auto *column = Layouts::column(this, 5);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *label = Labels::plain(m_window.label, this, "quotaLabel");
    row->addWidget(label, 0, Qt::AlignBaseline);
    if (m_window.resetText) {
        auto *reset = Labels::tinted(Labels::plain(*m_window.resetText, this), VisualColors::muted());
        reset->setObjectName(QStringLiteral("quotaResetText"));
        reset->setFont(sized(reset->font(), 0.92));
        row->addWidget(reset, 0, Qt::AlignBaseline);
    }
    // The stretch pushes the percentage to the right edge; the fixed spacing keeps a gap after the
    // reset text when the row is tight.
    row->addStretch(1);
    row->addSpacing(8);
    auto *left = Labels::tinted(Labels::plain(tr("%1% left").arg(percent), this), level);
    left->setObjectName(QStringLiteral("quotaPercentLeft"));
    left->setFont(sized(left->font(), 1.0, QFont::DemiBold));
    row->addWidget(left, 0, Qt::AlignBaseline);
    column->addLayout(row);
    // The fill fraction is the clamped percentage over 100: 63 fills 0.63 of the bar.
    auto *bar = new ShareBar(percent / 100.0, level, 6, this);
    bar->setObjectName(QStringLiteral("quotaShareBar"));
    column->addWidget(bar);
    setAccessibleName(m_window.label);
    setAccessibleDescription(accessibilityValue());
}

QString CodingAgentQuotaBar::accessibilityValue() const
{
    // Clamped the same way as in the constructor, so the spoken figure matches the shown one.
    const int percent = std::clamp(m_window.percentLeft, 0, 100);
    if (m_window.resetText)
        return tr("%1 percent left, %2").arg(percent).arg(*m_window.resetText);
    return tr("%1 percent left").arg(percent);
}

CodingAgentQuotaCards::CodingAgentQuotaCards(const RateLimitSnapshot &snapshot, const QDateTime &now, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("codingAgentQuotaCards"));
    // Zero, one or two cards are added, Claude Code first; with neither agent shown the widget
    // stays empty.
    auto *pair = new AlgorithmLayout(std::make_unique<InsightsCardPair>(360, 16), this);
    if (showsClaude(snapshot))
        pair->addWidget(providerCard(AgentBrand::claude, snapshot.claudeWindows, std::nullopt, std::nullopt,
                                     snapshot.claudeUpdatedAt, now));
    if (showsCodex(snapshot))
        pair->addWidget(providerCard(AgentBrand::codex, snapshot.codexWindows, snapshot.codexPlan,
                                     snapshot.codexCredits, snapshot.codexUpdatedAt, now));
}

// The constructor gives Claude Code no plan or credits, so its header carries no badges.
CardSurface *CodingAgentQuotaCards::providerCard(AgentBrand brand, const QList<RateLimitSnapshot::Window> &windows,
                                                 const std::optional<QString> &plan,
                                                 const std::optional<CodexCreditStatus> &credits,
                                                 const std::optional<QDateTime> &updatedAt, const QDateTime &now)
{
    auto *card = new CardSurface(14, this);
    card->setObjectName(brand == AgentBrand::claude ? QStringLiteral("claudeQuotaCard")
                                                    : QStringLiteral("codexQuotaCard"));
    auto *column = Layouts::column(card, 14, QMargins(20, 18, 20, 18));

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new AgentBrandTile(brand, 28, card));
    auto *titles = new QWidget(card);
    titles->setObjectName(QStringLiteral("quotaCardTitles"));
    auto *titleColumn = Layouts::column(titles, 1);
    auto *name = Labels::plain(quotaAgentName(brand), titles, "quotaAgentName");
    name->setFont(sized(name->font(), 1.0, QFont::DemiBold));
    titleColumn->addWidget(name);
    // The titles widget speaks the name followed by the update text when there is one, as in
    // "Claude Code, Updated 9:24 AM".
    QString spoken = name->text();
    if (const auto updated = quotaUpdatedText(updatedAt, now)) {
        auto *label = Labels::plain(*updated, titles, "quotaUpdated");
        label->setFont(sized(label->font(), 0.92));
        label->setForegroundRole(QPalette::PlaceholderText);
        titleColumn->addWidget(label);
        spoken += QStringLiteral(", ") + *updated;
    }
    titles->setAccessibleName(spoken);
    header->addWidget(titles);
    header->addStretch(1);
    header->addSpacing(8);
    // Both badges come after the stretch, so they sit at the header's right end, plan before
    // credits.
    if (plan)
        header->addWidget(makeQuotaPlanBadge(brand, *plan, card));
    if (credits)
        header->addWidget(makeQuotaCreditBadge(*credits, VisualColors::accent(), std::nullopt, card));
    column->addLayout(header);

    // There is one bar per window, in the snapshot's order; the final stretch keeps the header and
    // bars at the top when the card is taller than its content.
    for (const RateLimitSnapshot::Window &window : windows)
        column->addWidget(new CodingAgentQuotaBar(window, card));
    column->addStretch(1);
    return card;
}

#include "moc_CodingAgentQuotaCards.cpp"
