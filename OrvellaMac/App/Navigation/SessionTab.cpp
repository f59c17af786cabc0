/*
 * Converts session tabs to and from their stored names. Unknown names decode to nullopt.
 */
#include "SessionTab.h"

namespace SessionTabs {

QString rawValue(SessionTab tab)
{
    return tab == SessionTab::summary ? QStringLiteral("summary") : QStringLiteral("timeline");
}

std::optional<SessionTab> fromRawValue(const QString &raw)
{
    for (SessionTab tab : all) {
        if (rawValue(tab) == raw)
            return tab;
    }
    return std::nullopt;
}

} // namespace SessionTabs
