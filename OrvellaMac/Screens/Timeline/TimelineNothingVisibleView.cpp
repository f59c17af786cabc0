/*
 * Builds the view shown when no row of loaded events is visible. reasonFor picks one of three
 * reasons from whether more pages remain and whether the search is blank. The constructor passes
 * that reason's title, symbol and optional description to ContentUnavailableView. It then adds at
 * most one button, whose click is passed on as a signal for the owner to act on.
 */
#include "TimelineNothingVisibleView.h"

#include <QPushButton>

namespace {

bool isBlankSearch(const QString &text)
{
    // Blank means only tabs and space separators, so an empty string is blank; a newline is not a
    // space separator and makes the search non-blank.
    for (QChar c : text) {
        if (c != QLatin1Char('\t') && c.category() != QChar::Separator_Space)
            return false;
    }
    return true;
}

} // namespace

TimelineNothingVisibleView::Reason TimelineNothingVisibleView::reasonFor(bool moreToLoad, const QString &search)
{
    // More to load comes first: events not loaded yet may match whatever the search is.
    if (moreToLoad)
        return Reason::MoreToLoad;
    // With nothing searched for, only the categories can be hiding the rows.
    return isBlankSearch(search) ? Reason::CategoriesOff : Reason::NoResults;
}

TimelineNothingVisibleView::TimelineNothingVisibleView(Reason reason, const QString &search, bool loadingMore,
                                                       QWidget *parent)
    : ContentUnavailableView(titleFor(reason, search), symbolFor(reason), descriptionFor(reason), parent)
{
    setObjectName(QStringLiteral("timelineNothingVisible"));
    if (reason == Reason::MoreToLoad) {
        auto *loadMore = new QPushButton(tr("Load More"), this);
        loadMore->setObjectName(QStringLiteral("nothingVisibleLoadMore"));
        // The button stays visible but is disabled while a page loads.
        loadMore->setEnabled(!loadingMore);
        // A signal-to-signal connection: the view itself starts no load.
        connect(loadMore, &QPushButton::clicked, this, &TimelineNothingVisibleView::loadMoreRequested);
        addAction(loadMore);
    } else if (reason == Reason::CategoriesOff) {
        auto *showAll = new QPushButton(tr("Show All Categories"), this);
        showAll->setObjectName(QStringLiteral("showAllCategories"));
        connect(showAll, &QPushButton::clicked, this, &TimelineNothingVisibleView::showAllCategoriesRequested);
        addAction(showAll);
    }
}

QString TimelineNothingVisibleView::titleFor(Reason reason, const QString &search)
{
    switch (reason) {
    case Reason::MoreToLoad:
        return tr("No Matching Events Loaded Yet");
    case Reason::NoResults:
        // The search is shown as typed, untrimmed.
        return tr("No Results for “%1”").arg(search);
    case Reason::CategoriesOff:
        return tr("No Events in These Categories");
    }
    // Every enumerator returns above; the return below only satisfies compilers that warn about a
    // missing return.
    Q_UNREACHABLE();
    return {};
}

QString TimelineNothingVisibleView::symbolFor(Reason reason)
{
    // Only the no-results case gets the magnifying glass; both filtering cases share the other
    // symbol.
    return reason == Reason::NoResults ? QStringLiteral("magnifyingglass")
                                       : QStringLiteral("line.3.horizontal.decrease.circle");
}

std::optional<QString> TimelineNothingVisibleView::descriptionFor(Reason reason)
{
    switch (reason) {
    case Reason::MoreToLoad:
        return tr("Only part of the timeline is loaded. Load more events to keep looking.");
    case Reason::NoResults:
        return tr("Check the spelling or try a new search.");
    case Reason::CategoriesOff:
        // No description here: the Show All Categories button is the only guidance.
        return std::nullopt;
    }
    Q_UNREACHABLE();
    return std::nullopt;
}

#include "moc_TimelineNothingVisibleView.cpp"
