/*
 * Looks each text up in a set and returns the stored equal copy, storing new ones.
 */
#include "SharedTexts.h"

QString SharedTexts::shared(const QString &text)
{
    if (text.isEmpty())
        return text;
    const auto known = m_texts.constFind(text);
    if (known != m_texts.cend())
        return *known;
    m_texts.insert(text);
    return text;
}
