#include "SettingsBanner.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

SettingsBanner::SettingsBanner(const QColor &tint, const std::optional<QString> &systemImage, const QString &title,
                               const std::optional<QString> &message, QWidget *accessory, QWidget *parent)
    : QWidget(parent), m_tint(tint)
{
    auto *row = Layouts::row(this, 10, QMargins(20 + 14, 16 + 10, 20 + 14, 10));
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("bannerIcon"));
    m_icon->setPixmap(systemImage ? SymbolIcon::pixmap(*systemImage, 16, tint) : SymbolIcon::dot(tint, 8));
    m_icon->setAccessibleName(QString());
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = Labels::plain(title, this, QStringLiteral("bannerTitle"));
    QFont titleFont = m_title->font();
    titleFont.setWeight(message ? QFont::DemiBold : QFont::Normal);
    m_title->setFont(titleFont);
    texts->addWidget(m_title);
    if (message) {
        texts->addWidget(Labels::secondary(Labels::wrapping(Labels::plain(*message, this, QStringLiteral("bannerMessage")))));
    }
    row->addLayout(texts, 1);
    row->addSpacing(8);
    if (accessory) {
        accessory->setForegroundRole(QPalette::PlaceholderText);
        row->addWidget(accessory, 0, Qt::AlignVCenter);
    }
}

void SettingsBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_tint;
    fill.setAlphaF(0.14f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Inside the outer padding: 20 points at the sides, 16 at the top.
    painter.drawRoundedRect(QRectF(rect()).adjusted(20, 16, -20, 0), 12, 12);
}

#include "moc_SettingsBanner.cpp"
