/*
 * Holds the template's non-generic helpers: a whole-table dataChanged, and header lookup with a
 * shared-vocabulary fallback.
 */
#include "VectorTableModel.h"

#include "SharedVocabulary.h"

void VectorTableModelBase::itemsChanged(const QList<int> &roles)
{
    // An empty model emits nothing, since its corner indexes would be invalid.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), roles);
}

QString VectorTableModelBase::headerText(const char *context, const char *header)
{
    const QString own = QCoreApplication::translate(context, header);
    return own == QString::fromUtf8(header) ? SharedVocabulary::translate(header) : own;
}
