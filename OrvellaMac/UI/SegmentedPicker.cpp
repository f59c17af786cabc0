/*
 * Builds a row of SegmentButtons in an exclusive QButtonGroup whose ids are the segments' indices.
 * The group's checked id is therefore the current index, and its idClicked signal, forwarded as
 * currentIndexChanged, reports the user's choice.
 */
#include "SegmentedPicker.h"

#include "Layouts.h"
#include "SegmentButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

SegmentedPicker::SegmentedPicker(const QString &accessibleName, const QStringList &titles, QWidget *parent)
    : SegmentedPicker(accessibleName, titles, Options{}, parent)
{
}

SegmentedPicker::SegmentedPicker(const QString &accessibleName, const QStringList &titles, Options options,
                                 QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    setAccessibleName(accessibleName);
    auto *layout = Layouts::row(this, 0);
    m_group->setExclusive(true);
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new SegmentButton(titles.at(i), this);
        button->setObjectName(QStringLiteral("segment%1").arg(i));
        if (options.minimumSegmentWidth > 0)
            button->setMinimumWidth(options.minimumSegmentWidth);
        m_group->addButton(button, i);
        layout->addWidget(button);
    }
    // With no titles nothing can be checked, so currentIndex() stays -1.
    if (!titles.isEmpty() && !options.startsUnselected)
        m_group->button(0)->setChecked(true);
    // Only clicks are forwarded, so a segment checked in code, as by setCurrentIndex, announces
    // nothing.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedPicker::currentIndexChanged);
}

int SegmentedPicker::currentIndex() const
{
    return m_group->checkedId();
}

void SegmentedPicker::setCurrentIndex(int index)
{
    // An index with no segment, such as -1 or count(), leaves the selection as it is.
    if (QAbstractButton *button = m_group->button(index)) {
        const QSignalBlocker blocker(m_group);
        button->setChecked(true);
    }
}

QToolButton *SegmentedPicker::segment(int index) const
{
    return qobject_cast<QToolButton *>(m_group->button(index));
}

int SegmentedPicker::count() const
{
    return int(m_group->buttons().size());
}

#include "moc_SegmentedPicker.cpp"
