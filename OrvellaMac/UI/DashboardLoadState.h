#pragma once

#include "LoadStateView.h"

#include <QPointer>

#include <functional>

// A dashboard's load state whose page is built anew from the shown resource each time that
// resource's state changes. The screen owns it, gives it the builder and binds the resource it
// shows (again when a keyed store moves on to another key).
class DashboardLoadState : public LoadStateView
{
    Q_OBJECT

public:
    // Builds the page for the bound resource's value; null while it holds none.
    using Build = std::function<QWidget *()>;

    DashboardLoadState(EmptyStatePreset empty, Build build, QWidget *parent = nullptr);

    // Follows `resource`'s load state and rebuilds the page on each of its changes.
    void bind(LoadableResourceBase &resource);
    void rebuild();

private:
    DashboardLoadState(EmptyStatePreset empty, Build build, QWidget *host, QWidget *parent);

    Build m_build;
    QWidget *m_host;
    QPointer<QWidget> m_page;
};
