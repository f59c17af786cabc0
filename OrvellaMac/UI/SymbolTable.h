#pragma once

#include <QString>
#include <QStringList>

// Where each symbol name's icon lives in the bundled icon set.
namespace SymbolTable {

// The icon's resource path (":/symbols/….svg"); empty for a name the set does not cover.
// "<name>.fill" is the filled weight of "<name>".
QString resourcePath(const QString &symbol);
// Every name of the table (filled weights aside), sorted.
QStringList names();

} // namespace SymbolTable
