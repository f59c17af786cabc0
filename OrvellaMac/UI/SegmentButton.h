#pragma once

#include <QToolButton>

// One segment of a segmented control (Week/Month, Personal/Team/Global): a checkable button
// drawn on the control's track, the selected one raised on a fill of its own that stands out
// from the track in the dark appearance as in the light one. The control that groups the
// segments (a QButtonGroup) owns the exclusivity; the segment's parent owns it.
class SegmentButton : public QToolButton
{
    Q_OBJECT

public:
    explicit SegmentButton(const QString &title, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
