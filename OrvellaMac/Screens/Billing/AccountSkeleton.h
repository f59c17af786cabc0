#pragma once

#include "UI/DashboardScroll.h"

// The account page's loading placeholder: a placeholder hero and a row of three placeholder
// cards, for the load state view to show redacted while the profile loads. The account screen
// hands it to its load state view, which owns it.
class AccountSkeleton : public DashboardScroll
{
    Q_OBJECT

public:
    static constexpr int cardHeight = 150;
    static constexpr int avatarSize = 88;

    explicit AccountSkeleton(QWidget *parent = nullptr);
};
