/*
 * Keeps one row per settings pane, indexed by the enum's integer value, and answers each pane's
 * raw name, translated title and symbol from that row.
 */
#include "SettingsPane.h"

#include <QCoreApplication>

#include <array>

namespace {

struct PaneRow
{
    const char *raw;
    const char *title;
    const char *symbol;
};

// Rows must stay in the enum's declaration order and count, seven, because every lookup indexes by
// the pane's value. Titles are only marked for translation here and are translated when read.
constexpr std::array<PaneRow, 7> paneRows{{
    {"general", QT_TRANSLATE_NOOP("SettingsPane", "General"), "gearshape"},
    {"account", QT_TRANSLATE_NOOP("SettingsPane", "Account"), "person.crop.circle"},
    {"preferences", QT_TRANSLATE_NOOP("SettingsPane", "Preferences"), "slider.horizontal.3"},
    {"notifications", QT_TRANSLATE_NOOP("SettingsPane", "Notifications"), "bell"},
    {"integrations", QT_TRANSLATE_NOOP("SettingsPane", "Integrations"), "link"},
    {"thisMac", QT_TRANSLATE_NOOP("SettingsPane", "This Computer"), "desktopcomputer"},
    {"advanced", QT_TRANSLATE_NOOP("SettingsPane", "Advanced"), "hammer"},
}};

} // namespace

namespace SettingsPanes {

QList<SettingsPane> all()
{
    QList<SettingsPane> panes;
    // Turning the index back into a pane relies on that same row order.
    for (size_t i = 0; i < paneRows.size(); ++i)
        panes.append(SettingsPane(i));
    return panes;
}

QList<SettingsPane> offeredPanes()
{
    QList<SettingsPane> panes = all();
    // advanced stays reachable through all and fromRawValue but is left out of the offered tabs.
    panes.removeAll(SettingsPane::advanced);
    return panes;
}

QString rawValue(SettingsPane pane) { return QString::fromLatin1(paneRows[size_t(pane)].raw); }

std::optional<SettingsPane> fromRawValue(const QString &raw)
{
    for (size_t i = 0; i < paneRows.size(); ++i) {
        // The comparison is exact and case-sensitive; an unknown name gives nullopt.
        if (raw == QLatin1String(paneRows[i].raw))
            return SettingsPane(i);
    }
    return std::nullopt;
}

QString title(SettingsPane pane)
{
    return QCoreApplication::translate("SettingsPane", paneRows[size_t(pane)].title);
}

QString symbol(SettingsPane pane) { return QString::fromLatin1(paneRows[size_t(pane)].symbol); }

} // namespace SettingsPanes
