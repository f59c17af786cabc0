#pragma once

#include "LoadStateView.h"

#include <QPointer>

#include <functional>

// A dashboard's load state whose page is built anew from the shown resource each time that
// resource's state changes. The screen owns it, gives it the builder and binds the resource it
// shows (again when a keyed store moves on to another key); the screen's frame, or the view
// holding it, places it.
class DashboardLoadState : public LoadStateView
{
    Q_OBJECT

public:
    // Builds the page for the bound resource's value; null while it holds none.
    using Build = std::function<QWidget *()>;

    // Without a skeleton the generic loading placeholder is shown while loading.
    DashboardLoadState(EmptyStatePreset empty, Build build, QWidget *skeleton = nullptr, QWidget *parent = nullptr);

    // Follows `resource`'s load state and rebuilds the page on each of its changes.
    void bind(LoadableResourceBase &resource);
    void rebuild();
    // The page built last; null while the resource holds no value.
    QWidget *page() const { return m_page; }

private:
    DashboardLoadState(EmptyStatePreset empty, Build build, QWidget *skeleton, QWidget *host, QWidget *parent);

    Build m_build;
    QWidget *m_host;
    QPointer<QWidget> m_page;
};
