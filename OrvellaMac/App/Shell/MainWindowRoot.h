#pragma once

#include "App/Navigation/MacNavigator.h"
#include "App/Model/SceneStorage.h"

#include "Stores/LocalSetup/LocalSetupService.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class MacEnvironment;
class QDialog;
class QStackedLayout;

// The content of a main window: decides which phase the window shows (launching, sign-in,
// set-up, ready), runs the window's start-up work (beacon once per run, the local set-up
// check, a re-check on every activation while set-up is blocked), presents pending regulation
// challenges one at a time while ready, shows the checkout coordinator's error as an alert,
// restores and stores the window's sidebar selection, keeps the store registry on the signed-in account and refreshes
// the account status when the window becomes active. Owned by its MainWindow.
class MainWindowRoot : public QWidget
{
    Q_OBJECT

public:
    enum class Phase { launching, signIn, setup, ready };
    using NavigatorFactory = std::function<MacNavigator()>;

    static constexpr auto selectionKey = "sidebar.selection";

    MainWindowRoot(MacEnvironment &environment, SceneStorage storage, NavigatorFactory navigator,
                   QWidget *parent = nullptr);

    static Phase phaseFor(bool hasLaunched, bool isAuthenticated, LocalSetupService::Gate gate);
    static QString phaseName(Phase phase);
    Phase phase() const;
    // The alert that shows the checkout error, while there is one.
    QMessageBox *checkoutAlert() const { return m_checkoutAlert; }
    bool hasLaunched() const { return m_hasLaunched; }

    // Runs the window's start-up tasks; the window calls it when it is first shown.
    void start();

Q_SIGNALS:
    void phaseChanged(MainWindowRoot::Phase phase);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void runLaunchTask();
    void runSetupCheckTask();
    void runAfterFirstFrame();
    void applicationStateChanged(Qt::ApplicationState state);
    void updatePhase();
    void handleReadyPhase();
    void handleWindowActiveChange(bool active);
    void persistSelection();
    void syncRegistryAccount();
    void syncChallenge();
    void syncCheckoutAlert();
    QWidget *makeContent(Phase phase);

    MacEnvironment &m_environment;
    SceneStorage m_storage;
    NavigatorFactory m_navigator;
    QStackedLayout *m_layout;
    QPointer<QWidget> m_content;
    std::optional<Phase> m_shownPhase;
    bool m_hasLaunched = false;
    bool m_started = false;
    bool m_activationCheckRunning = false;
    bool m_sendsBeacon = false;
    QPointer<QDialog> m_challengeSheet;
    QPointer<QMessageBox> m_checkoutAlert;
};
