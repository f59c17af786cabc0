#include "DashboardLoadState.h"

#include "Layouts.h"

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
    // The old page may be inside one of its own handlers.
    if (m_page)
        m_page->deleteLater();
    m_page = m_build();
    if (!m_page)
        return;
    m_host->layout()->addWidget(m_page);
    // A layout shows a widget added to a visible parent only from a queued call; until then the
    // new page would be missing from a rendering or a test taken in the same turn.
    m_page->show();
}

#include "moc_DashboardLoadState.cpp"
