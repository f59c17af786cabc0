#pragma once

#include <QWidget>

#include <functional>

class AuthService;
class GraphQLClient;
class LocalSetupService;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// The "Set Up This Mac" assistant: the main window's whole content while the local set-up's
// gate is blocked. It derives everything it shows from LocalSetupService on each change (its
// only own state is whether Details and the Terminal commands are shown) and runs the check,
// the full set-up and "Skip for Now" through the service. Created anew for each set-up phase.
class SetupAssistantView : public QWidget
{
    Q_OBJECT

public:
    using OpenLink = std::function<void(const QUrl &)>;

    SetupAssistantView(LocalSetupService &setup, AuthService &auth, GraphQLClient &network, OpenLink openLink,
                       QWidget *parent = nullptr);

    bool showsLog() const { return m_showsLog; }
    // The log lines joined by line feeds, as "Copy Log" puts them on the clipboard.
    QString logText() const;

private:
    QWidget *buildSidebar();
    QWidget *buildMain();
    void refresh();
    void refreshRail();
    void refreshLog();
    void setShowsLog(bool shows);
    void showManualCommands();

    LocalSetupService &m_setup;
    AuthService &m_auth;
    GraphQLClient &m_network;
    OpenLink m_openLink;
    bool m_showsLog = false;
    bool m_hadFailure = false;

    QVBoxLayout *m_rail = nullptr;
    QLabel *m_hero = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QWidget *m_notice = nullptr;
    QLabel *m_noticeIcon = nullptr;
    QLabel *m_noticeTitle = nullptr;
    QLabel *m_noticeDetail = nullptr;
    QWidget *m_browserNotice = nullptr;
    QLabel *m_browserText = nullptr;
    QWidget *m_logSection = nullptr;
    QPushButton *m_disclosure = nullptr;
    QWidget *m_copyLog = nullptr;
    QTextEdit *m_console = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_checkAgain = nullptr;
    QPushButton *m_primary = nullptr;
    QPushButton *m_useTerminal = nullptr;
    QPushButton *m_skip = nullptr;
    int m_shownLogRevision = -1;
};
