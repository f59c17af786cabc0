#pragma once

#include <QStyledItemDelegate>

// The sessions column of the projects table: the count, then a bar whose length is the
// project's share of the largest count among the loaded projects.
class ProjectSessionsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
