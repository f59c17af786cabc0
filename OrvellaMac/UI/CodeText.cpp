#include "UI/CodeText.h"

qsizetype codeLineCount(const QString &code)
{
    // Every line feed ends a line whether or not a carriage return comes before it.
    return code.count(QLatin1Char('\n')) + 1;
}
