/*
 * Builds, from a .ts catalogue, the set of context and source pairs that translate wraps, plus a
 * lookup from displayed text back to the contexts holding it. loadCatalogue feeds each source to
 * addSource, which files plain sources in a multi-hash and turns sources with placeholders into
 * anchored regular expressions that contextsOf tries one by one.
 */
#include "PseudoTranslator.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString key(const QString &context, const QString &source)
{
    // A control character joins the two parts, so context "ab" with source "c" and context "a"
    // with source "bc" give different keys.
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
            addSource(context, xml.readElementText());
    }
    // Restriction holds only after a clean parse that found at least one source; otherwise
    // translate wraps every text.
    m_restricted = !xml.hasError() && !m_known.isEmpty();
    return m_restricted;
}

void PseudoTranslator::addSource(const QString &context, const QString &source)
{
    m_known.insert(key(context, source));
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    // Ampersands are dropped so that "&Save" matches a shown "Save".
    const QString plain = QString(source).remove(QLatin1Char('&'));
    if (!plain.contains(placeholder)) {
        m_contexts.insert(plain, context);
        return;
    }
    // Escaped piece by piece: escaping the whole would escape the placeholders' % too.
    QStringList pieces = plain.split(placeholder);
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    // E.g. "Saved %1 of %n" becomes pieces "Saved ", " of ", "" and the pattern ^Saved .+ of .+$,
    // which reads "Saved 3 of 7".
    const QString pattern = QStringLiteral("^") + pieces.join(QStringLiteral(".+")) + QStringLiteral("$");
    m_patterns.emplace_back(QRegularExpression(pattern), context);
}

QStringList PseudoTranslator::contextsOf(const QString &shown) const
{
    const QString text = QString(shown).remove(QLatin1Char('&'));
    // Both the text as shown and its trimmed form are looked up, and duplicates are removed below.
    QStringList contexts = m_contexts.values(text) + m_contexts.values(text.trimmed());
    for (const auto &[pattern, context] : m_patterns) {
        if (pattern.match(text).hasMatch() || pattern.match(text.trimmed()).hasMatch())
            contexts.append(context);
    }
    contexts.removeDuplicates();
    return contexts;
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!sourceText || !*sourceText)
        return {};
    const QString source = QString::fromUtf8(sourceText);
    // With a catalogue, a source looked up under another context stays bare.
    if (m_restricted && !m_known.contains(key(QString::fromUtf8(context), source)))
        return {};
    return open + source + close;
}
