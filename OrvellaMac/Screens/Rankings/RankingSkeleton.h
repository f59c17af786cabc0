#pragma once

#include <QWidget>

// The placeholder of one leaderboard while the ranking loads: a podium of three cards over a
// card of the ranks 4 to 12, which the load-state view draws redacted. Owned by the ranking
// view's load-state view.
class RankingSkeleton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstListRank = 4;
    static constexpr int kLastListRank = 12;

    explicit RankingSkeleton(QWidget *parent = nullptr);
};
