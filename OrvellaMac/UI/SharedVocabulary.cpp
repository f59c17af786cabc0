/*
 * Returns each shared word through tr() in the SharedVocabulary context, so every call yields the
 * text for the translation installed at that moment.
 */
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

QString SharedVocabulary::copy()
{
    return tr("Copy");
}

QString SharedVocabulary::copyCommand()
{
    return tr("Copy Command");
}

QString SharedVocabulary::copyLink()
{
    return tr("Copy Link");
}

QString SharedVocabulary::openInNewWindow()
{
    return tr("Open in New Window");
}

QString SharedVocabulary::done()
{
    return tr("Done");
}

QString SharedVocabulary::failed()
{
    return tr("Failed");
}

QString SharedVocabulary::unknown()
{
    return tr("Unknown");
}

QString SharedVocabulary::details()
{
    return tr("Details");
}

QString SharedVocabulary::description()
{
    return tr("Description");
}

// Unlike the fixed words, `source` may be any string. One with no translation in the context comes
// back unchanged.
QString SharedVocabulary::translate(const char *source)
{
    return QCoreApplication::translate(context, source);
}
