#pragma once

#include "RankingInspector.h"

#include "Stores/Rankings/RankingSelection.h"
#include "Stores/Rankings/RankingStore.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ChoiceChips;
class LoadStateView;
class MacRouter;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QSplitter;
class QToolButton;
class QVBoxLayout;
class RankingBoardsLayout;
class ShareMenu;
class UserDefaults;

// The ranking screen: the scope picker and category chips over the boards (or the global
// board) of the router's category, an inspector column for the selected row, "Jump to Me", the
// share menu, and a footer with the about popover. The category lives in the router; the
// selection and scroll requests belong to the view.
class RankingView : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto inspectorKey = "ranking.inspector";

    struct Context
    {
        RankingInspector::Context inspector;
        std::optional<qint64> currentUserId;   // read from the keychain when the screen is made
        UserDefaults *storage = nullptr;       // "ranking.inspector"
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
    bool showsInspector() const { return m_showsInspector; }
    void setShowsInspector(bool shows);
    bool isInspectorPresented() const;

    ChoiceChips *chips() const { return m_chips; }
    QToolButton *jumpToMeButton() const { return m_jumpToMe; }
    QToolButton *inspectorToggle() const { return m_inspectorToggle; }
    QAbstractButton *scopeButton(RankingSection section) const;
    QLabel *footerNote() const { return m_footerNote; }
    LoadStateView *loadStateView() const { return m_loadState; }
    RankingBoardsLayout *boardsLayout() const { return m_boards; }
    RankingInspector *inspector() const { return m_inspector; }
    ShareMenu *shareMenu() const { return m_share; }
    QWidget *aboutPopover() const { return m_about; }
    void toggleAbout();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildToolbar();
    QWidget *buildFooter();
    void categoryChanged();
    void rebuildChips();
    void rebuildContent();
    void rebuildInspector();
    void updateChrome();
    void bindResource();
    void loadIfNeeded();

    RankingStore &m_store;
    MacRouter &m_router;
    Context m_context;
    bool m_showsInspector = true;
    std::optional<RankingSelection> m_selection;
    int m_scrollRequest = 0;

    std::vector<QAbstractButton *> m_scopeButtons;
    QToolButton *m_jumpToMe = nullptr;
    QToolButton *m_inspectorToggle = nullptr;
    ShareMenu *m_share = nullptr;
    QWidget *m_chipRow = nullptr;
    QVBoxLayout *m_chipLayout = nullptr;
    ChoiceChips *m_chips = nullptr;
    QSplitter *m_splitter = nullptr;
    LoadStateView *m_loadState = nullptr;
    QWidget *m_contentHost = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QPointer<QWidget> m_content;
    QScrollArea *m_boardsScroll = nullptr;
    RankingBoardsLayout *m_boards = nullptr;
    QWidget *m_inspectorColumn = nullptr;
    QVBoxLayout *m_inspectorLayout = nullptr;
    QPointer<RankingInspector> m_inspector;
    QLabel *m_footerNote = nullptr;
    QToolButton *m_aboutButton = nullptr;
    QPointer<QWidget> m_about;
    QMetaObject::Connection m_resourceConnection;
};
