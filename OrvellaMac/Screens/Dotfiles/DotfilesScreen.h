#pragma once

#include "DotfilesOutlineModel.h"

#include "Stores/Dotfiles/DotfilesStore.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenFrame.h"

#include <QSet>
#include <QWidget>

class ContentUnavailableView;
class QMenu;
class QTreeView;
class TableStatusBar;

// The dotfiles page: the synced files of each app in an outline under a header card, with
// their counts and sizes, and copy actions for paths and an app's push command. Built by the
// screen's store host for the "dotfiles" store. Read-only.
class DotfilesScreen : public QWidget
{
    Q_OBJECT

public:
    // Its scene keeps "dotfiles.columns".
    using Context = ListScreenContext;

    DotfilesScreen(DotfilesStore &store, Context context, QWidget *parent = nullptr);
    ~DotfilesScreen() override;

    QSet<QString> selection() const;
    void setSelection(const QSet<QString> &ids);
    // The menu for a set of row ids: "Copy Path(s)" and "Copy Push Command" as they apply.
    QMenu *contextMenuFor(const QSet<QString> &ids, QWidget *parent);
    // The Copy command's text: the names of the selected rows in outline order, one per line.
    QString copyText() const;

    QTreeView *treeView() const { return m_view; }
    DotfilesOutlineModel *model() const { return m_model; }
    const ScreenFrame &frame() const { return m_frame; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    ContentUnavailableView *emptyView() const { return m_emptyView; }

private:
    QWidget *buildContentPage();
    QWidget *buildEmptyView();
    void syncState();

    DotfilesStore &m_store;
    Context m_context;
    ScreenFrame m_frame;

    DotfilesOutlineModel *m_model = nullptr;
    QTreeView *m_view = nullptr;
    TableStatusBar *m_statusBar = nullptr;
    ContentUnavailableView *m_emptyView = nullptr;
};
