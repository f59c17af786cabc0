/*
 * Draws a range's totals card: a token section with the large total, a proportional split bar and
 * a legend, beside or above three tiles for cost, lines changed and AI efficiency. The constructor
 * builds every widget once, and resizeEvent only flips layout directions and hairline orientations
 * through setWide, so nothing is rebuilt on resize. The split bar and the legend share the one
 * segment list from tokenSegments, so their colours match by position.
 */
#include "CodingAgentTotalsCard.h"

#include "UI/Badges.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/SharedVocabulary.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace {

// The token section never counts as narrower than this when deciding whether the wide layout fits.
constexpr int tokenSectionMinimum = 420;
// The tile column's width in the wide layout, and part of the wide threshold.
constexpr int tileColumnWidth = 280;

// The card's hairlines: a 1-point line in the border colour, vertical or horizontal.
class Hairline : public QWidget
{
public:
    // Starts vertical; setWide then turns each hairline to cross its layout's direction.
    explicit Hairline(QWidget *parent) : QWidget(parent) { setOrientation(Qt::Vertical); }
    // One dimension is pinned to 1 and the other left free, so the box layout stretches the line
    // across the layout's direction.
    void setOrientation(Qt::Orientation orientation)
    {
        if (orientation == Qt::Vertical) {
            setMinimumSize(1, 0);
            setMaximumSize(1, QWIDGETSIZE_MAX);
        } else {
            setMinimumSize(0, 1);
            setMaximumSize(QWIDGETSIZE_MAX, 1);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Palette::color(Palette::cardBorder, palette()));
    }
};

// Works on a copy of the font passed by value and returns it at the given pixel size, semibold,
// preferring the system face; used for the card's figures.
QFont figureFont(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    font.setStyleHint(QFont::System);
    return font;
}

} // namespace

