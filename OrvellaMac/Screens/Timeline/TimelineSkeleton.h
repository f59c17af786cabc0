#pragma once

#include <QWidget>

// Stands in for the timeline table while its first page loads: a card of 16 placeholder rows,
// a taller turn row every fifth. The load-state view draws it redacted.
class TimelineSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineSkeleton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_card;
};
