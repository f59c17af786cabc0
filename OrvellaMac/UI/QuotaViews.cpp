/*
 * Builds the quota widgets from a QuotaGaugeModel. QuotaRing draws a track circle with a tinted
 * arc and holds a centred child. CapacityBar draws a rounded track with a tinted fill. QuotaGauge
 * picks one of four layouts from its Style, made of these pieces and labels. Colours are resolved
 * against the palette on each paint, so a switch of appearance repaints with the right values. The
 * model is copied in once, and the gauge does not change after it is built.
 */
#include "UI/QuotaViews.h"

#include "UI/Badges.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The size change is relative to the inherited point size, so -2 means two points smaller than the
// default.
QLabel *textLabel(const QString &text, QWidget *parent, const QString &objectName, double pointDelta = 0,
                  QFont::Weight weight = QFont::Normal)
{
    QLabel *label = Labels::plain(text, parent, objectName);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() + pointDelta);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

// The label and, when there is one, the reset text below it in the secondary style.
QVBoxLayout *labelAndReset(QWidget *gauge, const QuotaGaugeModel &model, int spacing, double resetPointDelta)
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(spacing);
    texts->addWidget(textLabel(model.label, gauge, QStringLiteral("quotaLabel"), 0, QFont::Medium));
    if (model.resetText) {
        auto *reset = textLabel(*model.resetText, gauge, QStringLiteral("quotaReset"), resetPointDelta);
        // The placeholder-text role gives the secondary grey that the palette repair keeps
        // readable.
        reset->setForegroundRole(QPalette::PlaceholderText);
        texts->addWidget(reset);
    }
    return texts;
}

void colorLabel(QLabel *label, const DualColor &color)
{
    Labels::tinted(label, color);
}

} // namespace

// The ring reparents the centre widget, taking ownership of it, so callers may create it without a
// parent.
QuotaRing::QuotaRing(double fraction, DualColor tint, double size, double lineWidth, QWidget *centre, QWidget *parent)
    : QWidget(parent)
    , m_fraction(fraction)
    , m_tint(std::move(tint))
    , m_lineWidth(lineWidth)
    , m_centre(centre)
{
    setObjectName(QStringLiteral("quotaRing"));
    setFixedSize(qRound(size), qRound(size));
    if (m_centre)
        m_centre->setParent(this);
}

void QuotaRing::resizeEvent(QResizeEvent *)
{
    if (!m_centre)
        return;
    // The centre gets its size hint, capped at the ring's size, and is centred within the ring.
    const QSize hint = m_centre->sizeHint().boundedTo(size());
    m_centre->setGeometry(QRect(QPoint((width() - hint.width()) / 2, (height() - hint.height()) / 2), hint));
}

void QuotaRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the line width so the stroke stays inside the widget.
    const double inset = m_lineWidth / 2;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(VisualColors::track().resolved(palette()), m_lineWidth));
    painter.drawEllipse(circle);
    const double fraction = drawnFraction();
    // At zero or less, only the track is drawn.
    if (fraction <= 0)
        return;
    painter.setPen(QPen(m_tint.resolved(palette()), m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    // A full circle is drawn as an ellipse rather than as a 360° arc with round caps.
    if (fraction >= 1)
        painter.drawEllipse(circle);
    else
        painter.drawArc(circle, 90 * 16, -qRound(fraction * 360 * 16));
}

CapacityBar::CapacityBar(double percent, DualColor tint, QWidget *parent)
    : QWidget(parent)
    , m_percent(percent)
    , m_tint(std::move(tint))
{
    setObjectName(QStringLiteral("capacityBar"));
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CapacityBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VisualColors::track().resolved(palette()));
    painter.drawRoundedRect(QRectF(rect()), 3, 3);
    // For example, a 200-pixel-wide bar at 40 percent fills 80 pixels. Values outside 0 to 100 are
    // clamped.
    const double filled = width() * std::clamp(m_percent, 0.0, 100.0) / 100.0;
    if (filled > 0) {
        painter.setBrush(m_tint.resolved(palette()));
        // The x radius shrinks with very short fills so the corners never exceed the filled width.
        painter.drawRoundedRect(QRectF(0, 0, filled, height()), std::min(3.0, filled / 2), 3);
    }
}

