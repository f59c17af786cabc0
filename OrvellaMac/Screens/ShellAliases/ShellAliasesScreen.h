#pragma once

#include "ShellAliasImportSheet.h"

#include "Stores/ShellAliases/ShellAliasesStore.h"
#include "Stores/ShellAliases/ShellAliasesView.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ContentUnavailableView;
class DestructiveConfirmation;
class QLineEdit;
class QStackedWidget;
class ShellAliasesTable;
class StoreErrorAlert;
class TableStatusBar;

// The shell aliases page: the synced aliases and functions in a searchable, sortable table,
// the selected one in an inspector, disabling after a confirmation, and the sheet with the
// import commands. Built by the screen's store host for the "shellAliases" store; the
// selection, sort order, search and pending disable live here.
class ShellAliasesScreen : public QWidget
{
    Q_OBJECT

public:
    // Its scene keeps "shellAliases.inspector" and "shellAliases.columns".
    using Context = ListScreenContext;

    ShellAliasesScreen(ShellAliasesStore &store, Context context, QWidget *parent = nullptr);
    ~ShellAliasesScreen() override;

    QList<qint64> selection() const { return m_selection; }
    void setSelection(const QList<qint64> &ids);
    void setSearchText(const QString &text);
    QString searchText() const;
    void setSortOrder(std::vector<ShellAliasSort> order);

    // Asks to disable the loaded active aliases among `ids`; nothing when there is none.
    void requestDisable(const QSet<qint64> &ids);
    const std::optional<DisableRequest> &pendingDisable() const { return m_pendingDisable; }
    void presentImportSheet();

    ShellAliasesTable *table() const { return m_table; }
    const ScreenFrame &frame() const { return m_frame; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    QWidget *inspectorContent() const;
    QWidget *searchOverlay() const { return m_searchOverlay; }
    ContentUnavailableView *emptyView() const { return m_emptyView; }
    DestructiveConfirmation *confirmation() const { return m_confirmation; }
    StoreErrorAlert *errorAlert() const { return m_errorAlert; }
    ShellAliasImportSheet *importSheet() const { return m_importSheet; }

Q_SIGNALS:
    // The import sheet's "Set Up This Computer…": the Settings window on This Computer.
    void setUpThisMacRequested();

private:
    void buildHeader();
    QWidget *buildListPage();
    QWidget *buildEmptyView();
    void syncRows();
    void syncInspector();
    void performDisable(const DisableRequest &request);

    ShellAliasesStore &m_store;
    Context m_context;
    ScreenFrame m_frame;
    std::vector<ShellAliasSort> m_sortOrder{ShellAliasSort{}};
    QList<qint64> m_selection;
    std::optional<DisableRequest> m_pendingDisable;

    QLineEdit *m_search = nullptr;
    ShellAliasesTable *m_table = nullptr;
    QStackedWidget *m_tableStack = nullptr;
    QWidget *m_searchOverlay = nullptr;
    TableStatusBar *m_statusBar = nullptr;
    ContentUnavailableView *m_emptyView = nullptr;
    DestructiveConfirmation *m_confirmation = nullptr;
    StoreErrorAlert *m_errorAlert = nullptr;
    QPointer<ShellAliasImportSheet> m_importSheet;
};
