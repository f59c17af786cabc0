/*
 * Shows the active country filter as a rounded pill holding a label and a flat Show All button.
 * The button's click is forwarded as clearRequested, and paintEvent draws the pill behind both
 * children.
 */
#include "CountryFilterCapsule.h"

#include "UI/Formatters.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

CountryFilterCapsule::CountryFilterCapsule(const QString &countryCode, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("countryFilterCapsule"));
    // The code is upper-cased for both the flag and the shown text, and plain-text format keeps it
    // literal.
    m_label = new QLabel(tr("Showing devices last used in %1 %2")
                             .arg(countryFlagEmoji(countryCode.toUpper()), countryCode.toUpper()));
    m_label->setObjectName(QStringLiteral("countryFilterLabel"));
    m_label->setTextFormat(Qt::PlainText);
    auto *showAll = new QPushButton(tr("Show All"));
    showAll->setObjectName(QStringLiteral("countryFilterShowAll"));
    showAll->setFlat(true);
    auto *layout = Layouts::row(this, 8, QMargins(12, 5, 6, 5));
    layout->addWidget(m_label);
    layout->addWidget(showAll);
    // A fixed size policy holds the capsule at its size hint instead of stretching it over the
    // map.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(showAll, &QPushButton::clicked, this, &CountryFilterCapsule::clearRequested);
}

void CountryFilterCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Palette::color(Palette::controlBorder, palette()), 1));
    painter.setBrush(Palette::color(Palette::subtleBackground, palette()));
    // A radius of half the height makes both ends full semicircles.
    painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
}

#include "moc_CountryFilterCapsule.cpp"
