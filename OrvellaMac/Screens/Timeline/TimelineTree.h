#pragma once

#include <QTreeView>

#include <vector>

// The Timeline tab's tree of turns and their entries, owned by its table region. Its delegate's
// size hints carry only the row heights, so a column resized to its contents (a double click on
// the header's divider) is measured here, over the rows on screen.
class TimelineTree : public QTreeView
{
    Q_OBJECT

public:
    explicit TimelineTree(QWidget *parent = nullptr);

    // Repaints the rows from column `logical` on, in the viewport's reading direction.
    void repaintFrom(int logical);
    // Expands the turns with one layout of the rows after them, not one for each turn.
    void expandTogether(const std::vector<QModelIndex> &turns);

    int sizeHintForColumn(int column) const override;
};
