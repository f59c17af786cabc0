#pragma once

#include <QString>

// The number of lines of a code text, at least 1: one more than its line breaks, where a
// carriage return and line feed pair is one break, like a lone line feed.
qsizetype codeLineCount(const QString &code);
