#pragma once

#include "App/Model/SceneStorage.h"

#include <QString>

#include <functional>
#include <optional>

class InspectorSplitView;
class LoadStateView;
class LoadableResourceBase;
class QLabel;
class QWidget;
class ScreenHeader;
struct ListScreenContext;

// The frame every list screen shares, built into the screen: its header under the screen's title
// with Refresh and the refresh status of the screen's resource, the load states over its content
// (beside the inspector column where the screen has one), the refresh when the window becomes
// active again and the first load on the first show. The screen keeps it as a value member and
// states only what is its own: its content, its load state's empty view, its toolbar items.
class ListScreenFrame
{
public:
    using LeadingText = std::function<std::optional<QString>()>;

    // Titles the screen and its header; `name` names the screen ("<name>Screen"), the subtitle
    // ("<name>Subtitle"), the inspector column ("<name>InspectorColumn") and its key
    // ("<name>.inspector").
    ListScreenFrame(QWidget *screen, const QString &name, const QString &title);

    // Refresh, the refresh status after the screen's own `leading` text, the refresh on activation
    // (where the context gives the defaults) and the first load, all on `resource`.
    void bind(LoadableResourceBase *resource, const ListScreenContext &context, LeadingText leading);
    // The header over the load states.
    void place(LoadStateView *loadState);
    // The header over the load states beside the inspector column, whose visibility the window's
    // `scene` keeps (none: not kept); the header gets the column's toggle.
    void placeWithInspector(LoadStateView *loadState, std::optional<SceneStorage> scene);

    ScreenHeader *header() const { return m_header; }
    QLabel *subtitleLabel() const;
    LoadStateView *loadState() const { return m_loadState; }
    InspectorSplitView *splitView() const { return m_split; }

private:
    void placeBelowHeader(QWidget *body);

    QWidget *m_screen;
    QString m_name;
    ScreenHeader *m_header;
    LoadStateView *m_loadState = nullptr;
    InspectorSplitView *m_split = nullptr;
};
