#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QToolButton;

// A row of mutually exclusive segments (the kit's SegmentButton), one of which is always
// selected; the segmented control of toolbars and forms. Choosing a segment emits
// currentIndexChanged. Owned by its parent.
class SegmentedPicker : public QWidget
{
    Q_OBJECT

public:
    SegmentedPicker(const QString &accessibleName, const QStringList &titles, QWidget *parent = nullptr);

    int currentIndex() const;
    // Selects without announcing: the caller already knows.
    void setCurrentIndex(int index);
    QToolButton *segment(int index) const;
    int count() const;

Q_SIGNALS:
    void currentIndexChanged(int index);

private:
    QButtonGroup *m_group;
};
