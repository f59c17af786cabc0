#pragma once

#include "Stores/Rankings/RankingData.h"

#include <QWidget>

// The service-wide board: the most used commands, the top models and the two coding agents
// over the board's UTC days (each series with its total and a bar of its daily values), and
// the most frequent words of what developers ask, sized by how often they occur.
class GlobalBoardView : public QWidget
{
    Q_OBJECT

public:
    explicit GlobalBoardView(const GlobalBoard &board, QWidget *parent = nullptr);
};
