#pragma once

#include "UI/ContentUnavailableView.h"

// What the Timeline tab's table shows when no row is shown of loaded events: why, and the one
// action that may show some. Its table region owns it; the view makes a new one each time the
// reason may have changed.
class TimelineNothingVisibleView : public ContentUnavailableView
{
    Q_OBJECT

public:
    enum class Reason {
        // Part of the timeline is still to load: more events may match.
        MoreToLoad,
        // A search found nothing in every loaded event.
        NoResults,
        // The categories turned on hide every event.
        CategoriesOff,
    };

    // `search` is what the user typed: a blank one (spaces, tabs) searches nothing.
    static Reason reasonFor(bool moreToLoad, const QString &search);

    // `loadingMore` turns the Load More button off while a page is on its way.
    TimelineNothingVisibleView(Reason reason, const QString &search, bool loadingMore, QWidget *parent = nullptr);

Q_SIGNALS:
    void loadMoreRequested();
    void showAllCategoriesRequested();

private:
    static QString titleFor(Reason reason, const QString &search);
    static QString symbolFor(Reason reason);
    static std::optional<QString> descriptionFor(Reason reason);
};
