// An AI summary's inline Markdown. Whatever the text, the markup is ours: every tag in the result
// is one the reader writes, and an anchor only ever points at a web address. The input's own
// words ("<script>", "javascript:") may well appear, escaped, as text.
#include "Screens/SessionSummary/InlineMarkdown.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// What follows an anchor's address: the end of the tag, or the link colour and then its end.
bool anchorEndsCleanly(QStringView rest)
{
    const qsizetype quote = rest.indexOf(QLatin1Char('"'));
    if (quote < 0)
        return false;
    const QStringView after = rest.mid(quote + 1);
    return after.startsWith(QLatin1Char('>')) || after.startsWith(QLatin1String(" style=\"color: "));
}

// The length of the web anchor's opening that `rest` starts with, or 0.
qsizetype webAnchorOpening(QStringView rest)
{
    for (const QLatin1String opening : {QLatin1String("<a href=\"http://"), QLatin1String("<a href=\"https://")}) {
        if (rest.startsWith(opening))
            return opening.size();
    }
    return 0;
}

bool onlyOwnMarkup(const QString &html)
{
    static const QStringList ownTags = {QStringLiteral("<div style=\"white-space: pre-wrap\">"),
                                        QStringLiteral("</div>"), QStringLiteral("<b>"), QStringLiteral("</b>"),
                                        QStringLiteral("<i>"), QStringLiteral("</i>"), QStringLiteral("<code>"),
                                        QStringLiteral("</code>"), QStringLiteral("</a>")};
    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        const QStringView rest = QStringView(html).mid(at);
        if (const qsizetype opening = webAnchorOpening(rest)) {
            if (!anchorEndsCleanly(rest.mid(opening)))
                return false;
        } else if (std::none_of(ownTags.cbegin(), ownTags.cend(),
                                [rest](const QString &tag) { return rest.startsWith(tag); })) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QString> html = InlineMarkdown::toHtml(text);
    if (html && !onlyOwnMarkup(*html))
        std::abort();
    return 0;
}
