#include "UI/InsightsMetric.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

class Dot : public QWidget
{
public:
    Dot(DualColor color, QWidget *parent)
        : QWidget(parent)
        , m_color(std::move(color))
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

} // namespace

InsightsMetric::InsightsMetric(const QString &label, const QString &value, bool showsDot, DualColor tint,
                               std::optional<QString> help, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("insightsMetric"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *number = new QLabel(value, this);
    number->setObjectName(QStringLiteral("metricValue"));
    number->setTextFormat(Qt::PlainText);
    QFont numberFont = number->font();
    numberFont.setPixelSize(20);
    numberFont.setWeight(QFont::DemiBold);
    number->setFont(numberFont);
    layout->addWidget(number);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(6);
    if (showsDot) {
        auto *dot = new Dot(tint, this);
        dot->setObjectName(QStringLiteral("metricDot"));
        caption->addWidget(dot);
    }
    auto *text = new QLabel(label, this);
    text->setObjectName(QStringLiteral("metricLabel"));
    text->setTextFormat(Qt::PlainText);
    text->setForegroundRole(QPalette::PlaceholderText);
    caption->addWidget(text, 1);
    layout->addLayout(caption);
    setToolTip(help.value_or(label));
    setAccessibleName(value + QStringLiteral(", ") + label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

InsightsMetricRowLayout::InsightsMetricRowLayout(double minimumWidth, QWidget *parent)
    : QLayout(parent)
    , m_geometry {minimumWidth, 16}
{
    setContentsMargins(0, 0, 0, 0);
}

InsightsMetricRowLayout::~InsightsMetricRowLayout()
{
    qDeleteAll(m_items);
}

void InsightsMetricRowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *InsightsMetricRowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *InsightsMetricRowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QList<std::function<double(double)>> InsightsMetricRowLayout::heights() const
{
    QList<std::function<double(double)>> result;
    for (QLayoutItem *item : m_items) {
        result.append([item](double width) {
            return double(item->hasHeightForWidth() ? item->heightForWidth(int(width)) : item->sizeHint().height());
        });
    }
    return result;
}

QSize InsightsMetricRowLayout::sizeHint() const
{
    const QSizeF size = m_geometry.sizeThatFits(std::nullopt, heights());
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

QSize InsightsMetricRowLayout::minimumSize() const
{
    return QSize(0, heightForWidth(0));
}

int InsightsMetricRowLayout::heightForWidth(int width) const
{
    return int(std::ceil(m_geometry.sizeThatFits(double(width), heights()).height()));
}

void InsightsMetricRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QList<QRectF> frames = m_geometry.place(QRectF(rect), heights());
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setGeometry(frames.at(i).toRect());
}
