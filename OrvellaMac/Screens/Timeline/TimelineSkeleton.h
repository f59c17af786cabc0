#pragma once

#include <QWidget>

// Stands in for the timeline table while its first page loads: a card of 16 placeholder rows,
// a taller turn row every fifth, made when it is first shown (a timeline whose events are
// loaded already never shows it). The load-state view draws it redacted.
class TimelineSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineSkeleton(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildRows();

    QWidget *m_card;
    bool m_built = false;
};
