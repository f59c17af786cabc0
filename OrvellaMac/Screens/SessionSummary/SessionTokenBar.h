#pragma once

#include "SessionSummaryText.h"

#include <QWidget>

// The thin painted bar of a session's four token kinds, the bar's segments in proportion, and
// the legend that names every kind with its count; a reasoning line follows when the session
// reasoned. Part of the metrics card, which owns it.
class SessionTokenBarTrack : public QWidget
{
    Q_OBJECT

public:
    explicit SessionTokenBarTrack(std::vector<SessionSummaryText::TokenSegment> segments, QWidget *parent = nullptr);

    // The segments' rectangles at the current width, in drawing order (before the clip).
    std::vector<QRectF> segmentRects() const;
    QSize sizeHint() const override { return {200, 8}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<SessionSummaryText::TokenSegment> m_segments;
};

class SessionTokenBar : public QWidget
{
    Q_OBJECT

public:
    explicit SessionTokenBar(const SessionDetailData &session, QWidget *parent = nullptr);

    SessionTokenBarTrack *track() const { return m_track; }

private:
    SessionTokenBarTrack *m_track;
};
