#pragma once

#include <QUrl>
#include <QWidget>

class AuthService;
class CopyButton;
class DisclosureButton;
class GraphQLClient;
class LocalSetupService;
class QLabel;
class QPushButton;
class RefreshCommandModifier;
class SetupCardEffect;
class SetupHeroIcon;
class SetupLogConsole;
class SetupNoticeBox;
class SetupStepRail;

// The "Set Up This Computer" assistant: the main window's whole content while the local set-up's
// gate is blocked, drawn as a floating card. It derives everything it shows from
// LocalSetupService on each change (its only own state is whether Details and the Terminal
// commands are shown) and runs the check, the full set-up and "Skip for Now" through the
// service. Its window's View › Refresh runs a check. Created anew for each set-up phase.
class SetupAssistantView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int sidebarWidth = 240;

    SetupAssistantView(LocalSetupService &setup, AuthService &auth, GraphQLClient &network, QWidget *parent = nullptr);

    bool showsLog() const { return m_showsLog; }
    // The log lines joined by line feeds, as "Copy Log" puts them on the clipboard.
    QString logText() const;
    RefreshCommandModifier *refreshCommand() const { return m_refresh; }
    // The card is 820 points wide and ideally 560 high.
    QSize sizeHint() const override;
    // Its wrapping texts must not shrink the card to the height they need: it scrolls instead.
    bool hasHeightForWidth() const override { return false; }

Q_SIGNALS:
    // The set-up's page in the browser, where the connection is finished.
    void openLinkRequested(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSidebar();
    QWidget *buildMain();
    QWidget *buildNotices(QWidget *parent);
    QWidget *buildLogSection(QWidget *parent);
    void buildBars(QWidget *main);
    // Sets the texts not derived from the set-up's state; again on a language change.
    void retranslateUi();
    void refresh();
    void refreshNotices();
    void refreshLog();
    void setShowsLog(bool shows);
    void showManualCommands();

    LocalSetupService &m_setup;
    AuthService &m_auth;
    GraphQLClient &m_network;
    bool m_showsLog = false;
    bool m_hadFailure = false;

    SetupCardEffect *m_card = nullptr;
    RefreshCommandModifier *m_refresh = nullptr;
    QLabel *m_sidebarTitle = nullptr;
    QLabel *m_adminNote = nullptr;
    SetupStepRail *m_rail = nullptr;
    SetupHeroIcon *m_hero = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    SetupNoticeBox *m_notice = nullptr;
    QLabel *m_noticeIcon = nullptr;
    QLabel *m_noticeTitle = nullptr;
    QLabel *m_noticeDetail = nullptr;
    SetupNoticeBox *m_browserNotice = nullptr;
    QLabel *m_browserTitle = nullptr;
    QLabel *m_browserText = nullptr;
    QPushButton *m_openPage = nullptr;
    QWidget *m_logSection = nullptr;
    DisclosureButton *m_disclosure = nullptr;
    CopyButton *m_copyLog = nullptr;
    SetupLogConsole *m_console = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_checkAgain = nullptr;
    QPushButton *m_primary = nullptr;
    QPushButton *m_useTerminal = nullptr;
    QPushButton *m_skip = nullptr;
};
