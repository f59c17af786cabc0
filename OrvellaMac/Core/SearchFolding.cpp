#include "SearchFolding.h"

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool hasAsciiCapital(QStringView text)
{
    for (QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            return true;
    }
    return false;
}

} // namespace

QString foldedForSearch(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

bool containsFolded(QStringView text, QStringView foldedQuery)
{
    if (foldedQuery.isEmpty())
        return true;
    // ASCII text folds to its lower case, which holds no other characters: it is searched as it
    // is, without the copy and the decomposition (searching thousands of texts per keystroke).
    if (isAscii(text)) {
        if (!isAscii(foldedQuery) || hasAsciiCapital(foldedQuery))
            return false;
        return text.contains(foldedQuery, Qt::CaseInsensitive);
    }
    return foldedForSearch(text).contains(foldedQuery);
}
