#pragma once

#include "PublicProfileView.h"

#include <QWidget>

// The placeholder of a public profile while it loads, in the sheet's or the inspector's layout:
// the header (sheet only), a row of statistics and two sections, which the load-state view
// draws redacted. Owned by the profile view's load-state view.
class PublicProfileSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit PublicProfileSkeleton(PublicProfileView::Layout layout, QWidget *parent = nullptr);

    // Four statistics in the sheet, two in the narrow inspector.
    static int statisticCount(PublicProfileView::Layout layout);
};
