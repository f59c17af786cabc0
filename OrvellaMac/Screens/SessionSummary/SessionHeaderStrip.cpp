/*
 * Lays out an identity block and a metrics block in one QBoxLayout whose direction follows the
 * strip's width. resizeEvent passes each new width to applyWidth, which asks
 * SessionSummaryText::isWideHeader about it. When wide, the blocks sit side by side with the
 * identity stretching; otherwise they are stacked. The constructor calls applyWidth(0), so the
 * strip starts stacked. The metrics are HeaderMetric widgets in a FlowLayout. Each keeps the
 * string it reads as, for its accessible name, and headerMetric finds them by object name.
 */
#include "SessionHeaderStrip.h"

#include "UI/Labels.h"
#include "UI/ClampedLabel.h"
#include "SessionSummaryContext.h"
#include "SessionSummaryText.h"

#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"
#include "Screens/Sessions/SessionTimeRange.h"
#include "UI/AgentBrand.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/FlowLayout.h"
#include "UI/VisualColors.h"

#include "Core/Formatters.h"
#include "UI/SharedVocabulary.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace {

// Puts one label per part, each tinted in its own color and set in the given font, 4 apart; it
// serves the Tools and Lines values.
QWidget *tintedRun(const QList<std::pair<QString, DualColor>> &parts, const QFont &font, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = Layouts::row(row, 4);
    for (const auto &[text, color] : parts) {
        auto *label = Labels::tinted(Labels::plain(text, row), color);
        label->setFont(font);
        layout->addWidget(label);
    }
    return row;
}

} // namespace

HeaderMetric::HeaderMetric(const QString &label, QWidget *value, const QString &valueText, QWidget *parent)
    : QWidget(parent)
    , m_valueText(valueText)
{
    auto *column = Layouts::column(this, 2);
    // Value widgets are created under the metrics widget and moved into this metric before being
    // laid out.
    value->setParent(this);
    value->setObjectName(QStringLiteral("metricValue"));
    column->addWidget(value);
    QLabel *caption = Labels::secondary(Labels::plain(label, this));
    caption->setFont(SummaryFonts::subheadline(font()));
    column->addWidget(caption);
    // A fixed size policy stops the flow layout from squeezing a figure; the row wraps instead.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // For example, a valueText of "+40 −3" with the label "Lines" gives the accessible name "+40
    // −3 Lines".
    setAccessibleName(valueText + QLatin1Char(' ') + label);
}

SessionHeaderStrip::SessionHeaderStrip(const SessionDetailData &session, QWidget *parent)
    : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("sessionHeaderStrip"));
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(20, 16, 20, 16);
    m_identity = buildIdentity(session);
    m_layout->addWidget(m_identity);
    m_layout->addWidget(buildMetrics(session), 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Width 0 selects the stacked arrangement until the first resize delivers a real width.
    applyWidth(0);
}

bool SessionHeaderStrip::isWide() const
{
    return SessionSummaryText::isWideHeader(m_width);
}

HeaderMetric *SessionHeaderStrip::headerMetric(const QString &objectName) const
{
    // findChild searches recursively, which is needed because the metrics are children of the
    // metrics widget, not of the strip.
    return findChild<HeaderMetric *>(objectName);
}

void SessionHeaderStrip::resizeEvent(QResizeEvent *event)
{
    CardSurface::resizeEvent(event);
    applyWidth(event->size().width());
}

void SessionHeaderStrip::applyWidth(double width)
{
    // wasWide is read before m_width changes, so a change of arrangement can be detected
    // afterwards.
    const bool wasWide = isWide();
    m_width = width;
    if (isWide()) {
        m_layout->setDirection(QBoxLayout::LeftToRight);
        m_layout->setSpacing(28);
        // In the wide arrangement the identity takes all spare width, while the metrics, added
        // with left alignment, keep their natural width.
        m_layout->setStretchFactor(m_identity, 1);
    } else {
        m_layout->setDirection(QBoxLayout::TopToBottom);
        m_layout->setSpacing(16);
        m_layout->setStretchFactor(m_identity, 0);
    }
    // The strip's height changes with the arrangement; the workspace must ask for it again.
    if (wasWide != isWide())
        updateGeometry();
}

