#pragma once

#include "Stores/Admin/SiteConfigurationStore.h"
#include "UI/ScreenFrame.h"
#include "UI/StoreHost.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AdminGate;
class LoadStateView;
class MacEnvironment;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class StoreErrorAlert;

// The site configuration page over its store: the AI switch and model id edited as a draft,
// "Revert" and "Save" (Ctrl+S), the status line, the refresh command and the failure alert,
// behind the admin gate. Nothing is loaded or saved, and no control is enabled, until the
// account is known to be an administrator's. Every retry goes through the store, so a loaded
// value is always adopted as the baseline.
class SiteConfigurationPage : public QWidget
{
    Q_OBJECT

public:
    SiteConfigurationPage(SiteConfigurationStore &store, MacEnvironment &environment, QWidget *parent = nullptr);
    ~SiteConfigurationPage() override;

    AdminGate *gate() const { return m_gate; }
    LoadStateView *loadState() const { return m_loadState; }
    QAbstractButton *enabledSwitch() const { return m_enabled; }
    QLineEdit *modelField() const { return m_model; }
    QLabel *statusLine() const { return m_status; }
    QLabel *subtitle() const;
    QPushButton *revertButton() const { return m_revert; }
    QPushButton *saveButton() const { return m_save; }
    QToolButton *refreshButton() const { return m_refreshButton; }

    void save();

private:
    void buildToolbar();
    QWidget *buildForm();
    void load();
    void syncForm();
    void syncControls();

    SiteConfigurationStore &m_store;
    ScreenFrame m_frame;
    AdminGate *m_gate = nullptr;
    LoadStateView *m_loadState = nullptr;
    QWidget *m_form = nullptr;
    QAbstractButton *m_enabled = nullptr;
    QLineEdit *m_model = nullptr;
    QLabel *m_updated = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_revert = nullptr;
    QPushButton *m_save = nullptr;
    QToolButton *m_refreshButton = nullptr;
    std::unique_ptr<StoreErrorAlert> m_errorAlert;
};

// The main window's site configuration page over the store the registry keeps under
// "siteConfiguration"; a new store (another account) gets a new page.
class SiteConfigurationScreen : public StoreHost<SiteConfigurationStore>
{
    Q_OBJECT

public:
    explicit SiteConfigurationScreen(MacEnvironment &environment, QWidget *parent = nullptr);

    SiteConfigurationPage *page() const;
};
