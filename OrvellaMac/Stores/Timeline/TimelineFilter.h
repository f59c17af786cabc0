#pragma once

#include "TimelineCategory.h"
#include "TimelineTurn.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stop_token>
#include <vector>

class TimelineSearchTexts;

// What the timeline shows of its turns: the category filter, the per-category counts of the
// chips, and the search over what the categories let through. Pure functions.
namespace TimelineFilter {

// A turn as shown: the turn unchanged, the items that pass, whether its prompt row shows, and
// the turn's place among the turns it was filtered from. The turn's entries are shared with the
// store's turn, and so are the items when all of them pass.
struct VisibleTurn
{
    TimelineTurn turn;
    TimelineTurnItems items;
    bool showPrompt = false;
    std::size_t index = 0;

    bool operator==(const VisibleTurn &) const = default;
};

using CategoryCounts = std::map<TimelineCategory, qint64>;
// One turn's counts, indexed by category: what a derivation keeps of each turn to add them up.
using TurnCategoryCounts = std::array<std::uint32_t, allTimelineCategories.size()>;

// A stream event (sse or websocket) that is not "response.completed", did not fail and has no
// error text: never shown and never counted.
bool isQuietStreamEvent(const TimelineEvent &event);

// The turn's items that pass the enabled categories (a failed call also passes with errors
// on); none when nothing of the turn shows.
std::optional<VisibleTurn> visibleTurn(const TimelineTurn &turn, const TimelineCategorySet &enabled);
// The visible turns among turns[from] and the ones after it (all of them by default): what
// changes of the visible turns when only the turns from `from` on changed. Gives nothing once
// `stop` is requested.
std::vector<VisibleTurn> visibleTurns(const std::vector<TimelineTurn> &turns, const TimelineCategorySet &enabled,
                                      std::size_t from = 0, std::stop_token stop = {});
// Counts over all turns whatever is enabled: prompts, system messages, and every item that is
// not a quiet stream event under its category. Categories with nothing have no entry.
CategoryCounts categoryCounts(const std::vector<TimelineTurn> &turns);
// Adds one turn's counts to `counts`.
void addCategoryCounts(const TimelineTurn &turn, CategoryCounts &counts);
// One turn's counts, as categoryCounts counts them.
TurnCategoryCounts turnCategoryCounts(const TimelineTurn &turn);

// Narrows the visible turns to the search text (trimmed; empty keeps everything): a turn whose
// prompt or system message matches stays whole, otherwise only its matching items stay.
std::vector<VisibleTurn> applySearch(const std::vector<VisibleTurn> &turns, const QString &text,
                                     const QLocale &locale = QLocale());
// applySearch(visibleTurns(turns, enabled), text, locale) in one pass: only the turns that stay
// are copied, so a search over thousands of turns costs little more than matching them.
std::vector<VisibleTurn> visibleMatchingTurns(const std::vector<TimelineTurn> &turns, const TimelineCategorySet &enabled,
                                              const QString &text, const QLocale &locale = QLocale());
// The same over `texts`; gives nothing once `stop` is requested (a newer search superseded it).
std::vector<VisibleTurn> visibleMatchingTurns(const std::vector<TimelineTurn> &turns, const TimelineCategorySet &enabled,
                                              const QString &text, TimelineSearchTexts &texts,
                                              std::stop_token stop = {});
} // namespace TimelineFilter
