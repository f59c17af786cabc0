/*
 * Word capitalisation for texts the service sends; humanizedIdentifier turns underscores into
 * spaces, then capitalises.
 */
#include "IdentifierText.h"

QString capitalizedWords(const QString &text)
{
    QString result = text.toLower();
    bool atWordStart = true;
    // A word starts after any whitespace character, e.g. "hELLO wORLD" becomes "Hello World".
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result[i].isSpace()) {
            atWordStart = true;
        } else if (atWordStart) {
            result[i] = result[i].toUpper();
            atWordStart = false;
        }
    }
    return result;
}

QString humanizedIdentifier(const QString &identifier)
{
    QString spaced = identifier;
    spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
    return capitalizedWords(spaced);
}
