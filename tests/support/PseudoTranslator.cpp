#include "PseudoTranslator.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString key(const QString &context, const QString &source)
{
    return context + QChar(0x1F) + source;
}

} // namespace

bool PseudoTranslator::loadCatalogue(const QString &tsPath)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            m_known.insert(key(context, xml.readElementText()));
    }
    m_restricted = !xml.hasError() && !m_known.isEmpty();
    return m_restricted;
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!sourceText || !*sourceText)
        return {};
    const QString source = QString::fromUtf8(sourceText);
    if (m_restricted && !m_known.contains(key(QString::fromUtf8(context), source)))
        return {};
    return open + source + close;
}
