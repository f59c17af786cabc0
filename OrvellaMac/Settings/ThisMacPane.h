#pragma once

#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class AuthService;
class GraphQLClient;
class LocalSetupService;
class QVBoxLayout;

// The Settings window's "This Mac" tab: the command-line tool, the daemon, agent tracking, the
// full set-up with its log, diagnostics and the manual commands, all read from the one
// LocalSetupService and rebuilt on each of its changes. While its window is shown it checks
// the set-up when it comes on screen and on each activation, at most once per 15 seconds.
class ThisMacPane : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using OpenLink = std::function<void(const QUrl &)>;
    static constexpr std::chrono::seconds automaticCheckInterval{15};

    ThisMacPane(LocalSetupService &setup, AuthService &auth, GraphQLClient &network, OpenLink openLink,
                QWidget *parent = nullptr);

    void setClock(Clock clock) { m_now = std::move(clock); }
    // Runs a check unless one was started less than 15 seconds ago.
    void checkIfDue();
    void checkNow();
    QString diagnostics() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    QWidget *topBanner();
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
    OpenLink m_openLink;
    Clock m_now;
    std::optional<std::chrono::steady_clock::time_point> m_lastAutomaticCheck;
    QVBoxLayout *m_content = nullptr;
    QWidget *m_watchedWindow = nullptr;
};
