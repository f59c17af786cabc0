/*
 * Builds a plan's card and the price line it shows. PlanCardView stacks the title with an optional
 * Recommended badge, the tagline, the caller's price widget, a divider, the plan's feature lines
 * and an optional action widget. The card takes ownership of the widgets it is given. paintEvent
 * draws the card surface behind the children and, for the recommended style, an indigo outline.
 * Muted cards are dimmed by an opacity effect.
 */
#include "PlanCardView.h"

#include "UI/Badges.h"
#include "UI/CardSurface.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

PriceLabel::PriceLabel(const QString &amount, const QString &interval, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("priceLabel"));
    // Screen readers get the amount and interval as one name, joined by a space.
    setAccessibleName(amount + QLatin1Char(' ') + interval);
    auto *layout = Layouts::row(this, 6);
    QLabel *amountLabel = Labels::plain(amount, this, QStringLiteral("priceAmount"));
    QFont font = amountLabel->font();
    font.setPointSizeF(34);
    font.setWeight(QFont::DemiBold);
    amountLabel->setFont(font);
    // Baseline alignment keeps the small interval text on the line of the 34-point amount.
    layout->addWidget(amountLabel, 0, Qt::AlignBaseline);
    QLabel *intervalLabel = Labels::plain(interval, this, QStringLiteral("priceInterval"));
    Labels::useSecondaryColour(intervalLabel);
    layout->addWidget(intervalLabel, 0, Qt::AlignBaseline);
    layout->addStretch(1);
}

PlanCardView::PlanCardView(StripePlan plan, Style style, QWidget *price, QWidget *action, QWidget *parent)
    : QWidget(parent), m_plan(plan), m_style(style)
{
    // Object names differ per plan: "planCard_" followed by the plan's id.
    setObjectName(QStringLiteral("planCard_") + StripePlans::id(plan));
    auto *layout = Layouts::column(this, 14, QMargins(20, 20, 20, 20));
    auto *header = new QHBoxLayout;
    QLabel *title = Labels::plain(StripePlans::title(plan), this, QStringLiteral("planTitle"));
    QFont titleFont = title->font();
    // A 13-point base font becomes 19.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    header->addWidget(title);
    header->addStretch(1);
    header->addSpacing(8);
    if (style == Style::recommended) {
        auto *badge = new CapsuleBadge(tr("Recommended"), DualColor::from(Palette::accentIndigo),
                                       QStringLiteral("star.fill"), this);
        badge->setObjectName(QStringLiteral("recommendedBadge"));
        header->addWidget(badge);
    }
    layout->addLayout(header);
    QLabel *tagline = Labels::plain(StripePlans::tagline(plan), this, QStringLiteral("planTagline"));
    tagline->setWordWrap(true);
    Labels::useSecondaryColour(tagline);
    layout->addWidget(tagline);
    // Reparenting here makes the card own the price widget, and the action widget below likewise.
    price->setParent(this);
    layout->addWidget(price);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    auto *features = new QVBoxLayout;
    features->setSpacing(8);
    for (PlanFeature feature : StripePlans::features(plan)) {
        // Features that an upgrade unlocks get a filled check in indigo. The others get an
        // outlined check in the muted text colour.
        const bool highlighted = PlanFeatures::isUnlockedByUpgrade(feature);
        auto *row = new QHBoxLayout;
        auto *icon = new QLabel(this);
        icon->setObjectName(highlighted ? QStringLiteral("highlightedFeatureIcon") : QStringLiteral("featureIcon"));
        const QColor tint = (highlighted ? DualColor::from(Palette::accentIndigo) : DualColor::from(Palette::mutedText))
                                .resolved(palette());
        icon->setPixmap(SymbolIcon::pixmap(highlighted ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("checkmark.circle"),
                                           14, tint, devicePixelRatioF()));
        row->addWidget(icon, 0, Qt::AlignTop);
        QLabel *text = Labels::plain(PlanFeatures::title(feature), this, QStringLiteral("featureLine"));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        features->addLayout(row);
    }
    layout->addLayout(features);
    layout->addSpacing(8);
    // The stretch sits above the action, so in a taller card the action stays at the bottom.
    layout->addStretch(1);
    if (action) {
        action->setParent(this);
        layout->addWidget(action);
    }
    if (style == Style::muted) {
        // Muted cards render at 80% opacity, and the effect covers the painted surface as well as
        // the children.
        auto *effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(0.8);
        setGraphicsEffect(effect);
    }
}

QStringList PlanCardView::featureTitles() const
{
    QStringList titles;
    // Returns the texts of labels named "featureLine", in the order they were created.
    for (QLabel *label : findChildren<QLabel *>(QStringLiteral("featureLine")))
        titles.append(label->text());
    return titles;
}

void PlanCardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    CardSurface::paint(painter, bounds, 18, palette());
    if (m_style == Style::recommended) {
        QPen pen(Palette::color(Palette::accentIndigo, palette()), 1.5);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The 0.75 inset is half the 1.5 pen width, so the whole stroke stays inside the widget
        // instead of being clipped at its edges.
        painter.drawRoundedRect(bounds.adjusted(0.75, 0.75, -0.75, -0.75), 18, 18);
    }
}

#include "moc_PlanCardView.cpp"
