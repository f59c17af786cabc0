/*
 * A load-state view whose content page is rebuilt by a builder each time the bound resource's
 * state changes, inside a host widget handed to the base class as its content.
 */
#include "DashboardLoadState.h"

#include "Layouts.h"
#include "PageSwap.h"

#include "Stores/LoadableResourceBase.h"

#include <QVBoxLayout>

DashboardLoadState::DashboardLoadState(EmptyStatePreset empty, Build build, QWidget *skeleton, QWidget *parent)
    : DashboardLoadState(std::move(empty), std::move(build), skeleton, new QWidget, parent)
{
}

DashboardLoadState::DashboardLoadState(EmptyStatePreset empty, Build build, QWidget *skeleton, QWidget *host,
                                       QWidget *parent)
    : LoadStateView(std::move(empty), host, skeleton, parent), m_build(std::move(build)), m_host(host)
{
    // rebuild reaches the page's place through the host's layout, so the host needs one from the
    // start.
    Layouts::column(m_host);
}

void DashboardLoadState::bind(LoadableResourceBase &resource)
{
    // Binding drops every connection from the earlier resource to this view, this one's too.
    setResource(&resource);
    connect(&resource, &LoadableResourceBase::stateChanged, this, &DashboardLoadState::rebuild);
    rebuild();
}

void DashboardLoadState::rebuild()
{
    // The previous page is passed in so the swap can take its place in the host's layout.
    PageSwap::replace(m_page, m_host->layout(), m_build);
}

#include "moc_DashboardLoadState.cpp"
