/*
 * Builds a titled dashboard card around chart content held at a fixed height, with the optional
 * trailing view in the header.
 */
#include "UI/Charts/ChartCard.h"

namespace {

QWidget *framed(QWidget *content, int height)
{
    // A fixed height with an expanding width lets the chart fill the card's width while its height
    // stays set.
    content->setFixedHeight(height);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return content;
}

} // namespace

ChartCard::ChartCard(const QString &title, const std::optional<QString> &subtitle, int height, QWidget *trailing,
                     QWidget *content, QWidget *parent)
    : DashboardCard(Header {title, std::nullopt, subtitle, SectionHeader::Style::Title, trailing}, framed(content, height),
                    false, parent)
{
    setObjectName(QStringLiteral("chartCard"));
}

#include "moc_ChartCard.cpp"
