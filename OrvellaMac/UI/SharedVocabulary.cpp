#include "SharedVocabulary.h"

QString SharedVocabulary::cost()
{
    return tr("Cost");
}

QString SharedVocabulary::tokens()
{
    return tr("Tokens");
}

QString SharedVocabulary::duration()
{
    return tr("Duration");
}

QString SharedVocabulary::status()
{
    return tr("Status");
}

QString SharedVocabulary::name()
{
    return tr("Name");
}

QString SharedVocabulary::noData()
{
    return tr("No Data");
}

QString SharedVocabulary::cancel()
{
    return tr("Cancel");
}

QString SharedVocabulary::translate(const char *source)
{
    return QCoreApplication::translate(context, source);
}
