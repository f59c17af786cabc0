#pragma once

#include <QString>

// A tooltip that shows service or user text exactly as written: Qt reads tooltip text that
// looks like markup as rich text, so the text is escaped inside an explicit rich-text block.
inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
