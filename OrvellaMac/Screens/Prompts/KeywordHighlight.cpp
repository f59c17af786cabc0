/*
 * Turns prompt text into escaped HTML in which each keyword range is wrapped in a span tinted with
 * the given colour, keeping line breaks and runs of spaces.
 */
#include "KeywordHighlight.h"

#include "Stores/Prompts/PromptsText.h"

namespace {

// Escapes markup characters first, then turns each newline into <br> so line breaks survive in
// rich text.
QString escaped(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

} // namespace

QString keywordHighlightedText(const QString &text, const QString &keyword, const QColor &tint)
{
    // The background is the tint at alpha 36 of 255 and the text is the tint itself. A tint of
    // (255,180,0) gives rgba(255,180,0,36) and #ffb400.
    const QString open = QStringLiteral("<span style=\"background-color:rgba(%1,%2,%3,36); color:%4\">")
                             .arg(tint.red())
                             .arg(tint.green())
                             .arg(tint.blue())
                             .arg(tint.name(QColor::HexRgb));
    QString html = QStringLiteral("<p style=\"white-space:pre-wrap\">");
    qsizetype cursor = 0;
    // Text between the cursor and each range start is emitted plain, so the ranges must come in
    // ascending order without overlap.
    for (const PromptsText::Range &range : PromptsText::keywordRanges(text, keyword)) {
        html += escaped(text.mid(cursor, range.start - cursor));
        html += open + escaped(text.mid(range.start, range.length)) + QStringLiteral("</span>");
        cursor = range.start + range.length;
    }
    // This emits what follows the last match, or the whole text when nothing matched.
    html += escaped(text.mid(cursor)) + QStringLiteral("</p>");
    return html;
}
