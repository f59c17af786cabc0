#pragma once

#include "Stores/AgentBrand.h"

#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class AuthService;
class GraphQLClient;
class LocalSetupService;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SetupLogConsole;
class SetupStepRail;

// The Settings window's "This Computer" tab: the command-line tool, the daemon, agent tracking, the
// full set-up with its log, diagnostics and the manual commands, all read from the one
// LocalSetupService. The form is built once (and again for a new interface language); each
// change of the service updates the rows in place, so the scroll position, a selection and a
// copy button's feedback survive it. While
// its window is shown it checks the set-up when it comes on screen and on each activation, at
// most once per 15 seconds.
class ThisMacPane : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds automaticCheckInterval{15};

    ThisMacPane(LocalSetupService &setup, AuthService &auth, GraphQLClient &network, QWidget *parent = nullptr);

    void setClock(Clock clock) { m_now = std::move(clock); }
    // Runs a check unless one was started less than 15 seconds ago.
    void checkIfDue();
    void checkNow();
    QString diagnostics() const;
    QScrollArea *scrollArea() const { return m_scroll; }

Q_SIGNALS:
    // The set-up's page in the browser, where the connection is finished.
    void openLinkRequested(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct AgentRow
    {
        AgentBrand brand;
        QLabel *status = nullptr;
        QPushButton *install = nullptr;
        QLabel *failure = nullptr;
    };

    QWidget *buildForm();
    void refresh();
    void refreshBanner();
    void refreshTool();
    void refreshDaemon();
    void refreshTracking();
    void refreshSetup();
    QWidget *toolSection();
    QWidget *daemonSection();
    QWidget *trackingSection();
    QWidget *setupSection();
    QWidget *diagnosticsSection();
    QWidget *terminalSection();
    void confirmReinstall();

    LocalSetupService &m_setup;
    AuthService &m_auth;
    GraphQLClient &m_network;
    Clock m_now;
    std::optional<std::chrono::steady_clock::time_point> m_lastAutomaticCheck;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_content = nullptr;

    QWidget *m_banner = nullptr;
    QString m_bannerKey;
    QLabel *m_toolStatus = nullptr;
    QLabel *m_toolVersion = nullptr;
    QLabel *m_toolLocation = nullptr;
    QLabel *m_toolAccount = nullptr;
    QLabel *m_toolFailure = nullptr;
    QPushButton *m_install = nullptr;
    QLabel *m_daemonStatus = nullptr;
    QLabel *m_daemonVersion = nullptr;
    QLabel *m_daemonUptime = nullptr;
    QLabel *m_daemonLatency = nullptr;
    QLabel *m_daemonReason = nullptr;
    QLabel *m_socket = nullptr;
    QLabel *m_daemonFailure = nullptr;
    QPushButton *m_checkNow = nullptr;
    QPushButton *m_restart = nullptr;
    std::vector<AgentRow> m_agents;
    QPushButton *m_runFullSetup = nullptr;
    QPushButton *m_cancel = nullptr;
    SetupStepRail *m_rail = nullptr;
    QWidget *m_browserLine = nullptr;
    SetupLogConsole *m_console = nullptr;
};
