/*
 * Builds one row of a dot, status, separator and relative-date labels, all tinted one colour
 * chosen from the device's active flag. refresh applies the tint and redraws the dot. It runs
 * again on every palette change, so the colour follows a theme switch.
 */
#include "DeviceActivityLine.h"

#include "UI/Formatters.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/StyledCellDelegate.h"
#include "UI/SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

DeviceActivityLine::DeviceActivityLine(const DeviceListItem &row, const QDateTime &now, QWidget *parent)
    : QWidget(parent), m_isActive(row.isActive)
{
    setObjectName(QStringLiteral("deviceActivityLine"));
    auto *layout = Layouts::row(this, 6);
    m_dot = new QLabel;
    m_status = new QLabel(row.isActive ? tr("Active") : tr("Inactive"));
    m_separator = new QLabel(QStringLiteral("·"));
    // The relative date is worked out once against `now` and is not updated while the line lives.
    m_relative = new QLabel(formatRelativeDate(row.lastUsed, now, QLocale(), RelativeDateStyle::namedWide));
    for (QLabel *label : {m_status, m_separator, m_relative}) {
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    // The dot goes in front after the loop, because the loop only handles the three text labels.
    layout->insertWidget(0, m_dot);
    layout->addStretch(1);
    // Set once from the labels, e.g. "Inactive · 3 weeks ago".
    setAccessibleName(text());
    refresh();
}

QString DeviceActivityLine::text() const
{
    return m_status->text() + QStringLiteral(" · ") + m_relative->text();
}

void DeviceActivityLine::refresh()
{
    const QColor color = m_isActive ? Palette::color(Palette::success, palette())
                                    : StyledCell::color(StyledCell::Tone::Secondary, palette());
    for (QLabel *label : {m_status, m_separator, m_relative}) {
        QPalette tinted = label->palette();
        // WindowText is the role a QLabel draws its text in, so this recolours the label.
        tinted.setColor(QPalette::WindowText, color);
        label->setPalette(tinted);
    }
    // The dot is redrawn at 6 points in the same colour, so it changes with the palette too.
    m_dot->setPixmap(SymbolIcon::dot(color, 6));
}

void DeviceActivityLine::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

#include "moc_DeviceActivityLine.cpp"
