#include "PatchFileHeaders.h"

#include "TimelineText.h"

#include <QTextBoundaryFinder>

namespace {

// The path after a header prefix at the very start of the line; none for any other line. The
// prefix must end on a character boundary: a combining mark on its last space spoils it.
std::optional<QString> headerPath(const QString &line)
{
    static constexpr QLatin1StringView prefixes[]{
        QLatin1StringView("*** Update File: "),
        QLatin1StringView("*** Add File: "),
        QLatin1StringView("*** Delete File: "),
    };
    for (QLatin1StringView prefix : prefixes) {
        if (!line.startsWith(prefix))
            continue;
        if (line.size() > prefix.size()) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
            finder.setPosition(prefix.size());
            if (!finder.isAtBoundary())
                return std::nullopt;
        }
        return line.mid(prefix.size());
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> parsePatchFileHeaders(QStringView patch)
{
    QStringList paths;
    bool anyHeader = false;
    for (const QString &line : stringSplitOnNewlines(patch)) {
        if (std::optional<QString> path = headerPath(line)) {
            paths.append(*path);
            anyHeader = true;
        }
    }
    if (anyHeader)
        return firstLinePreview(paths.join(QStringLiteral(", ")), previewLimit);
    QString preview = firstLinePreview(patch, previewLimit);
    if (preview.isEmpty())
        return std::nullopt;
    return preview;
}
