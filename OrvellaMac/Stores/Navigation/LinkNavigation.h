#pragma once

#include "DeepLinkDestination.h"

#include <optional>

// What a received link needs from the application's navigation: whether the window is ready,
// opening a destination, and the one destination that waits until the window is ready. The
// navigation implements it (RouterLinkNavigation), so links never reach into routing.
class LinkNavigation
{
public:
    virtual ~LinkNavigation() = default;

    virtual bool isReady() const = 0;
    virtual void open(const DeepLinkDestination &destination) = 0;
    virtual std::optional<DeepLinkDestination> pendingDestination() const = 0;
    virtual void setPendingDestination(const std::optional<DeepLinkDestination> &destination) = 0;
};
