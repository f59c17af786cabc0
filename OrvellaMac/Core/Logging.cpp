/*
 * Keeps user data out of log lines. A process-wide switch, read once from the environment, decides
 * whether private values appear, URLs are cut down to scheme and host, and long texts are capped
 * by their UTF-8 size.
 */
#include "Logging.h"

#include <QUrl>

namespace Log {
namespace {
bool &privateSwitch()
{
    // Read on the first call only; later changes go through setShowsPrivateData.
    static bool show = qEnvironmentVariableIntValue("ORVELLA_LOG_PRIVATE") == 1;
    return show;
}
} // namespace

bool showsPrivateData()
{
    return privateSwitch();
}

void setShowsPrivateData(bool show)
{
    privateSwitch() = show;
}

QString priv(const QString &value)
{
    return showsPrivateData() ? value : QStringLiteral("<private>");
}

QString url(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return QStringLiteral("<invalid URL>");
    if (url.host().isEmpty())
        return url.scheme() + QLatin1Char(':');
    // Path, query, port and user info are all dropped.
    return url.scheme() + QStringLiteral("://") + url.host();
}

QString capped(const QString &text, qsizetype maxBytes)
{
    // One UTF-16 unit never needs more than three UTF-8 bytes, so a text within a third of the cap
    // needs no counting.
    if (text.size() * 3 <= maxBytes)
        return text;
    qsizetype bytes = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        qsizetype width = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        // A surrogate pair is one four-byte character: the high half counts all four bytes and the
        // low half none.
        if (QChar::isHighSurrogate(c))
            width = 4;
        else if (QChar::isLowSurrogate(c))
            width = 0;
        if (bytes + width > maxBytes)
            break;
        bytes += width;
    }
    if (i == text.size())
        return text;
    if (i > 0 && QChar::isHighSurrogate(text.at(i - 1).unicode()))
        --i;
    return text.left(i) + QStringLiteral("…");
}

} // namespace Log
