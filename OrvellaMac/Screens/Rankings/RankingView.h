#pragma once

#include "RankingInspector.h"

#include "App/Model/SceneStorage.h"
#include "Stores/Rankings/RankingSelection.h"
#include "Stores/Rankings/RankingStore.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ChoiceChips;
class CurrentResourceRefresh;
class DashboardLoadState;
class InspectorSplitView;
class InspectorToggle;
class LoadStateView;
class MacRouter;
class QAbstractButton;
class QAction;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class RankingBoardsLayout;
class ResourceUsagePreference;
class ScreenHeader;
class SegmentedPicker;
class ShareMenu;
class UserDefaults;

// The ranking screen: its header (title, refresh status, the scope picker, "Jump to Me", the
// share menu, Refresh and the inspector toggle), the category chips over the boards (or the
// global board) of the router's category, an inspector column for the selected row, and a
// footer with the about popover. The category lives in the router; the selection and scroll
// requests belong to the view. A person's profile, asked for by a board or the inspector, its
// host shows.
class RankingView : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto inspectorKey = "ranking.inspector";

    struct Context
    {
        RankingInspector::Context inspector;
        std::optional<qint64> currentUserId;   // read from the keychain when the screen is made
        UserDefaults *storage = nullptr;       // the activation refresh (none: no such refresh)
        ResourceUsagePreference *resourceUsage = nullptr;
        std::optional<SceneStorage> scene;     // the window's "ranking.inspector" (none: not kept)
    };

    RankingView(RankingStore &store, MacRouter &router, Context context, QWidget *parent = nullptr);

    RankingCategory category() const;
    RankingStore::Resource &resource() const;
    std::vector<RankingBoard> boards() const;
    const std::optional<RankingSelection> &selection() const { return m_selection; }
    void setSelection(const std::optional<RankingSelection> &selection);
    int scrollRequest() const { return m_scrollRequest; }
    std::optional<RankingSelection> myRowSelection() const;
    void jumpToMe();
    void pickSection(RankingSection section);
    bool showsInspector() const;
    void setShowsInspector(bool shows);
    bool isInspectorPresented() const;

    ScreenHeader *header() const { return m_frame.header(); }
    InspectorSplitView *splitView() const { return m_frame.splitView(); }
    CurrentResourceRefresh *refresh() const { return m_frame.currentRefresh(); }
    ChoiceChips *chips() const { return m_chips; }
    QAction *jumpToMeAction() const { return m_jumpToMe; }
    InspectorToggle *inspectorToggle() const;
    QAbstractButton *scopeButton(RankingSection section) const;
    QLabel *footerNote() const { return m_footerNote; }
    LoadStateView *loadStateView() const;
    RankingBoardsLayout *boardsLayout() const { return m_boards; }
    RankingInspector *inspector() const { return m_inspector; }
    ShareMenu *shareMenu() const { return m_share; }
    void toggleAbout();

Q_SIGNALS:
    void profileRequested(const QString &login);

private:
    void buildToolbar();
    QWidget *buildFooter();
    void categoryChanged();
    void rebuildChips();
    QWidget *buildPage();
    void rebuildInspector();
    void updateChrome();
    void bindResource();
    void loadIfNeeded();

    RankingStore &m_store;
    MacRouter &m_router;
    Context m_context;
    std::optional<RankingSelection> m_selection;
    int m_scrollRequest = 0;

    ScreenFrame m_frame;
    SegmentedPicker *m_scopes = nullptr;
    QAction *m_jumpToMe = nullptr;
    ShareMenu *m_share = nullptr;
    QWidget *m_chipRow = nullptr;
    QVBoxLayout *m_chipLayout = nullptr;
    ChoiceChips *m_chips = nullptr;
    DashboardLoadState *m_loadState = nullptr;
    QScrollArea *m_boardsScroll = nullptr;
    RankingBoardsLayout *m_boards = nullptr;
    QPointer<RankingInspector> m_inspector;
    QLabel *m_footerNote = nullptr;
    QToolButton *m_aboutButton = nullptr;
    QPointer<QWidget> m_about;
    QMetaObject::Connection m_resourceConnection;
};
