/*
 * Builds the insight dashboards' loading placeholder as three sections of a DashboardScroll. The
 * first is a StatTileGrid holding the requested number of placeholder tiles. Below it come two
 * placeholder cards arranged by InsightsCardPair, then one more card. Each card holds a 180-high
 * rounded block in the track colour. The file also defines the day-range picker offering 7, 30 and
 * 90.
 */
#include "UI/InsightsSkeleton.h"

#include "UI/AlgorithmLayout.h"
#include "UI/DashboardCard.h"
#include "UI/InsightsCardPair.h"
#include "UI/StatTile.h"
#include "UI/VisualColors.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

// A block of the track colour standing in for a card's chart.
class PlaceholderBlock : public QWidget
{
public:
    explicit PlaceholderBlock(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        // A fixed height with an expanding width gives every placeholder chart the same height at
        // any card width.
        setFixedHeight(180);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The track colour is resolved against this widget's palette on each paint, so it follows
        // the current appearance.
        painter.setBrush(VisualColors::track().resolved(palette()));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

DashboardCard *placeholderCard(QWidget *parent)
{
    // Only the title goes through translation; the subtitle is a fixed literal.
    auto *card = new DashboardCard(DashboardCard::Header {QCoreApplication::translate("InsightsSkeleton", "Placeholder title"),
                                                          std::nullopt, QStringLiteral("Placeholder subtitle"),
                                                          SectionHeader::Style::Title, nullptr},
                                   new PlaceholderBlock, false, parent);
    card->setObjectName(QStringLiteral("placeholderCard"));
    return card;
}

} // namespace

InsightsSkeleton::InsightsSkeleton(int tiles, QWidget *parent)
    : DashboardScroll(1120, parent)
{
    setObjectName(QStringLiteral("insightsSkeleton"));
    auto *grid = new StatTileGrid(180, 12);
    // The tint is resolved once, at construction, from the application palette and not from a
    // widget's palette.
    const QColor tint = VisualColors::accent().resolved(QGuiApplication::palette());
    for (int i = 0; i < tiles; ++i) {
        auto *tile = new StatTile({QCoreApplication::translate("InsightsSkeleton", "Placeholder"), QStringLiteral("00,000"),
                                   StatTileIcon(QStringLiteral("square")), tint, std::nullopt, std::nullopt, {}, {}});
        tile->setObjectName(QStringLiteral("placeholderTile"));
        grid->addTile(tile);
    }
    addSection(grid);
    auto *pair = new QWidget;
    // With a minimum of 360, spacing 16 and even weights, the two cards sit side by side once the
    // row is at least 736 wide, since (736 - 16) / 2 = 360. Below that they stack.
    auto *pairLayout = new AlgorithmLayout(std::make_unique<InsightsCardPair>(360, 16), pair);
    pairLayout->addWidget(placeholderCard(pair));
    pairLayout->addWidget(placeholderCard(pair));
    addSection(pair);
    addSection(placeholderCard(nullptr));
}

InsightsRangePicker::InsightsRangePicker(int days, QWidget *parent)
    : RangePicker({7, 30, 90}, days, parent)
{
    setObjectName(QStringLiteral("insightsRangePicker"));
}

#include "moc_InsightsSkeleton.cpp"
