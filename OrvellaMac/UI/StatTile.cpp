/*
 * Builds one stat card as a vertical column: a label row with an optional mark or dot, the value
 * in large demi-bold plain text, an optional row with a trend and a sparkline, and an optional
 * footnote of at most two lines. The tile turns a left-button release inside itself into
 * `clicked`, and only when its content asked for that. StatTileGrid lays out any widgets it is
 * given through an AlgorithmLayout that runs an EqualRowsGridLayout.
 */
#include "StatTile.h"

#include "AlgorithmLayout.h"
#include "BalancedGridLayout.h"
#include "BrandViews.h"
#include "UI/Badges.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/Layouts.h"
#include "SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The label is parented to the card, so it is deleted with the card.
QLabel *dot(const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(SymbolIcon::dot(color, size));
    return label;
}

} // namespace

// The trend row appears when there is a trend or a sparkline of at least two points, so a
// one-point series on its own adds no row.
StatTile::StatTile(Content content, QWidget *parent)
    : CardSurface(14, parent)
    , m_clickable(content.clickable)
    , m_showsTrendRow(content.trend.has_value() || content.sparkline.size() >= 2)
{
    setObjectName(QStringLiteral("statTile"));
    if (m_clickable)
        setCursor(Qt::PointingHandCursor);
    auto *layout = Layouts::column(this, 6, QMargins(16, 16, 16, 16));
    auto *labelRow = new QHBoxLayout;
    labelRow->setSpacing(6);
    if (content.icon) {
        // Only an AgentBrand gets its 12-px mark; the QString alternative always falls through to
        // a 6-px dot in the tint, whatever the string holds.
        if (const auto *brand = std::get_if<AgentBrand>(&*content.icon))
            labelRow->addWidget(new AgentBrandMark(*brand, 12, this));
        else
            labelRow->addWidget(dot(content.tint, 6, this));
    }
    auto *label = new QLabel(content.label, this);
    label->setForegroundRole(QPalette::PlaceholderText);
    labelRow->addWidget(label);
    labelRow->addStretch(1);
    layout->addLayout(labelRow);
    auto *value = new QLabel(content.value, this);
    value->setObjectName(QStringLiteral("statValue"));
    // Plain text, so a value that looks like markup is shown exactly as given.
    value->setTextFormat(Qt::PlainText);
    QFont font = value->font();
    font.setPointSizeF(20);
    font.setWeight(QFont::DemiBold);
    value->setFont(font);
    layout->addWidget(value);
    if (m_showsTrendRow) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        if (content.trend)
            row->addWidget(new TrendText(*content.trend, this));
        // The stretch keeps the trend text at the left and pushes the 72×20 sparkline to the right
        // edge.
        row->addStretch(1);
        if (content.sparkline.size() >= 2) {
            auto *sparkline = new Sparkline(QList<double>(content.sparkline.begin(), content.sparkline.end()),
                                            DualColor::fixed(content.tint), false, this);
            sparkline->setObjectName(QStringLiteral("sparkline"));
            sparkline->setFixedSize(72, 20);
            row->addWidget(sparkline);
        }
        layout->addLayout(row);
    }
    if (content.footnote) {
        auto *footnote = new QLabel(*content.footnote, this);
        footnote->setObjectName(QStringLiteral("footnote"));
        footnote->setWordWrap(true);
        // Capping the height at two line spacings shows at most two wrapped lines of the footnote.
        footnote->setMaximumHeight(footnote->fontMetrics().lineSpacing() * 2);
        footnote->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(footnote);
    }
    // The trailing stretch keeps the content at the top when the grid makes the tile taller than
    // it needs.
    layout->addStretch(1);
}

void StatTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the tile and released outside it does not count as a click; the base
    // handler still runs either way.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    CardSurface::mouseReleaseEvent(event);
}

StatTileGrid::StatTileGrid(double minimumWidth, double spacing, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statTileGrid"));
    // The layout is parented to this widget and owned by it, and addTile reaches it through
    // layout().
    new AlgorithmLayout(std::make_unique<EqualRowsGridLayout>(minimumWidth, spacing), this);
}

void StatTileGrid::addTile(QWidget *tile)
{
    layout()->addWidget(tile);
}

#include "moc_StatTile.cpp"
