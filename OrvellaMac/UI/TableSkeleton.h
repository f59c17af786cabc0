#pragma once

#include <QStringList>
#include <QWidget>

// What each placeholder row of a TableSkeleton shows, in the shape of the table's real rows.
struct TableSkeletonRow
{
    QString symbol;        // the leading mark, drawn in the text colour; empty: a dot
    QStringList leading;   // texts before the gap
    int firstWidth = 0;    // the width of the first leading text; 0: its own
    QStringList trailing;  // texts after the gap
};

// A table's loading placeholder: rows of one shape divided by lines, drawn redacted by the
// load-state view that owns it. A screen's skeleton states only its row.
class TableSkeleton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowCount = 14;

    explicit TableSkeleton(const TableSkeletonRow &row, QWidget *parent = nullptr);
};
