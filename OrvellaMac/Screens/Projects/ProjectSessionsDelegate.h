#pragma once

#include "UI/CellBackgroundDelegate.h"

// The sessions column of the projects table: the count, then a bar whose length is the
// project's share of the largest count among the loaded projects.
class ProjectSessionsDelegate : public CellBackgroundDelegate
{
    Q_OBJECT

public:
    using CellBackgroundDelegate::CellBackgroundDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
