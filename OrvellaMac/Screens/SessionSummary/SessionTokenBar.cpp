/*
 * Builds a session's token breakdown as a thin coloured bar with a two-column legend beneath it,
 * plus a muted reasoning line when the session has reasoning tokens. SessionTokenBar receives the
 * segments from SessionSummaryText and passes one copy to SessionTokenBarTrack, which paints the
 * bar. It hands each segment to legendEntry for its legend row. The bar and the legend dots both
 * get their colour from segmentColor, keyed by segment id, so the colours of the two always agree.
 */
#include "SessionTokenBar.h"

#include "SessionSummaryContext.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"
#include "UI/Badges.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"

#include "Core/Formatters.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

DualColor segmentColor(const QString &id)
{
    // Any id other than the three named here falls through to amber.
    if (id == QLatin1String("input"))
        return DualColor::from(Palette::accentBlue);
    if (id == QLatin1String("cacheRead")) {
        // The system cyan at three quarters.
        return DualColor::rgb(0x64D2FF, 0.75, 0x32ADE6, 0.75);
    }
    if (id == QLatin1String("cacheWrite"))
        return DualColor::from(Palette::accentIndigo);
    return DualColor::from(Palette::accentAmber);
}

// A 6-point dot in a segment's colour, taken for the appearance at each paint.
class LegendDot : public QWidget
{
public:
    LegendDot(DualColor color, QWidget *parent)
        : QWidget(parent)
        , m_color(color)
    {
        setFixedSize(6, 6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color.resolved(palette()));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    DualColor m_color;
};

// One legend row: dot, name, and a compact count, left-aligned with trailing stretch. The tooltip
// carries the full grouped number in the parent's locale. The accessible name joins the label with
// the compact text shown on screen.
QWidget *legendEntry(const SessionSummaryText::TokenSegment &segment, QWidget *parent)
{
    auto *entry = new QWidget(parent);
    entry->setObjectName(QStringLiteral("legend_") + segment.id);
    auto *row = Layouts::row(entry, 5);
    row->addWidget(new LegendDot(segmentColor(segment.id), entry));
    QLabel *label = Labels::secondary(Labels::plain(segment.label, entry));
    row->addWidget(label);
    QLabel *count = Labels::secondary(Labels::plain(formatCompactCount(segment.value), entry));
    count->setObjectName(QStringLiteral("legendCount"));
    row->addWidget(count);
    row->addStretch(1);
    // parent must be non-null here, since its locale is read.
    entry->setToolTip(plainToolTip(formatGroupedInteger(segment.value, parent->locale())));
    entry->setAccessibleName(segment.label + QLatin1Char(' ') + count->text());
    return entry;
}

} // namespace

SessionTokenBarTrack::SessionTokenBarTrack(std::vector<SessionSummaryText::TokenSegment> segments, QWidget *parent)
    : QWidget(parent)
    , m_segments(std::move(segments))
{
    setObjectName(QStringLiteral("tokenBarTrack"));
    // Eight pixels high, stretching sideways to whatever width the layout gives.
    setFixedHeight(8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Widths come from tokenSegmentWidths for the current width(), and each rectangle starts 2 pixels
// after the previous one ends. For example, widths 100 and 50 give rectangles at x = 0 and x =
// 102.
std::vector<QRectF> SessionTokenBarTrack::segmentRects() const
{
    std::vector<QRectF> rects;
    double x = 0;
    for (double width : SessionSummaryText::tokenSegmentWidths(m_segments, width())) {
        rects.emplace_back(x, 0, width, height());
        x += width + 2;
    }
    return rects;
}

void SessionTokenBarTrack::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // A corner radius of 4 is half the 8-pixel height, so both ends of the bar come out fully
    // round.
    clip.addRoundedRect(QRectF(rect()), 4, 4);
    painter.setClipPath(clip);
    const std::vector<QRectF> rects = segmentRects();
    std::size_t index = 0;
    // Segments with no tokens are skipped without using up a rectangle. This pairing assumes
    // tokenSegmentWidths returns one width per positive segment, in the same order.
    for (const auto &segment : m_segments) {
        if (segment.value <= 0)
            continue;
        painter.fillRect(rects[index++], segmentColor(segment.id).resolved(palette()));
    }
}

SessionTokenBar::SessionTokenBar(const SessionDetailData &session, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sessionTokenBar"));
    setFont(SummaryFonts::subheadline(font()));
    auto *column = Layouts::column(this, 10);
    const auto segments = SessionSummaryText::tokenSegments(session);
    m_track = new SessionTokenBarTrack(segments, this);
    column->addWidget(m_track);

    auto *legend = new QGridLayout;
    legend->setHorizontalSpacing(14);
    legend->setVerticalSpacing(4);
    // Legend entries fill a two-column grid row by row. With four segments, index 2 lands at row
    // 1, column 0.
    for (std::size_t i = 0; i < segments.size(); ++i)
        legend->addWidget(legendEntry(segments[i], this), int(i / 2), int(i % 2), Qt::AlignLeft);
    column->addLayout(legend);

    // The reasoning line exists only when there is at least one reasoning token. It is a separate
    // widget, not a segment of the bar.
    if (session.totalReasoningTokens >= 1) {
        auto *reasoning = new QWidget(this);
        reasoning->setObjectName(QStringLiteral("reasoningLine"));
        auto *row = Layouts::row(reasoning, 4);
        row->addWidget(Labels::tinted(Labels::plain(tr("Reasoning (in output)"), reasoning), VisualColors::muted()));
        auto *count = Labels::tinted(Labels::plain(formatCompactCount(session.totalReasoningTokens), reasoning),
                                     VisualColors::muted());
        count->setObjectName(QStringLiteral("reasoningCount"));
        row->addWidget(count);
        row->addStretch(1);
        reasoning->setToolTip(plainToolTip(formatGroupedInteger(session.totalReasoningTokens, locale())));
        column->addWidget(reasoning);
    }
}

#include "moc_SessionTokenBar.cpp"
