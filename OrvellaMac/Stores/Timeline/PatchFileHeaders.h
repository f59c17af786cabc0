#pragma once

#include <QString>

#include <optional>

// The one-line detail of a patch-style tool input: the paths of its "*** Update File: ",
// "*** Add File: " and "*** Delete File: " header lines joined with ", " in their order, cut
// to 120 characters. Text without a header line gives its first non-blank line instead, and
// empty or blank text gives none.
std::optional<QString> parsePatchFileHeaders(QStringView patch);
