/*
 * Builds a header row with a larger demi-bold title and a secondary-coloured subtitle stacked at
 * the leading side, then a stretch, then a trailing row that receives controls in the order
 * addControl is called.
 */
#include "ScreenHeader.h"

#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ScreenHeader::ScreenHeader(const QString &title, QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title, this)), m_subtitle(new QLabel(this))
{
    setObjectName(QStringLiteral("screenHeader"));
    m_title->setObjectName(QStringLiteral("screenTitle"));
    m_subtitle->setObjectName(QStringLiteral("screenSubtitle"));
    // Plain text keeps titles from being read as rich-text markup.
    for (QLabel *label : {m_title, m_subtitle})
        label->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    QPalette palette = m_subtitle->palette();
    palette.setColor(QPalette::WindowText, VisualColors::secondary().resolved(palette));
    m_subtitle->setPalette(palette);
    // Stays hidden until setSubtitle gets a non-empty text, so an empty subtitle takes no height.
    m_subtitle->hide();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 12, 8);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    row->addLayout(titles);
    // The stretch pushes the controls to the trailing edge.
    row->addStretch(1);
    m_controls = new QHBoxLayout;
    m_controls->setSpacing(6);
    row->addLayout(m_controls);
}

void ScreenHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

void ScreenHeader::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void ScreenHeader::addControl(QWidget *control)
{
    m_controls->addWidget(control);
}

#include "moc_ScreenHeader.cpp"
