#pragma once

#include <QColor>
#include <QString>

// The prompt text as rich text in which every match of the keyword is marked; the text itself
// is escaped, so nothing of it is read as markup.
QString keywordHighlightedText(const QString &text, const QString &keyword, const QColor &tint);