TokenSplitBar::TokenSplitBar(QList<TokenSegment> segments, QWidget *parent)
    : QWidget(parent), m_segments(std::move(segments))
{
    setObjectName(QStringLiteral("tokenSplitBar"));
    setFixedHeight(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Drops values that aren't above 0, then splits the width left after the 2-point gaps between the
// kept segments in proportion to their values. For example, values 300, 0 and 100 in a 102-wide
// bar keep two segments with one gap, leaving 100 to share: 75 and 25. With no positive values the
// list is empty; a bar narrower than its gaps gives all zeros.
QList<double> TokenSplitBar::segmentWidths(const QList<TokenSegment> &segments, double width)
{
    QList<double> values;
    for (const TokenSegment &segment : segments) {
        if (segment.value > 0)
            values.append(segment.value);
    }
    double total = 0;
    for (double value : std::as_const(values))
        total += value;
    // The outer max keeps a list with no segments from producing a negative gap count.
    const double available = std::max(0.0, width - 2.0 * double(std::max<qsizetype>(0, values.size() - 1)));
    QList<double> widths;
    for (double value : std::as_const(values))
        widths.append(total > 0 ? available * value / total : 0);
    return widths;
}

void TokenSplitBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 10-high track, centred vertically in the widget and spanning its full width.
    const QRectF bar(0, (height() - 10) / 2.0, width(), 10);
    QPainterPath capsule;
    capsule.addRoundedRect(bar, 5, 5);
    // Clipping to the capsule rounds the outer ends of the first and last segments along with the
    // track.
    painter.setClipPath(capsule);
    painter.fillRect(bar, Palette::color(Palette::trackFill, palette()));
    const bool dark = DualColor::isDarkPalette(palette());
    const QList<double> widths = segmentWidths(m_segments, bar.width());
    double x = bar.left();
    qsizetype index = 0;
    for (const TokenSegment &segment : m_segments) {
        // The same test as segmentWidths, so index walks the widths in step with the kept
        // segments; written as a negation, it also skips NaN, which segmentWidths drops too.
        if (!(segment.value > 0))
            continue;
        const double w = widths.value(index++);
        painter.fillRect(QRectF(x, bar.top(), w, bar.height()), segment.color.resolved(dark));
        // Advances by the segment plus the 2-point gap that segmentWidths subtracted.
        x += w + 2;
    }
}

// Pairs each split value from CodingAgentTotals with a colour by position: blue, cyan, indigo,
// amber. Past the fourth segment, colors.value(index) gives a default DualColor rather than
// reading out of range.
QList<TokenSegment> CodingAgentTotalsCard::tokenSegments(const CodingAgentStats &stats)
{
    const QList<DualColor> colors{DualColor::from(Palette::accentBlue),
                                  DualColor::rgb(0x64D2FF, 0.75, 0x32ADE6, 0.75), // the system cyan
                                  DualColor::from(Palette::accentIndigo), VisualColors::amber()};
    QList<TokenSegment> segments;
    const QList<CodingAgentTotals::TokenSegment> values = CodingAgentTotals::tokenSegments(stats);
    for (qsizetype index = 0; index < values.size(); ++index)
        segments.append({values[index].id, values[index].label, values[index].value, colors.value(index)});
    return segments;
}

CodingAgentTotalsCard::CodingAgentTotalsCard(const CodingAgentStats &stats, QWidget *parent)
    : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("codingAgentTotalsCard"));
    m_tokens = tokenSection(stats);

    m_tiles = new QWidget(this);
    m_tiles->setObjectName(QStringLiteral("totalsTiles"));
    m_tileLayout = new QBoxLayout(QBoxLayout::TopToBottom, m_tiles);
    m_tileLayout->setContentsMargins(0, 0, 0, 0);
    m_tileLayout->setSpacing(0);

    const double cost = stats.detail.totalCost();
    auto *costValue = Labels::plain(CodingAgentTotals::costText(cost), this, QStringLiteral("totalsCostValue"));
    auto *lines = new QWidget(this);
    auto *linesRow = Layouts::row(lines, 6);
    auto *added = Labels::tinted(
        Labels::plain(CodingAgentTotals::linesAddedText(stats.detail.totalLinesAdded()), lines), VisualColors::success());
    added->setObjectName(QStringLiteral("totalsLinesAdded"));
    auto *removed = Labels::tinted(
        Labels::plain(CodingAgentTotals::linesRemovedText(stats.detail.totalLinesRemoved()), lines), VisualColors::danger());
    removed->setObjectName(QStringLiteral("totalsLinesRemoved"));
    linesRow->addWidget(added);
    linesRow->addWidget(removed);
    linesRow->addStretch(1);
    auto *efficiency = Labels::plain(CodingAgentTotals::efficiencyText(stats.detail.aiEfficiencyScore()), this, QStringLiteral("totalsEfficiencyValue"));

    const QList<QWidget *> tiles{tile(SharedVocabulary::cost(), costValue, CodingAgentTotals::costPerDayText(stats), "costTile"),
                                 tile(tr("Lines Changed"), lines, std::nullopt, "linesTile"),
                                 tile(tr("AI Efficiency"), efficiency, std::nullopt, "efficiencyTile")};
    // A hairline goes before every tile but the first, so three tiles get two separators in the
    // tile layout.
    for (qsizetype index = 0; index < tiles.size(); ++index) {
        if (index > 0) {
            auto *line = new Hairline(m_tiles);
            m_separators.append(line);
            m_tileLayout->addWidget(line);
        }
        m_tileLayout->addWidget(tiles[index], 1);
    }

    auto *between = new Hairline(this);
    // Prepended so index 0 is always the line between tokens and tiles, as setWide and the
    // header's note on m_separators expect.
    m_separators.prepend(between);
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_tokens, 1);
    m_layout->addWidget(between);
    m_layout->addWidget(m_tiles);
    // The layouts' minimum would keep the card from ever being narrow enough to change layout.
    setMinimumWidth(1);
    // m_wide is forced false so setWide(true) isn't skipped by its equality check. It then fixes
    // the tile column's width and turns the separators between tiles horizontal, which the
    // constructor hasn't done.
    m_wide = false;
    setWide(true);
}

QWidget *CodingAgentTotalsCard::tokenSection(const CodingAgentStats &stats)
{
    auto *section = new QWidget(this);
    section->setObjectName(QStringLiteral("totalsTokenSection"));
    auto *column = Layouts::column(section, 16, QMargins(24, 22, 24, 22));

    auto *header = new QWidget(section);
    header->setObjectName(QStringLiteral("totalsHeader"));
    auto *headerColumn = Layouts::column(header, 4);
    headerColumn->addWidget(Labels::secondary(Labels::plain(tr("Total Tokens"), header, QStringLiteral("totalsTitle"))));
    const QString total = CodingAgentTotals::compactCount(CodingAgentTotals::totalTokens(stats));
    auto *totalLabel = Labels::plain(total, header, QStringLiteral("totalsTokenCount"));
    totalLabel->setFont(figureFont(totalLabel->font(), 44));
    headerColumn->addWidget(totalLabel);
    header->setToolTip(tr("Input, output, cache reads and cache writes"));
    // Joins the title and the figure, so assistive technology reads the number with its label.
    header->setAccessibleName(tr("Total Tokens") + QStringLiteral(", ") + total);
    column->addWidget(header);

    const QList<TokenSegment> segments = tokenSegments(stats);
    column->addWidget(new TokenSplitBar(segments, section));

    auto *legend = new QHBoxLayout;
    legend->setSpacing(12);
    for (const TokenSegment &segment : segments) {
        auto *item = new QWidget(section);
        item->setObjectName(QStringLiteral("legend_") + segment.id);
        auto *itemColumn = Layouts::column(item, 3);
        auto *swatchRow = new QHBoxLayout;
        swatchRow->setSpacing(6);
        auto *swatch = new QLabel(item);
        swatch->setFixedSize(7, 7);
        // Each swatch's colour is resolved once, from the card's palette, into a stylesheet; the
        // split bar instead resolves its colours on every paint.
        const bool dark = DualColor::isDarkPalette(palette());
        swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                                  .arg(segment.color.resolved(dark).name(QColor::HexArgb)));
        swatchRow->addWidget(swatch);
        swatchRow->addWidget(Labels::secondary(Labels::plain(segment.label, item, QStringLiteral("legendLabel"))));
        swatchRow->addStretch(1);
        itemColumn->addLayout(swatchRow);
        const QString value = CodingAgentTotals::compactCount(segment.value);
        auto *valueLabel = Labels::plain(value, item, QStringLiteral("legendValue"));
        valueLabel->setFont(figureFont(valueLabel->font(), 18));
        itemColumn->addWidget(valueLabel);
        item->setAccessibleName(segment.label + QStringLiteral(", ") + value);
        legend->addWidget(item, 1);
    }
    column->addLayout(legend);

    const double reasoning = stats.detail.totalReasoningTokens();
    // The reasoning line appears only for a positive count, with the note that those tokens are
    // already counted within output.
    if (reasoning > 0) {
        const QString text = tr("Reasoning") + QStringLiteral(" ") + CodingAgentTotals::compactCount(reasoning)
                             + QStringLiteral(" · ") + tr("Counted within output");
        auto *line = Labels::tinted(Labels::plain(text, section), VisualColors::muted());
        line->setObjectName(QStringLiteral("totalsReasoning"));
        line->setToolTip(tr("Reasoning tokens are already counted within output"));
        column->addWidget(line);
    }
    column->addStretch(1);
    return section;
}

