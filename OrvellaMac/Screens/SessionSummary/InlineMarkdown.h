#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A small Markdown reader for text that comes from the service: only inline syntax becomes
// markup (emphasis and strong emphasis with * or _, `code`, [links](address)), and everything
// else (headings, lists, quotes, blank lines, spacing) stays exactly as typed. The markup is
// built over HTML-escaped text, so the service's text can never inject markup of its own.
//
// Only http and https links become anchors; a link of any other scheme keeps its label as
// plain text. Unbalanced emphasis marks are kept as literal characters; an unclosed code span or
// link address is a syntax error, and then the caller shows the whole text plain.
namespace InlineMarkdown {

// Rich text for a QLabel (white space preserved), or none when the text does not parse. Links
// are drawn in `linkColor` when it is valid.
std::optional<QString> toHtml(const QString &markdown, const QColor &linkColor = QColor());

} // namespace InlineMarkdown
