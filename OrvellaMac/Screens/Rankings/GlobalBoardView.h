#pragma once

#include "Stores/Rankings/RankingData.h"

#include <QWidget>

// The service-wide board: the most used commands, the top models and the two coding agents
// over the board's UTC days (a card each: the series stacked per day in a daily chart, then
// every series' total), and the most frequent words of what developers ask, sized by how often
// they occur.
class GlobalBoardView : public QWidget
{
    Q_OBJECT

public:
    explicit GlobalBoardView(const GlobalBoard &board, QWidget *parent = nullptr);
};
