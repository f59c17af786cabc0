/*
 * Builds the credits widgets of the billing screens and one layout helper. CreditsGauge turns a
 * balance into a CreditsGaugeModel once, in its constructor, and lays out the full or the compact
 * form from that model. Both forms put a CreditsBar on top, which paints the model's use,
 * remaining and bonus amounts as segments of one capsule. CreditsAddedBanner sets up a positive
 * MessageWidget and forwards its close button's click as dismissRequested. ReadableFormWidth
 * centres a scroll area's content by rewriting the content's side margins on each viewport resize.
 */
#include "CreditsViews.h"

#include "BillingTexts.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Formatters.h"

#include <algorithm>

namespace {

// Only the point size changes, and every other font attribute is kept: a 13 pt base with factor
// 0.85 gives 11.05 pt.
QFont scaledFont(const QFont &base, double factor)
{
    QFont font(base);
    font.setPointSizeF(base.pointSizeF() * factor);
    return font;
}

} // namespace

CreditsBar::CreditsBar(double used, double left, double bonus, DualColor tint, int height, QWidget *parent)
    : QWidget(parent), m_used(used), m_left(left), m_bonus(bonus), m_tint(tint), m_height(height)
{
    // The height stays fixed, while the Expanding horizontal policy lets the bar take whatever
    // width the layout offers.
    setObjectName(QStringLiteral("creditsBar"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

std::array<double, 3> CreditsBar::segmentWidths(double used, double left, double bonus, double width)
{
    // Scales the three amounts so that their sum spans the width. With used 10, left 40, bonus 5
    // and width 220, the scale is 4, giving 40, 160 and 20. The divisor is at least 1, so a total
    // of 0 gives three zero widths instead of a division by zero, and a total below 1 fills only
    // part of the bar.
    const double scale = width / std::max(used + left + bonus, 1.0);
    return {used * scale, left * scale, bonus * scale};
}

QSize CreditsBar::sizeHint() const
{
    return {200, m_height};
}

void CreditsBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath capsule;
    // The radius is half the height, so the ends are full semicircles. Clipping to this path also
    // rounds the outer ends of the first and last segments.
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.setClipPath(capsule);
    // The track covers the whole capsule first, so any width the segments leave shows as track.
    painter.fillRect(bounds, VisualColors::track().resolved(palette()));
    const auto widths = segmentWidths(m_used, m_left, m_bonus, bounds.width());
    const QColor tint = m_tint.resolved(palette());
    QColor faded = tint;
    // The remaining segment uses 30% of the tint's own alpha, so an opaque tint becomes 0.3.
    faded.setAlphaF(tint.alphaF() * 0.3f);
    const QColor fills[3] = {tint, faded, VisualColors::success().resolved(palette())};
    // Segments go left to right in the order used, left, bonus, each starting where the previous
    // one ended. A zero width draws nothing.
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        painter.fillRect(QRectF(x, 0, widths[i], bounds.height()), fills[i]);
        x += widths[i];
    }
}

CreditsGauge::CreditsGauge(const CreditBalance &balance, double fallbackQuota, std::optional<QDateTime> nextReset,
                           Style style, QWidget *parent)
    : QWidget(parent), m_model(CreditsGaugeModel::of(balance, fallbackQuota))
{
    setObjectName(QStringLiteral("creditsGauge"));
    // m_model is already set by the initializer list, and nothing rebuilds it later, so showing a
    // new balance means creating a new gauge.
    if (style == Style::full)
        buildFull(nextReset);
    else
        buildCompact();
}

QWidget *CreditsGauge::legendRow(const DualColor &dot, const QString &title, const QString &value, const QString &name)
{
    auto *row = new QWidget(this);
    auto *layout = Layouts::row(row, 6);
    auto *marker = new QLabel(row);
    marker->setPixmap(SymbolIcon::dot(dot.resolved(palette()), 6));
    layout->addWidget(marker);
    // Child labels take `name` plus a suffix: "monthlyLegend" yields "monthlyLegendTitle" and
    // "monthlyLegendValue".
    layout->addWidget(Labels::plain(title, row, name + QStringLiteral("Title")));
    layout->addStretch(1);
    // The stretch pushes the value to the trailing edge, and the fixed 8 points keep a gap when
    // the row is too narrow for the stretch to give any.
    layout->addSpacing(8);
    QLabel *valueLabel = Labels::plain(value, row, name + QStringLiteral("Value"));
    Labels::useSecondaryColour(valueLabel);
    layout->addWidget(valueLabel);
    return row;
}

void CreditsGauge::buildFull(const std::optional<QDateTime> &nextReset)
{
    // One tint is shared by the bar and the monthly legend dot, so the dot matches the bar's used
    // segment.
    const DualColor tint = DualColor::from(m_model.tint());
    auto *layout = Layouts::column(this, 8);
    // The full form's bar is 8 points high, and the compact form's bar is 6.
    layout->addWidget(new CreditsBar(m_model.shownUse, m_model.left, m_model.bonus, tint, 8, this));
    auto *legend = new QVBoxLayout;
    legend->setSpacing(4);
    legend->addWidget(legendRow(tint, QCoreApplication::translate("CreditsGauge", "Monthly Credits"),
                                m_model.monthlyUsageText(), QStringLiteral("monthlyLegend")));
    // The bonus dot uses the success colour, the same colour the bar paints the bonus segment
    // with.
    legend->addWidget(legendRow(VisualColors::success(), QCoreApplication::translate("CreditsGauge", "Bonus Credits"),
                                BillingTexts::formatCredits(m_model.bonus), QStringLiteral("bonusLegend")));
    layout->addLayout(legend);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    QLabel *status = Labels::plain(m_model.statusText(), this, QStringLiteral("creditsStatus"));
    status->setWordWrap(true);
    status->setFont(scaledFont(font(), 0.85));
    Labels::useSecondaryColour(status);
    lines->addWidget(status);
    // The reset line appears only when a time is given, and that time is shown in local time.
    if (nextReset) {
        QLabel *reset = Labels::plain(QCoreApplication::translate("CreditsGauge", "Resets %1")
                                       .arg(formatDateSkeleton(nextReset->toLocalTime(), "MMMdjmm")), this, QStringLiteral("creditsReset"));
        reset->setFont(scaledFont(font(), 0.85));
        Labels::useSecondaryColour(reset);
        lines->addWidget(reset);
    }
    layout->addLayout(lines);
}

void CreditsGauge::buildCompact()
{
    auto *layout = Layouts::column(this, 6);
    layout->addWidget(
        new CreditsBar(m_model.shownUse, m_model.left, m_model.bonus, DualColor::from(m_model.tint()), 6, this));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    QLabel *monthly = Labels::plain(m_model.compactMonthlyText(), this, QStringLiteral("compactMonthly"));
    QLabel *bonus = Labels::plain(m_model.compactBonusText(), this, QStringLiteral("compactBonus"));
    for (QLabel *label : {monthly, bonus})
        Labels::useSecondaryColour(label);
    row->addWidget(monthly);
    // The monthly text sits at the leading edge and the bonus text at the trailing edge, with at
    // least 8 points between them.
    row->addStretch(1);
    row->addSpacing(8);
    row->addWidget(bonus);
    layout->addLayout(row);
}

CreditsAddedBanner::CreditsAddedBanner(double credits, QWidget *parent) : MessageWidget(Type::Positive, parent)
{
    setObjectName(QStringLiteral("creditsAddedBanner"));
    Metrics metrics;
    metrics.padding = QMargins(14, 10, 14, 10);
    metrics.iconSize = 14;
    metrics.iconAlignment = Qt::AlignVCenter;
    metrics.actionAlignment = Qt::AlignVCenter;
    setMetrics(metrics);
    // The success colour is resolved from the palette once, here in the constructor.
    setTint(VisualColors::success().resolved(palette()));
    setSymbol(QStringLiteral("sparkles"));
    setText(QCoreApplication::translate("CreditsAddedBanner", "%1 bonus credits were added to your balance.")
                .arg(BillingTexts::formatCredits(credits)));
    textLabel()->setObjectName(QStringLiteral("creditsAddedText"));
    auto *dismiss = new QPushButton(this);
    dismiss->setObjectName(QStringLiteral("dismissButton"));
    dismiss->setFlat(true);
    dismiss->setIcon(SymbolIcon::icon(QStringLiteral("xmark")));
    dismiss->setAccessibleName(QCoreApplication::translate("CreditsAddedBanner", "Dismiss"));
    // The tooltip text is escaped so that it shows literally even where tooltips are read as rich
    // text.
    dismiss->setToolTip(QCoreApplication::translate("CreditsAddedBanner", "Dismiss").toHtmlEscaped());
    // This is a signal-to-signal connection: a click re-emits dismissRequested, and the banner
    // does nothing else with it.
    connect(dismiss, &QPushButton::clicked, this, &CreditsAddedBanner::dismissRequested);
    addAction(dismiss);
}

double ReadableFormWidth::margin(double width, double maxWidth)
{
    // Half the width beyond maxWidth goes to each side. Width 1000 with maxWidth 680 gives 160,
    // and any width up to 680 gives 0.
    return std::max((width - maxWidth) * 0.5, 0.0);
}

namespace {

// Sets the margins of the scroll area's content whenever its viewport changes width.
class ReadableWidthFilter : public QObject
{
public:
    // Parenting the filter to the scroll area makes Qt delete it along with the scroll area. It
    // watches the viewport because the viewport's width bounds the content.
    ReadableWidthFilter(QScrollArea *scroll, double maxWidth) : QObject(scroll), m_scroll(scroll), m_maxWidth(maxWidth)
    {
        scroll->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && m_scroll->widget()) {
            // qRound turns the margin into whole pixels: width 1001 gives 160.5, which rounds to
            // 161.
            const int side = qRound(ReadableFormWidth::margin(m_scroll->viewport()->width(), m_maxWidth));
            QMargins margins = m_scroll->widget()->contentsMargins();
            // Margins are written only when a side differs. Top and bottom are kept unchanged.
            if (margins.left() != side || margins.right() != side) {
                margins.setLeft(side);
                margins.setRight(side);
                m_scroll->widget()->setContentsMargins(margins);
            }
        }
        // Returning the base result lets the resize event go on to the viewport.
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea *m_scroll;
    double m_maxWidth;
};

} // namespace

void ReadableFormWidth::apply(QScrollArea *scroll, double maxWidth)
{
    // No pointer is kept, because the scroll area owns the filter. Margins change only on a later
    // viewport resize, not at this call.
    new ReadableWidthFilter(scroll, maxWidth);
}

#include "moc_CreditsViews.cpp"