QuotaGauge::QuotaGauge(QuotaGaugeModel model, Style style, QWidget *parent)
    : QWidget(parent)
    , m_model(std::move(model))
{
    setObjectName(QStringLiteral("quotaGauge"));
    // Both accessible texts are set once from the model, since the gauge never changes after it is
    // built.
    setAccessibleName(m_model.label);
    setAccessibleDescription(m_model.accessibilityValue());
    switch (style) {
    case Style::regular:
        buildRegular();
        break;
    case Style::compact:
        buildCompact();
        break;
    case Style::tableCell:
        buildTableCell();
        break;
    case Style::ring:
        buildRing();
        break;
    }
}

void QuotaGauge::buildRegular()
{
    auto *layout = Layouts::column(this, 4);
    auto *row = new QHBoxLayout;
    row->addWidget(textLabel(m_model.label, this, QStringLiteral("quotaLabel"), -1, QFont::Medium));
    row->addStretch(1);
    auto *percent = textLabel(m_model.percentLeftText(), this, QStringLiteral("quotaPercent"), -1);
    colorLabel(percent, m_model.statusColor());
    row->addWidget(percent);
    layout->addLayout(row);
    layout->addWidget(new CapacityBar(m_model.clampedPercent(), m_model.statusColor(), this));
    if (m_model.resetText) {
        auto *reset = textLabel(*m_model.resetText, this, QStringLiteral("quotaReset"), -2);
        reset->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(reset);
    }
}

void QuotaGauge::buildCompact()
{
    auto *layout = Layouts::row(this, 8);
    // Shows just the locale's number with no percent sign. The label has no parent until QuotaRing
    // reparents it.
    auto *number = textLabel(locale().toString(m_model.displayedPercent()), nullptr, QStringLiteral("quotaPercent"), -3);
    number->setAlignment(Qt::AlignCenter);
    // The ring size is 34 × 0.7 = 23.8, which qRound makes 24 pixels square.
    layout->addWidget(new QuotaRing(m_model.clampedPercent() / 100, m_model.statusColor(), 34 * 0.7, 3, number, this));
    layout->addLayout(labelAndReset(this, m_model, 1, -2), 1);
}

void QuotaGauge::buildTableCell()
{
    auto *layout = Layouts::row(this, 6);
    auto *bar = new CapacityBar(m_model.clampedPercent(), m_model.statusColor(), this);
    bar->setFixedWidth(64);
    layout->addWidget(bar);
    auto *percent = textLabel(m_model.percentLeftText(), this, QStringLiteral("quotaPercent"));
    colorLabel(percent, m_model.statusColor());
    layout->addWidget(percent);
    layout->addStretch(1);
    // The table cell has no room for the reset text, so it shows up only in the tooltip.
    setToolTip(m_model.tableCellHelp());
}

void QuotaGauge::buildRing()
{
    auto *layout = Layouts::row(this, 10);
    const double fraction = m_model.clampedPercent() / 100;
    // The 0 to 1 fraction is formatted as a whole percentage for the locale.
    auto *centre = textLabel(formatWholePercent(fraction, locale()), nullptr, QStringLiteral("quotaPercent"));
    Labels::sized(centre, 12, true);
    centre->setAlignment(Qt::AlignCenter);
    // The centre label is tinted only when the quota is low; otherwise it keeps the normal text
    // colour.
    if (m_model.isLow())
        colorLabel(centre, m_model.statusColor());
    layout->addWidget(new QuotaRing(fraction, m_model.statusColor(), 48, 4, centre, this));
    layout->addLayout(labelAndReset(this, m_model, 2, -1), 1);
}

#include "moc_QuotaViews.cpp"
