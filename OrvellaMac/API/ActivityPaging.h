#pragma once

#include <QtGlobal>

#include <optional>

// How the lists behind the command, session, timeline, project, prompt, AI history and
// ranking queries are paged: their page sizes, the cursor of the first page and the cursor
// that follows a page. Loaders build the pagination input objects from these. Cursors are
// 64-bit here; a loader narrows one to 32 bits (and fails on overflow) when it builds the
// input object, since GraphQL Int variables are 32-bit.
namespace OrvellaAPI::ActivityPaging {

// Offset paging (OffsetPagination: limit, offset).
inline constexpr qint32 firstOffset = 0;
inline constexpr qint32 sessionsPageSize = 50;  // the session list and a project's sessions
inline constexpr qint32 timelinePageSize = 100; // the events of one session
inline constexpr qint32 projectsPageSize = 50;
inline constexpr qint32 promptsPageSize = 30;
inline constexpr qint32 rankingPageSize = 20;   // every user and team board shows its first page only

// Keyset paging (InputPagination: lastId, limit).
inline constexpr qint32 firstLastId = 0;
inline constexpr qint32 commandsPageSize = 100;     // the command history
inline constexpr qint32 menuBarCommandsLimit = 10;  // the menu bar's recent commands, first page only
inline constexpr qint32 recentSessionsLimit = 5;    // dashboard and menu bar, first page only
inline constexpr qint32 projectSessionsLimit = 1;   // a project's detail asks for one session
inline constexpr qint32 aiQueryHistoryPageSize = 50;

// The variables the global board is always fetched with.
struct GlobalBoardLimits
{
    qint32 days = 30;
    qint32 commandsLimit = 8;
    qint32 modelsLimit = 5;
    qint32 wordsLimit = 120;
};
inline constexpr GlobalBoardLimits globalBoardLimits{};

// The offset of the page after one that started at `offset` and brought `received` items of
// `totalCount`: none when the page was empty or the list is complete.
std::optional<qint64> nextOffset(qint64 offset, qint64 received, qint64 totalCount);

// The lastId of the page after one asked for with `lastId` and `limit` that brought
// `received` items, the last of which has the id `lastItemId`: that id when the page was
// full, none when it was shorter. A full page whose last id equals the cursor it was asked
// for also ends the list, since asking again would bring the same page forever.
std::optional<qint64> nextLastId(qint64 lastId, qint64 limit, qint64 received, qint64 lastItemId);

} // namespace OrvellaAPI::ActivityPaging
