#pragma once

#include "LoginItemService.h"

#include <QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <stop_token>

template <typename T>
struct Setting;

class AvatarImageSession;
class MacAppModel;
class MacEnvironment;
class QLabel;
class QPushButton;
class SettingsSwitch;
class ServerInfoClient;

// Settings > General: the menu-bar, login, refresh and launcher-badge switches, clearing the
// cached data, the versions and the links. Needs no account; its form is built again for a new
// interface language. The Settings window owns it.
class GeneralPane : public QWidget
{
    Q_OBJECT

public:
    static constexpr int clearedMarkMilliseconds = 2000;

    // What is known of the server's version.
    struct ServerVersion
    {
        enum class Kind { Loaded, Loading, Unavailable };
        Kind kind = Kind::Loading;
        QString text;
    };

    GeneralPane(MacEnvironment &environment, LoginItemService &loginItems, QWidget *parent = nullptr);
    ~GeneralPane() override;

    // "Version <app> · Server <server>", or only the first part while the server is unknown.
    static QString versionLine(const QString &appVersion, const ServerVersion &server);
    // The application's version and build number: "1.4.0 (57)", "?" for a missing part.
    static QString appVersion();

    const ServerVersion &serverVersion() const { return m_serverVersion; }

    void setOpenAtLogin(bool open);
    void refreshLoginItemStatus();
    // Empties every cache of server data and drops the account's stores; shows "Cleared".
    void clearCaches();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildForm();
    void showState();
    QWidget *buildMenuBarSection();
    QWidget *buildAppSection();
    QWidget *buildStorageSection();
    QWidget *buildAboutSection();
    QWidget *buildSupportSection();
    SettingsSwitch *defaultsSwitch(const Setting<bool> &setting, const QString &label);
    void showLoginItemStatus();
    void showServerVersion();
    void loadServerVersion();
    void confirmClearCache();
    void setDidClearCache(bool cleared);
    static QCoro::Task<> clearAll(MacAppModel *model, AvatarImageSession *avatars, QPointer<GeneralPane> self);
    static QCoro::Task<> fetchServerVersion(ServerInfoClient *client, QPointer<GeneralPane> self, std::stop_token stop);

    MacEnvironment &m_environment;
    LoginItemService &m_loginItems;
    std::unique_ptr<ServerInfoClient> m_serverInfo;
    LoginItemService::Status m_loginItemStatus = LoginItemService::Status::NotRegistered;
    ServerVersion m_serverVersion;
    std::stop_source m_versionLoad;
    SettingsSwitch *m_openAtLogin = nullptr;
    QWidget *m_approvalRow = nullptr;
    QWidget *m_clearedMark = nullptr;
    QLabel *m_versionLabel = nullptr;
    QTimer m_clearedTimer;
};