QWidget *SessionHeaderStrip::buildIdentity(const SessionDetailData &session)
{
    auto *identity = new QWidget(this);
    auto *row = Layouts::row(identity, 14);
    row->addWidget(AgentGlyph::create(session.agentBrand(), 40, std::nullopt, identity), 0, Qt::AlignVCenter);

    auto *text = new QVBoxLayout;
    text->setSpacing(4);
    auto *title = new ClampedLabel(session.displayTitle(), identity);
    // The session title may wrap onto at most two lines.
    title->setMaximumLineCount(2);
    title->setObjectName(QStringLiteral("sessionTitle"));
    title->setFont(SummaryFonts::scaled(font(), 18, QFont::DemiBold));
    Labels::selectable(title);
    text->addWidget(title);

    auto *details = new QHBoxLayout;
    details->setSpacing(8);
    const QFont subheadline = SummaryFonts::subheadline(font());
    if (SessionSummaryText::isPresent(session.projectPath)) {
        // Left elision keeps the last components of the project path visible; the tooltip shows
        // the unabbreviated path.
        QLabel *directory = new ClampedLabel(abbreviateHomePath(*session.projectPath), Qt::ElideLeft, identity);
        directory->setObjectName(QStringLiteral("sessionDirectory"));
        directory->setFont(SummaryFonts::monospaced(font(), 11));
        directory->setForegroundRole(QPalette::PlaceholderText);
        directory->setToolTip(plainToolTip(*session.projectPath));
        // No minimum width: the directory is the first item to give up width.
        details->addWidget(directory);
    }
    QLabel *range = Labels::plain(SessionTimeRange::text(session.startTime, session.endTime, locale()), identity,
                                  QStringLiteral("sessionTimeRange"));
    range->setFont(subheadline);
    range->setForegroundRole(QPalette::PlaceholderText);
    details->addWidget(range);

    const auto agent = SessionSummaryText::agentCapsuleLabel(session);
    if (agent) {
        const auto brand = session.agentBrand();
        // A session without an agent brand still gets a capsule, in the secondary color.
        auto *capsule = new CapsuleBadge(*agent, brand ? AgentBrands::color(*brand) : VisualColors::secondary(),
                                         std::nullopt, identity);
        capsule->setObjectName(QStringLiteral("agentCapsule"));
        details->addWidget(capsule);
    }
    if (SessionSummaryText::isPresent(session.entrypoint)) {
        auto *capsule = new CapsuleBadge(*session.entrypoint, VisualColors::secondary(),
                                         QStringLiteral("arrow.right.to.line"), identity);
        capsule->setObjectName(QStringLiteral("entrypointCapsule"));
        capsule->setToolTip(tr("Entrypoint"));
        details->addWidget(capsule);
    }
    if (session.isArchived)
        details->addWidget(new ArchivedBadge(identity));
    // The trailing stretch keeps the details packed to the left when the identity block is wider
    // than they are.
    details->addStretch(1);
    text->addLayout(details);
    row->addLayout(text, 1);
    return identity;
}

QWidget *SessionHeaderStrip::buildMetrics(const SessionDetailData &session)
{
    auto *metrics = new QWidget(this);
    metrics->setObjectName(QStringLiteral("headerMetrics"));
    // The figures wrap onto a second row where the strip is too narrow for them (a session
    // window at its minimum size), rather than being squeezed until their digits are cut.
    auto *row = new FlowLayout(28, 12, metrics);
    // valueFont is shared by the plain values and the tinted runs; plainValue captures it by
    // reference.
    QFont valueFont = SummaryFonts::scaled(font(), 18, QFont::DemiBold);

    // An empty toolTip leaves the metric without one; only tokens and cost pass a tooltip.
    const auto addMetric = [&](const char *name, const QString &label, QWidget *value, const QString &valueText,
                               const QString &toolTip) {
        auto *metric = new HeaderMetric(label, value, valueText, metrics);
        metric->setObjectName(QString::fromLatin1(name));
        if (!toolTip.isEmpty())
            metric->setToolTip(plainToolTip(toolTip));
        row->addWidget(metric);
    };
    const auto plainValue = [&](const QString &text) {
        QLabel *label = Labels::plain(text, metrics);
        label->setFont(valueFont);
        return label;
    };

    const QString duration = formatCompactDuration(session.duration);
    addMetric("durationMetric", SharedVocabulary::duration(), plainValue(duration), duration, {});
    // Both the compact figure and its grouped tooltip come from the rounded token count, so the
    // two always agree.
    const qint64 tokens = SessionSummaryText::roundedTokens(session.totalTokens);
    const QString tokensText = formatCompactCount(tokens);
    addMetric("tokensMetric", SharedVocabulary::tokens(), plainValue(tokensText), tokensText, formatGroupedInteger(tokens, locale()));
    const QString cost = SessionSummaryText::headlineCost(session.totalCost);
    // The headline shows the short cost; the tooltip shows it formatted in full as USD.
    addMetric("costMetric", SharedVocabulary::cost(), plainValue(cost), cost, formatCostUSD(session.totalCost));

    // The success count always appears; the failure count is appended only when at least one call
    // failed, e.g. "12 ✓" or "12 ✓ 2 ✗".
    QList<std::pair<QString, DualColor>> tools{
        {tr("%1 \u2713").arg(session.successfulToolCalls), VisualColors::success()}};
    if (session.failedToolCalls >= 1)
        tools.append({tr("%1 \u2717").arg(session.failedToolCalls), VisualColors::danger()});
    QStringList toolsText;
    for (const auto &part : tools)
        toolsText << part.first;
    addMetric("toolsMetric", tr("Tools"), tintedRun(tools, valueFont, metrics), toolsText.join(QLatin1Char(' ')), {});

    const auto [added, removed] = SessionSummaryText::changedLines(session);
    const QList<std::pair<QString, DualColor>> lines{
        {QStringLiteral("+%1").arg(added), VisualColors::success()},
        {QStringLiteral("\u2212%1").arg(removed), VisualColors::danger()}};
    // The readable value joins both parts with a space, matching what the two tinted labels show.
    addMetric("linesMetric", tr("Lines"), tintedRun(lines, valueFont, metrics),
              lines[0].first + QLatin1Char(' ') + lines[1].first, {});
    return metrics;
}

#include "moc_SessionHeaderStrip.cpp"
