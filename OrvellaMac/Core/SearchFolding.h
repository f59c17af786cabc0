#pragma once

#include <QString>

// Case- and diacritic-insensitive text search: both sides are folded the same way (canonical
// decomposition, non-spacing marks dropped, case folded), so "CAFÉ" finds "cafe".

// The folded form of a text.
QString foldedForSearch(QStringView text);
// Whether the text contains the query once both are folded; an empty query is contained in
// every text. Pass a query folded once with foldedForSearch when testing many texts.
bool containsFolded(QStringView text, QStringView foldedQuery);
