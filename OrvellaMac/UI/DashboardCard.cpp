/*
 * Builds a section header and the dashboard card that places one above its body. SectionHeader
 * puts a title line (title, optional count, stretch) over an optional subtitle, with an accessory
 * to the right aligned to the top. DashboardCard stacks a SectionHeader made from its Header value
 * over the content, inside 20-point padding with 14 points between.
 */
#include "DashboardCard.h"

#include "Labels.h"
#include "Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SectionHeader::SectionHeader(const QString &title, std::optional<qint64> count, const std::optional<QString> &subtitle,
                             Style style, QWidget *accessory, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sectionHeader"));
    auto *row = Layouts::row(this, 8);
    auto *block = new QVBoxLayout;
    block->setSpacing(2);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);

    m_title = Labels::plain(style == Style::Overline ? title.toUpper() : title, this, QStringLiteral("sectionTitle"));
    QFont titleFont = m_title->font();
    if (style == Style::Overline) {
        // The overline is 80% of the label's size, for example 13 points becomes 10.4, semi-bold
        // and spaced 0.9 apart.
        titleFont.setPointSizeF(titleFont.pointSizeF() * 0.8);
        titleFont.setWeight(QFont::DemiBold);
        titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.9);
        QPalette muted = m_title->palette();
        // The muted colour is resolved against the header's own palette, so it follows the current
        // appearance.
        muted.setColor(QPalette::WindowText, Palette::mutedText.resolved(palette()));
        m_title->setPalette(muted);
    } else {
        titleFont.setBold(true);
    }
    m_title->setFont(titleFont);
    titleLine->addWidget(m_title);
    // The count is formatted in the current locale, so in English 1234 reads "1,234"; the overline
    // style drops it even when given.
    if (count && style == Style::Title) {
        m_count = new QLabel(QLocale().toString(*count), this);
        m_count->setObjectName(QStringLiteral("sectionCount"));
        m_count->setForegroundRole(QPalette::PlaceholderText);
        titleLine->addWidget(m_count);
    }
    // The stretch keeps the title and count together at the left.
    titleLine->addStretch(1);
    block->addLayout(titleLine);
    if (subtitle) {
        m_subtitle = Labels::secondary(Labels::plain(*subtitle, this, QStringLiteral("sectionSubtitle")));
        block->addWidget(m_subtitle);
    }
    // The text block takes the spare width while the accessory keeps its own size.
    row->addLayout(block, 1);
    if (accessory)
        row->addWidget(accessory, 0, Qt::AlignTop);
}

DashboardCard::DashboardCard(std::optional<Header> header, QWidget *content, bool fillsHeight, QWidget *parent)
    : CardSurface(14, parent)
{
    setObjectName(QStringLiteral("dashboardCard"));
    auto *layout = Layouts::column(this, 14, QMargins(20, 20, 20, 20));
    if (header) {
        m_header = new SectionHeader(header->title, header->count, header->subtitle, header->style, header->accessory, this);
        layout->addWidget(m_header);
    }
    layout->addWidget(content);
    // Only a card that fills its height gets a stretch below the content; otherwise Maximum keeps
    // it no taller than its contents need.
    if (fillsHeight)
        layout->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, fillsHeight ? QSizePolicy::Expanding : QSizePolicy::Maximum);
}

#include "moc_DashboardCard.cpp"