// Reparents value into the tile and gives it the 24-pixel figure font. Every QLabel inside it gets
// the font, as does value itself if it is a label, so the lines tile's added and removed counts
// both get it.
QWidget *CodingAgentTotalsCard::tile(const QString &title, QWidget *value, const std::optional<QString> &subtitle,
                                     const char *name)
{
    auto *tile = new QWidget(m_tiles);
    tile->setObjectName(QString::fromLatin1(name));
    auto *column = Layouts::column(tile, 3, QMargins(24, 18, 24, 18));
    column->addWidget(Labels::secondary(Labels::plain(title, tile, QStringLiteral("tileTitle"))));
    value->setParent(tile);
    QList<QLabel *> labels = value->findChildren<QLabel *>();
    if (auto *label = qobject_cast<QLabel *>(value))
        labels.append(label);
    for (QLabel *label : std::as_const(labels))
        label->setFont(figureFont(label->font(), 24));
    column->addWidget(value);
    if (subtitle) {
        auto *line = Labels::tinted(Labels::plain(*subtitle, tile), VisualColors::muted());
        line->setObjectName(QStringLiteral("tileSubtitle"));
        column->addWidget(line);
    }
    column->addStretch(1);
    tile->setAccessibleName(title);
    return tile;
}

// The token section's width, at least 420, plus 1 for the vertical hairline plus the 280 tile
// column. For example, a token sizeHint of 380 gives 420 + 1 + 280 = 701, so the card is wide from
// 701 up.
int CodingAgentTotalsCard::wideLayoutWidth() const
{
    return std::max(tokenSectionMinimum, m_tokens->sizeHint().width()) + 1 + tileColumnWidth;
}

void CodingAgentTotalsCard::resizeEvent(QResizeEvent *event)
{
    CardSurface::resizeEvent(event);
    // Crossing the threshold in either direction switches the layout once, since setWide ignores
    // an unchanged value.
    setWide(event->size().width() >= wideLayoutWidth());
}

// The outer and tile layouts always run in opposite directions: wide places the tokens beside a
// column of tiles, narrow places a row of tiles under the tokens. The separators cross their
// layout: [0] is vertical and the tile separators are horizontal when wide, and the reverse when
// narrow.
void CodingAgentTotalsCard::setWide(bool wide)
{
    if (wide == m_wide)
        return;
    m_wide = wide;
    m_layout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_tileLayout->setDirection(wide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    static_cast<Hairline *>(m_separators[0])->setOrientation(wide ? Qt::Vertical : Qt::Horizontal);
    for (qsizetype index = 1; index < m_separators.size(); ++index)
        static_cast<Hairline *>(m_separators[index])->setOrientation(wide ? Qt::Horizontal : Qt::Vertical);
    if (wide) {
        m_tiles->setMinimumWidth(240);
        m_tiles->setMaximumWidth(320);
        // While wide the tile column ends up exactly 280 wide; the narrow branch lifts the limits
        // so the row of tiles can span the card.
        m_tiles->setFixedWidth(tileColumnWidth);
    } else {
        m_tiles->setMinimumWidth(0);
        m_tiles->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

#include "moc_CodingAgentTotalsCard.cpp"
