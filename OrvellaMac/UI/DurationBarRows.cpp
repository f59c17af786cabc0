#include "DurationBarRows.h"

#include "Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A capsule track across the whole width with the filled share over it from the left.
class Bar : public QWidget
{
public:
    Bar(double fraction, int height, QColor color, QWidget *parent)
        : QWidget(parent)
        , m_fraction(fraction)
        , m_color(std::move(color))
    {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const qreal radius = height() / 2.0;
        painter.setBrush(Palette::trackFill.resolved(palette()));
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.setBrush(m_color);
        painter.drawRoundedRect(QRectF(0, 0, DurationBarRows::filledWidth(m_fraction, width()), height()), radius, radius);
    }

private:
    double m_fraction;
    QColor m_color;
};

} // namespace

double DurationBarRows::filledWidth(double fraction, double width)
{
    return width * std::clamp(fraction, 0.0, 1.0);
}

DurationBarRows::DurationBarRows(const std::vector<DurationBarItem> &items, int labelWidth, int barHeight,
                                 const QColor &color, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("durationBarRows"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    for (const DurationBarItem &item : items) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("durationBarRow"));
        row->setToolTip(item.help.value_or(item.label));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        auto *label = new QLabel(row);
        label->setFixedWidth(labelWidth);
        label->setText(label->fontMetrics().elidedText(item.label, Qt::ElideMiddle, labelWidth));
        layout->addWidget(label);
        layout->addWidget(new Bar(item.fraction, barHeight, color, row), 1);
        auto *value = new QLabel(item.valueText, row);
        value->setMinimumWidth(64);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(value);
        rows->addWidget(row);
    }
}
