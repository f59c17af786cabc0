#pragma once

#include "Stores/Navigation/LinkNavigation.h"
#include "MacNavigator.h"

#include <functional>

class MacRouter;

// Received links' navigation over the main router: a destination waits on the router and opens
// through a navigator made when it is needed. The link handler owns it.
class RouterLinkNavigation : public LinkNavigation
{
public:
    using NavigatorFactory = std::function<MacNavigator()>;

    RouterLinkNavigation(MacRouter &router, NavigatorFactory navigator, std::function<bool()> isReady);

    bool isReady() const override;
    void open(const DeepLinkDestination &destination) override;
    std::optional<DeepLinkDestination> pendingDestination() const override;
    void setPendingDestination(const std::optional<DeepLinkDestination> &destination) override;

private:
    MacRouter &m_router;
    NavigatorFactory m_navigator;
    std::function<bool()> m_isReady;
};
