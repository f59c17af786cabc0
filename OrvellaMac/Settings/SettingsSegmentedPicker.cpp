/*
 * Builds a segmented picker from a button group of segment buttons, each button's id equal to its
 * index in titles. The group's idClicked is forwarded as picked. idClicked fires only on clicks,
 * so setCurrentIndex shows a value without emitting picked.
 */
#include "SettingsSegmentedPicker.h"

#include "UI/SegmentButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>

SettingsSegmentedPicker::SettingsSegmentedPicker(const QString &accessibleName, const QStringList &titles,
                                                 QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    setAccessibleName(accessibleName);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int index = 0; index < titles.size(); ++index) {
        auto *segment = new SegmentButton(titles.at(index), this);
        segment->setMinimumWidth(64);
        m_group->addButton(segment, index);
        row->addWidget(segment);
    }
    // Exclusive mode means checking one segment unchecks the one checked before.
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &SettingsSegmentedPicker::picked);
}

int SettingsSegmentedPicker::currentIndex() const
{
    // Returns -1 while no segment is checked, as before any value is shown.
    return m_group->checkedId();
}

void SettingsSegmentedPicker::setCurrentIndex(int index)
{
    // An out-of-range index finds no button and leaves the current selection unchanged.
    if (QAbstractButton *segment = m_group->button(index))
        segment->setChecked(true);
}

QAbstractButton *SettingsSegmentedPicker::button(int index) const
{
    return m_group->button(index);
}

#include "moc_SettingsSegmentedPicker.cpp"
