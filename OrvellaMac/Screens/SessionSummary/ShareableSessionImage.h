#pragma once

#include "Stores/Sessions/SessionDetailData.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QNetworkAccessManager;

// A rendered share card: the bitmap and its PNG encoding, always of the same rendering.
struct ShareableSessionImage
{
    QByteArray pngData;
    QImage image;
};

// Renders the share card 540 points wide into a transparent image at `scale` pixels per point
// (the primary screen's device pixel ratio when none is given, 2 without a screen) and encodes
// it as PNG; none when either step fails. Synchronous, on the GUI thread.
std::optional<ShareableSessionImage> renderShareableSessionImage(const SessionDetailData &session,
                                                                 const QImage &avatar, const QString &login,
                                                                 const QTimeZone &zone,
                                                                 std::optional<qreal> scale = std::nullopt);
// The scale the card is rendered at on this desktop.
qreal shareImageScale();

// How the share sheet and the workspace render; tests replace it to make rendering fail.
using ShareImageRenderer = std::function<std::optional<ShareableSessionImage>(
    const SessionDetailData &session, const QImage &avatar, const QString &login, const QTimeZone &zone)>;

// Fetches the user's avatar picture before a card is rendered, so the shared image carries it:
// through the avatar image session, only over http or https, for at most `timeout`, within
// RemoteImage's bounds and decoded off the GUI thread at the size the card draws it. Emits
// finished() once, with the picture or a null image (no address, failure or time-out). Owned by
// whoever renders; deleting it abandons the request.
class ShareAvatarLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMilliseconds = 3000;

    explicit ShareAvatarLoader(QObject *parent = nullptr);
    ~ShareAvatarLoader() override;

    void load(QNetworkAccessManager *images, const std::optional<QUrl> &url,
              int timeoutMilliseconds = defaultTimeoutMilliseconds);

Q_SIGNALS:
    void finished(const QImage &picture);

private:
    void finish(const QImage &picture);

    std::stop_source m_stop;
    QTimer m_timeout;
    bool m_done = false;
};
