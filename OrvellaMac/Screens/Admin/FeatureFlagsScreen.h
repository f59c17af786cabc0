#pragma once

#include "FeatureFlagEditSheet.h"
#include "Stores/Admin/FeatureFlagItem.h"
#include "Stores/Admin/FeatureFlagsStore.h"
#include "UI/ScreenFrame.h"
#include "UI/ScopedConnections.h"
#include "UI/StoreHost.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class AdminGate;
class DestructiveConfirmation;
class FeatureFlagsTable;
class LoadStateView;
class MacEnvironment;
class QLabel;
class QPushButton;
class QToolButton;
class SceneStorage;
class StoreErrorAlert;

// The feature flags page over its store: "Show Archived", "New Flag", Refresh, the flags table
// behind the admin gate, the edit sheet, the archive confirmation and the failure alert. Nothing
// is loaded or changed, and no control is enabled, until the account is known to be an
// administrator's.
class FeatureFlagsPage : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    FeatureFlagsPage(FeatureFlagsStore &store, MacEnvironment &environment, const SceneStorage &scene,
                     Clock clock = {}, QWidget *parent = nullptr);
    ~FeatureFlagsPage() override;

    AdminGate *gate() const { return m_gate; }
    LoadStateView *loadState() const { return m_loadState; }
    FeatureFlagsTable *table() const { return m_table; }
    QToolButton *showArchivedToggle() const { return m_showArchived; }
    QPushButton *newFlagButton() const { return m_newFlag; }
    QToolButton *refreshButton() const { return m_refreshButton; }
    QLabel *subtitle() const;
    FeatureFlagEditSheet *editSheet() const { return m_sheet; }
    DestructiveConfirmation *confirmation() const { return m_confirmation; }

    void edit(const FeatureFlagDraft &draft);
    void requestArchive(const FeatureFlagItem &flag);

private:
    void buildToolbar();
    std::optional<QString> flagCount() const;
    void bindList();
    void loadIfAllowed();
    void syncAccess();
    void syncRows();

    FeatureFlagsStore &m_store;
    ScreenFrame m_frame;
    AdminGate *m_gate;
    LoadStateView *m_loadState;
    FeatureFlagsTable *m_table;
    QToolButton *m_showArchived = nullptr;
    QPushButton *m_newFlag = nullptr;
    QToolButton *m_refreshButton = nullptr;
    QPointer<FeatureFlagEditSheet> m_sheet;
    DestructiveConfirmation *m_confirmation;
    std::unique_ptr<StoreErrorAlert> m_errorAlert;
    ScopedConnections m_listConnections;
};

// The main window's feature flags page over the store the registry keeps under "featureFlags";
// a new store (another account) gets a new page. `scene` is the window's storage.
class FeatureFlagsScreen : public StoreHost<FeatureFlagsStore>
{
    Q_OBJECT

public:
    FeatureFlagsScreen(MacEnvironment &environment, const SceneStorage &scene, QWidget *parent = nullptr);

    FeatureFlagsPage *page() const;
};
