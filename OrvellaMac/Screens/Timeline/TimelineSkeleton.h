#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

// Stands in for the timeline table while its first page loads: a card of 16 placeholder rows, a
// taller turn row every fifth, each showing where its time, title, summary and duration would be
// as a neutral block. The blocks are painted, placed as the redaction places them over a row of
// labels, so showing it makes no widget. Owned by the load-state view that shows it.
class TimelineSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineSkeleton(QWidget *parent = nullptr);

    // Where the card, its rows and their blocks are painted, in this widget's coordinates.
    QRect cardRect() const;
    QRect rowsRect() const;
    const std::vector<QRect> &blocks() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layOutBlocks() const;

    mutable std::vector<QRect> m_blocks;
    mutable bool m_laidOut = false;
    mutable QSize m_laidOutSize;
};
