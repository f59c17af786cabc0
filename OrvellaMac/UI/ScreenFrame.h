#pragma once

#include "App/Model/SceneStorage.h"
#include "ScreenSource.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class ActivationRefreshModifier;
class CurrentResourceRefresh;
class InspectorSplitView;
class LoadStateView;
class QLabel;
class QWidget;
class RefreshCommandModifier;
class ResourceUsagePreference;
class ScreenHeader;
class UserDefaults;
struct ListScreenContext;

// How a screen binds its frame to its source (ScreenFrame::bind); every field has the usual
// choice as its default.
struct ScreenFrameOptions
{
    // The header's subtitle: the frame's refresh status of the source's resource (after the
    // screen's `leading` text where it gives one), or the screen's own, which it writes.
    enum class Subtitle { RefreshStatus, Screen };
    // When the frame starts the load: at each show (a failed first load is tried again when
    // the screen is shown again; a loaded resource is not asked again), at the first show
    // only, or never (the screen starts its own loads).
    enum class Load { EveryShow, FirstShow, None };

    Subtitle subtitle = Subtitle::RefreshStatus;
    std::function<std::optional<QString>()> leading = {};
    // Refresh and the refresh on activation; none: the current resource's refresh.
    std::function<QCoro::Task<>()> refresh = {};
    Load load = Load::EveryShow;
    // The load; none: the current resource's loadIfNeeded().
    std::function<QCoro::Task<>()> loadAction = {};
    // Off only for a screen that reloads on Refresh alone.
    bool refreshesOnActivation = true;
};

// The frame every screen shares, built into the screen: its header under the screen's title
// with Refresh and the refresh status of the screen's resource, the load states over its content
// (beside the inspector column on a list screen; alone, or in the page's own body, on a
// dashboard or detail page), the refresh when the window becomes active again and the load when
// the screen shows. The screen keeps it as a value member and states only what is its own: its
// content, its load state's empty view, its toolbar items, its texts.
class ScreenFrame
{
public:
    using LeadingText = std::function<std::optional<QString>()>;
    using Action = std::function<QCoro::Task<>()>;

    // How the screen binds its source (ScreenFrameOptions).
    using Options = ScreenFrameOptions;
    // Where place() puts the inspector column.
    enum class Inspector { None, Beside };

    // Titles the screen and its header; `name` names the screen ("<name>Screen" unless
    // `screenName` is given), the subtitle ("<name>Subtitle"), the inspector column
    // ("<name>InspectorColumn") and its key ("<name>.inspector"). The screen's `context` gives
    // the user's defaults and resource use, which the refresh on activation reads (a host
    // without defaults, a test's, gets none), and the window's scene, which keeps the inspector
    // column's visibility (none: not kept).
    ScreenFrame(QWidget *screen, const ListScreenContext &context, const QString &name, const QString &title,
                const QString &screenName = {});

    // Refresh, the refresh on activation, the subtitle and the load on `source`, as `options`
    // say; the frame follows the source's resource as it moves. Once, before or after place().
    void bind(ScreenSource source, Options options = {});
    // The header over the screen's `body` (its content, a page, a gate), in which `loadState`
    // (null: none) shows the load states, with the inspector column beside the body where
    // `inspector` asks (its visibility kept in the context's scene; the header gets its
    // toggle). Once.
    void place(QWidget *body, LoadStateView *loadState, Inspector inspector = Inspector::None);
    // A row across the screen's width between the header and the placed body (filters), after
    // place().
    void addFilterRow(QWidget *filters);
    // A row across the screen's width below the placed body (a footer with a note), after
    // place().
    void addFooter(QWidget *footer);
    // For a screen whose window carries its title (a session's workspace): the header shows no
    // title line, only its subtitle where one is set, and the toolbar.
    void hideTitle();
    // A control centred in the header's room between the title and the toolbar (a tab picker).
    // Once.
    void setPrincipal(QWidget *control);

    ScreenHeader *header() const { return m_header; }
    QLabel *subtitleLabel() const;
    LoadStateView *loadState() const { return m_loadState; }
    InspectorSplitView *splitView() const { return m_split; }
    // The screen's Refresh command, once bound.
    RefreshCommandModifier *refresh() const { return m_refresh; }
    // Refresh and the activation refresh following the source's current resource, once bound.
    CurrentResourceRefresh *currentRefresh() const { return m_current; }
    // The refresh on activation, once bound with it; null without it.
    ActivationRefreshModifier *activation() const { return m_activation; }

private:
    void placeBelowHeader(QWidget *body);

    QWidget *m_screen;
    QString m_name;
    UserDefaults *m_defaults;
    ResourceUsagePreference *m_resourceUsage;
    std::optional<SceneStorage> m_scene;
    ScreenHeader *m_header;
    LoadStateView *m_loadState = nullptr;
    InspectorSplitView *m_split = nullptr;
    RefreshCommandModifier *m_refresh = nullptr;
    ActivationRefreshModifier *m_activation = nullptr;
    CurrentResourceRefresh *m_current = nullptr;
};
