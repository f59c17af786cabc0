#include "SetupNoticeBox.h"

#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

SetupNoticeBox::SetupNoticeBox(QWidget *parent) : QWidget(parent), m_icon(new QLabel(this)), m_lines(new QVBoxLayout)
{
    auto *layout = Layouts::row(this, 12, QMargins(14, 12, 14, 12));
    m_icon->setObjectName(QStringLiteral("setupNoticeIcon"));
    m_icon->setFixedSize(20, 20);
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_lines->setSpacing(2);
    layout->addLayout(m_lines, 1);
}

void SetupNoticeBox::setSymbol(const QString &symbol, const AdaptiveColor &tint)
{
    if (symbol == m_symbol && tint == m_tint)
        return;
    m_symbol = symbol;
    m_tint = tint;
    m_icon->setProperty("symbol", symbol);
    updateIcon();
    update();
}

void SetupNoticeBox::setAccessory(QWidget *accessory)
{
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    layout->addSpacing(8);
    layout->addWidget(accessory, 0, Qt::AlignVCenter);
}

void SetupNoticeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = Palette::color(m_tint, palette());
    fill.setAlphaF(0.14f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

void SetupNoticeBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateIcon();
}

void SetupNoticeBox::updateIcon()
{
    m_icon->setPixmap(SymbolIcon::pixmap(m_symbol, 20, Palette::color(m_tint, palette()), devicePixelRatioF()));
}

#include "moc_SetupNoticeBox.cpp"
