#pragma once

#include "SessionShareServices.h"

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;
class ShareMenu;
class ShareSessionImageSheet;
class UrlOpener;

// The ways a session workspace hands its session out: the toolbar's share menu (the session's
// web link, "Share Image…" and "Save Image…"), the share sheet, and the direct save that the
// File menu's "Export…" runs. The workspace owns one, tells it the loaded session (none while
// loading, which disables both image items) and the signed-in user, and publishes its actions.
class SessionSharing : public QObject
{
    Q_OBJECT

public:
    // `host` is the workspace widget the sheet, the save dialog and alerts are shown over.
    SessionSharing(QWidget *host, UrlOpener &opener, QString siteHost, SessionShareServices services);
    ~SessionSharing() override;

    // The loaded session, or none while the detail is not loaded.
    void setSession(std::optional<SessionDetailData> session);
    // The signed-in user: login (empty without one) and avatar address (none without one).
    void setUser(QString login, std::optional<QUrl> avatarUrl);
    // The session's page on the web site; none without a login.
    void setWebUrl(std::optional<QUrl> url);

    // The toolbar's menu; created on first use, owned by `parent`.
    ShareMenu *shareMenu(QWidget *parent);
    QAction *shareImageAction() const { return m_shareImage; }
    QAction *saveImageAction() const { return m_saveImage; }
    ShareSessionImageSheet *sheet() const { return m_sheet; }

    // "Share Image…": presents the share sheet. Nothing while the session is not loaded.
    void shareImage();
    // "Save Image…" and File > "Export…": fetches the avatar, renders, then asks where to save.
    // Nothing while the session is not loaded.
    void saveImage();

Q_SIGNALS:
    // A render for "Save Image…" failed or a write failed; the alert is shown over the host.
    void saveFailed(const QString &message);

private:
    void renderAndSave(const QImage &avatar);
    void showFailure(const QString &message);

    QPointer<QWidget> m_host;
    UrlOpener &m_opener;
    QString m_siteHost;
    SessionShareServices m_services;
    std::optional<SessionDetailData> m_session;
    QString m_login;
    std::optional<QUrl> m_avatarUrl;
    std::optional<QUrl> m_webUrl;
    QAction *m_shareImage;
    QAction *m_saveImage;
    QPointer<ShareMenu> m_menu;
    QPointer<ShareSessionImageSheet> m_sheet;
    QPointer<ShareAvatarLoader> m_saveAvatar;
};
