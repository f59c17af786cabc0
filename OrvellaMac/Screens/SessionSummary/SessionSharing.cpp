/*
 * Drives sharing a session's picture from one host widget. It holds the current session, user
 * login, avatar URL and web URL, plus two actions that are enabled only while a session is set.
 * Share Image opens a ShareSessionImageSheet, replacing any open one. Save Image loads the avatar,
 * renders it through services.render, asks where to save without blocking, then writes the PNG.
 * Failures emit saveFailed and raise an alert when the host exists. The ShareMenu is created
 * lazily, and later web URL changes are pushed to it.
 */
#include "SessionSharing.h"

#include "SessionSummaryText.h"
#include "ShareSessionImageSheet.h"

#include "UI/ErrorAlert.h"
#include "UI/PresentedError.h"
#include "UI/ShareMenu.h"

#include <QAction>
#include <QTimeZone>
#include <QUuid>
#include <QWidget>

// Parenting to the host ties this object's lifetime to it. The final setSession(nullopt) disables
// both actions until a session arrives.
SessionSharing::SessionSharing(QWidget *host, UrlOpener &opener, QString siteHost, SessionShareServices services)
    : QObject(host)
    , m_host(host)
    , m_opener(opener)
    , m_siteHost(std::move(siteHost))
    , m_services(std::move(services))
    , m_shareImage(new QAction(tr("Share Image…"), this))
    , m_saveImage(new QAction(tr("Save Image…"), this))
{
    m_shareImage->setObjectName(QStringLiteral("shareImageItem"));
    m_saveImage->setObjectName(QStringLiteral("saveImageItem"));
    connect(m_shareImage, &QAction::triggered, this, &SessionSharing::shareImage);
    connect(m_saveImage, &QAction::triggered, this, &SessionSharing::saveImage);
    setSession(std::nullopt);
}

SessionSharing::~SessionSharing() = default;

void SessionSharing::setSession(std::optional<SessionDetailData> session)
{
    m_session = std::move(session);
    m_shareImage->setEnabled(m_session.has_value());
    m_saveImage->setEnabled(m_session.has_value());
}

void SessionSharing::setUser(QString login, std::optional<QUrl> avatarUrl)
{
    m_login = std::move(login);
    m_avatarUrl = std::move(avatarUrl);
}

void SessionSharing::setWebUrl(std::optional<QUrl> url)
{
    // Stored even before the menu exists, because shareMenu applies it when the menu is created.
    m_webUrl = std::move(url);
    if (m_menu)
        m_menu->setWebUrl(m_webUrl);
}

ShareMenu *SessionSharing::shareMenu(QWidget *parent)
{
    // The menu is created on the first call and reused after that, so later calls ignore their
    // parent argument.
    if (!m_menu) {
        m_menu = new ShareMenu(m_opener, m_siteHost, parent);
        m_menu->setWebUrl(m_webUrl);
        m_menu->setExtraActions({m_shareImage, m_saveImage});
    }
    return m_menu;
}

void SessionSharing::shareImage()
{
    if (!m_session || !m_host)
        return;
    // Any sheet already open is closed before the new one replaces it in m_sheet.
    if (m_sheet)
        m_sheet->close();
    m_sheet = new ShareSessionImageSheet(*m_session, m_avatarUrl, m_login, m_services, m_host);
    m_sheet->open();
}

void SessionSharing::saveImage()
{
    // While m_saveAvatar is set, a second Save is ignored.
    if (!m_session || m_saveAvatar)
        return;
    m_saveAvatar = new ShareAvatarLoader(this);
    // The loader is scheduled for deletion once it finishes, and then the image is rendered and
    // saved with the avatar it produced.
    connect(m_saveAvatar, &ShareAvatarLoader::finished, this, [this, loader = m_saveAvatar](const QImage &avatar) {
        if (loader)
            loader->deleteLater();
        renderAndSave(avatar);
    });
    m_saveAvatar->load(m_services.avatarImages, m_avatarUrl, m_services.avatarTimeoutMilliseconds);
}

void SessionSharing::renderAndSave(const QImage &avatar)
{
    if (!m_session)
        return;
    // The image is rendered in the system time zone. An empty result reports a render failure and
    // stops.
    const auto image = m_services.render(*m_session, avatar, m_login, QTimeZone::systemTimeZone());
    if (!image) {
        showFailure(tr("The session image couldn't be rendered."));
        return;
    }
    const QByteArray png = image->pngData;
    // The save prompt does not block, so this object may be destroyed before a path comes back.
    // The QPointer catches that, and a cancelled dialog (no path) does nothing.
    QPointer<SessionSharing> self(this);
    // The default file name is derived from the session's start time.
    m_services.chooseSaveLocation(m_host, SessionSummaryText::savedImageFileName(m_session->startTime),
                                  [self, png](std::optional<QString> path) {
                                      if (!self || !path)
                                          return;
                                      if (const auto error = SessionShareServices::writePng(*path, png))
                                          self->showFailure(*error);
                                  });
}

void SessionSharing::showFailure(const QString &message)
{
    // The signal is emitted on every failure, even when there is no host to show the alert over.
    Q_EMIT saveFailed(message);
    if (m_host)
        showErrorAlert(m_host, PresentedError(QUuid::createUuid(), tr("Couldn't Save Image"), message));
}

#include "moc_SessionSharing.cpp"
