#pragma once

#include "App/Model/SceneStorage.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class ActivationRefreshModifier;
class CurrentResourceRefresh;
class InspectorSplitView;
class LoadStateView;
class LoadableResourceBase;
class QLabel;
class QWidget;
class RefreshCommandModifier;
class ScreenHeader;
struct ListScreenContext;

// The frame every screen shares, built into the screen: its header under the screen's title
// with Refresh and the refresh status of the screen's resource, the load states over its content
// (beside the inspector column on a list screen; alone, or in the page's own body, on a
// dashboard or detail page), the refresh when the window becomes active again and the first
// load. The screen keeps it as a value member and states only what is its own: its content, its
// load state's empty view, its toolbar items, its texts.
class ScreenFrame
{
public:
    using LeadingText = std::function<std::optional<QString>()>;
    using Current = std::function<LoadableResourceBase *()>;
    using Action = std::function<QCoro::Task<>()>;

    // Titles the screen and its header; `name` names the screen ("<name>Screen" unless
    // `screenName` is given), the subtitle ("<name>Subtitle"), the inspector column
    // ("<name>InspectorColumn") and its key ("<name>.inspector").
    ScreenFrame(QWidget *screen, const QString &name, const QString &title, const QString &screenName = {});

    // Refresh, the refresh status after the screen's own `leading` text, the refresh on activation
    // (where the context gives the defaults) and the first load, all on `resource`.
    void bind(LoadableResourceBase *resource, const ListScreenContext &context, LeadingText leading);
    // The same for a page that writes its own subtitle (a detail page): Refresh, the refresh on
    // activation and the first load on `resource`, and no refresh status.
    void bindPage(LoadableResourceBase *resource, const ListScreenContext &context);
    // Refresh and the refresh on activation (where the context gives the defaults) running
    // `refresh`, for a page whose refresh spans more than one resource: the page feeds the
    // command its state (refresh()->setIsRefreshing) and writes its own subtitle.
    void bindRefresh(Action refresh, const ListScreenContext &context);
    // Refresh, the refresh status and the refresh on activation (where the context gives the
    // defaults) on the resource `current` gives when they run: for a screen whose store replaces
    // the resource it shows or moves on to another key, which calls rebind() after. `refresh`,
    // where given, runs in place of the resource's own refresh (an administrator's refresh).
    // The loads are the screen's: loadOnShow, or its own.
    void bindCurrent(Current current, const ListScreenContext &context, LeadingText leading = {},
                     Action refresh = {});
    // Refresh and the refresh on activation (where the context gives the defaults) on the resource
    // `current` gives when they run, for a list that writes its own subtitle and starts its own
    // loads: bindCurrent without the refresh status. `refresh`, where given, runs in place of the
    // resource's own refresh.
    void bindCommand(Current current, const ListScreenContext &context, Action refresh = {});
    // Follows the resource `current` gives now (after bindCurrent or bindCommand).
    void rebind();
    // Starts `load` on each show of the screen: a load that runs only while the screen may
    // load (the admin gate) and does nothing once its data is there.
    void loadOnShow(Action load);
    // Starts `load` on the first show only: a first load other than the bound resource's.
    void loadOnFirstShow(Action load);
    // The header over the load states.
    void place(LoadStateView *loadState);
    // The header over the load states beside the inspector column, whose visibility the window's
    // `scene` keeps (none: not kept); the header gets the column's toggle.
    void placeWithInspector(LoadStateView *loadState, std::optional<SceneStorage> scene);
    // The same for a list whose `content` holds its load state together with what stays beside
    // it (banners, a status bar), with `filters` (none: nothing) across the screen's width
    // between the header and the split.
    void placeWithInspector(QWidget *content, LoadStateView *loadState, std::optional<SceneStorage> scene,
                            QWidget *filters = nullptr);
    // The header over a page's `body`: a dashboard's or detail page's content, a gate, or a
    // body that holds `loadState` (kept for loadState()).
    void placePage(QWidget *body, LoadStateView *loadState = nullptr);
    // A row across the screen's width below what was placed (a footer with a note), after any
    // of the place functions.
    void addFooter(QWidget *footer);
    // For a screen whose window carries its title (a session's workspace): the header shows no
    // title line, only its subtitle where one is set, and the toolbar.
    void hideTitle();
    // A control centred in the header's room between the title and the toolbar (a tab picker).
    void setPrincipal(QWidget *control);

    ScreenHeader *header() const { return m_header; }
    QLabel *subtitleLabel() const;
    LoadStateView *loadState() const { return m_loadState; }
    InspectorSplitView *splitView() const { return m_split; }
    // The screen's Refresh command, once bound.
    RefreshCommandModifier *refresh() const { return m_refresh; }
    // Refresh and the activation refresh following the current resource, once bindCurrent ran.
    CurrentResourceRefresh *currentRefresh() const { return m_current; }
    // The refresh on activation, once bound with the defaults; null without them.
    ActivationRefreshModifier *activation() const { return m_activation; }

private:
    void placeBelowHeader(QWidget *body);
    void bindCurrentResource(Current current, const ListScreenContext &context, Action refresh);

    QWidget *m_screen;
    QString m_name;
    ScreenHeader *m_header;
    LoadStateView *m_loadState = nullptr;
    InspectorSplitView *m_split = nullptr;
    RefreshCommandModifier *m_refresh = nullptr;
    ActivationRefreshModifier *m_activation = nullptr;
    CurrentResourceRefresh *m_current = nullptr;
    Current m_currentResource;
    LeadingText m_leading;
    bool m_followsStatus = false;
};
