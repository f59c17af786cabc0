/*
 * Adapts the main router and a navigator factory to LinkNavigation. Pending destinations are read
 * from and written to the router, and readiness comes from the supplied callback. Each open asks
 * the factory for a new navigator rather than keeping one.
 */
#include "RouterLinkNavigation.h"

#include "MacRouter.h"

RouterLinkNavigation::RouterLinkNavigation(MacRouter &router, NavigatorFactory navigator, std::function<bool()> isReady)
    : m_router(router), m_navigator(std::move(navigator)), m_isReady(std::move(isReady))
{
}

bool RouterLinkNavigation::isReady() const
{
    return m_isReady();
}

void RouterLinkNavigation::open(const DeepLinkDestination &destination)
{
    m_navigator().open(destination);
}

std::optional<DeepLinkDestination> RouterLinkNavigation::pendingDestination() const
{
    return m_router.pendingDestination();
}

void RouterLinkNavigation::setPendingDestination(const std::optional<DeepLinkDestination> &destination)
{
    m_router.setPendingDestination(destination);
}
