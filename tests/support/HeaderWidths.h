#pragma once

#include <QHeaderView>

// The width of a header's shown sections together: equal to the viewport's width when the
// columns fill a table without an empty band and without scrolling sideways.
inline int shownSectionsWidth(const QHeaderView *header)
{
    int total = 0;
    for (int column = 0; column < header->count(); ++column)
        total += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
    return total;
}
