/*
 * Builds the compact Rate Limits card: a dashboard card whose overline header shows the snapshot's
 * latest update and, when asked, an Open Coding Agent link. Below the header sits a two-column
 * pair of per-agent gauge views. Each CodingAgentProviderLimits shows a brand header with plan and
 * credit badges and a ring gauge per window. On each resize it lays its gauges in a row when their
 * preferred widths fit, or else in a column. The quota cards' show rules decide which agents
 * appear.
 */
#include "CodingAgentRateLimitsCard.h"

#include "CodingAgentQuotaCards.h"

#include "UI/Badges.h"

#include "UI/AlgorithmLayout.h"
#include "UI/BrandViews.h"
#include "UI/ChevronLinkButton.h"
#include "UI/InsightsCardPair.h"
#include "UI/Layouts.h"
#include "UI/QuotaViews.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace {

// The gap between gauges in a row, and the tighter gap used when they stack in a column.
constexpr int rowSpacing = 18;
constexpr int columnSpacing = 12;

} // namespace

CodingAgentProviderLimits::CodingAgentProviderLimits(AgentBrand brand, const QList<RateLimitSnapshot::Window> &windows,
                                                     const std::optional<QString> &plan,
                                                     const std::optional<CodexCreditStatus> &credits, QWidget *parent)
    : QWidget(parent), m_brand(brand)
{
    setObjectName(brand == AgentBrand::claude ? QStringLiteral("claudeLimits") : QStringLiteral("codexLimits"));
    auto *column = Layouts::column(this, 12);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new AgentBrandTile(brand, 22, this));
    auto *name = new QLabel(quotaAgentName(brand), this);
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(QStringLiteral("quotaAgentName"));
    QFont font = name->font();
    font.setWeight(QFont::DemiBold);
    name->setFont(font);
    header->addWidget(name);
    if (plan)
        header->addWidget(makeQuotaPlanBadge(brand, *plan, this));
    if (credits)
        header->addWidget(makeQuotaCreditBadge(*credits, VisualColors::secondary(), QStringLiteral("creditcard"), this));
    header->addStretch(1);
    column->addLayout(header);

    // Starts as a row; arrange switches it on the first resize if the gauges don't fit.
    m_gaugeLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    m_gaugeLayout->setSpacing(rowSpacing);
    for (const RateLimitSnapshot::Window &window : windows) {
        auto *gauge = new QuotaGauge(QuotaGaugeModel{window.label, double(window.percentLeft), window.resetText, 10},
                                     QuotaGauge::Style::ring, this);
        gauge->setObjectName(QStringLiteral("quotaGauge_") + window.id);
        m_gauges.append(gauge);
        m_gaugeLayout->addWidget(gauge, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    m_gaugeLayout->addStretch(1);
    column->addLayout(m_gaugeLayout);
    column->addStretch(1);
    // The row's minimum would keep the view from ever being narrow enough for the column.
    setMinimumWidth(1);
}

bool CodingAgentProviderLimits::gaugesInRow() const
{
    return m_gaugeLayout->direction() == QBoxLayout::LeftToRight;
}

void CodingAgentProviderLimits::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

// Sums the gauges' preferred widths plus the gaps between them: three gauges of 90 px need 270 + 2
// × 18 = 306 px, so a width of 300 stacks them. No gauges need 0 px and stay in a row. The layout
// is only touched when the direction changes.
void CodingAgentProviderLimits::arrange(int width)
{
    int rowWidth = 0;
    for (const QuotaGauge *gauge : std::as_const(m_gauges))
        rowWidth += gauge->sizeHint().width();
    rowWidth += rowSpacing * std::max<int>(0, int(m_gauges.size()) - 1);
    const bool fits = rowWidth <= width;
    const auto direction = fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_gaugeLayout->direction() == direction)
        return;
    m_gaugeLayout->setDirection(direction);
    m_gaugeLayout->setSpacing(fits ? rowSpacing : columnSpacing);
}

// openLink and content run while the base is being built, so they work from their arguments alone,
// and their widgets have no parent when handed to the base.
CodingAgentRateLimitsCard::CodingAgentRateLimitsCard(const RateLimitSnapshot &snapshot, bool offersOpen,
                                                     const QDateTime &now, QWidget *parent)
    : DashboardCard(Header{tr("Rate Limits"), std::nullopt, quotaUpdatedText(snapshot.latestUpdatedAt(), now),
                           SectionHeader::Style::Overline, openLink(offersOpen)},
                    content(snapshot), true, parent)
{
    setObjectName(QStringLiteral("codingAgentRateLimitsCard"));
    // The link is made before the card, for its header.
    if (auto *link = findChild<ChevronLinkButton *>(QStringLiteral("openCodingAgentLink")))
        connect(link, &QPushButton::clicked, this, &CodingAgentRateLimitsCard::openRequested);
}

QWidget *CodingAgentRateLimitsCard::openLink(bool offersOpen)
{
    if (!offersOpen)
        return nullptr;
    auto *link = new ChevronLinkButton(tr("Open Coding Agent"));
    link->setObjectName(QStringLiteral("openCodingAgentLink"));
    return link;
}

QWidget *CodingAgentRateLimitsCard::content(const RateLimitSnapshot &snapshot)
{
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("rateLimitsContent"));
    // Claude Code comes first, then Codex, each under the same rules as the quota cards; with
    // neither agent shown the host stays empty.
    auto *pair = new AlgorithmLayout(std::make_unique<InsightsCardPair>(220, 24), host);
    if (CodingAgentQuotaCards::showsClaude(snapshot))
        pair->addWidget(new CodingAgentProviderLimits(AgentBrand::claude, snapshot.claudeWindows, std::nullopt,
                                                      std::nullopt, host));
    if (CodingAgentQuotaCards::showsCodex(snapshot))
        pair->addWidget(new CodingAgentProviderLimits(AgentBrand::codex, snapshot.codexWindows, snapshot.codexPlan,
                                                      snapshot.codexCredits, host));
    return host;
}

QList<CodingAgentProviderLimits *> CodingAgentRateLimitsCard::providers() const
{
    // The search covers all descendants, so it finds the providers inside the content host.
    return findChildren<CodingAgentProviderLimits *>();
}

#include "moc_CodingAgentRateLimitsCard.cpp"
