#include "SearchFolding.h"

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
    return foldedForSearch(text).contains(foldedQuery);
}
