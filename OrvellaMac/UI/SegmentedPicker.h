#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QToolButton;

// A row of mutually exclusive segments (the kit's SegmentButton), the segmented control of
// toolbars and forms. The first segment starts selected unless the options say none; once one
// is selected, one always is. Choosing a segment emits currentIndexChanged. Owned by its parent.
class SegmentedPicker : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        int minimumSegmentWidth = 0; // in pixels; 0: each segment as wide as its title
        bool startsUnselected = false; // for a form that shows nothing until its value is known
    };

    SegmentedPicker(const QString &accessibleName, const QStringList &titles, QWidget *parent = nullptr);
    SegmentedPicker(const QString &accessibleName, const QStringList &titles, Options options,
                    QWidget *parent = nullptr);

    // -1 while nothing is selected.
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
