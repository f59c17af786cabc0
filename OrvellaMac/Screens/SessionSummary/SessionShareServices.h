#pragma once

#include "ShareableSessionImage.h"

#include "Platform/FileManagerReveal.h"
#include "Platform/SaveFolder.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QWidget;

// What sharing a session's picture needs of the application: where avatars load from, how the
// card renders, where the user saves, how a file is revealed, and the clock. The workspace
// fills it once per window; tests replace the parts they watch.
struct SessionShareServices
{
    // Asks where to save, without blocking; `chosen` gets the path, or none when cancelled.
    using SavePrompt = std::function<void(QWidget *parent, const QString &defaultName,
                                          std::function<void(std::optional<QString> path)> chosen)>;

    QNetworkAccessManager *avatarImages = nullptr; // the avatar image session
    int avatarTimeoutMilliseconds = ShareAvatarLoader::defaultTimeoutMilliseconds;
    ShareImageRenderer render = [](const SessionDetailData &session, const QImage &avatar, const QString &login,
                                   const QTimeZone &zone) {
        return renderShareableSessionImage(session, avatar, login, zone);
    };
    // Shows a file in the file manager and reports, while the context lives, whether it did.
    using Reveal = std::function<void(const QUrl &file, QObject *context, std::function<void(bool shown)> shown)>;

    SavePrompt chooseSaveLocation = pngSaveDialog;
    Reveal reveal = FileManagerReveal::revealThen;
    // Where a shared image that nothing could show is kept, so that the user finds it after the
    // private folder is gone.
    std::function<QString()> keepFolder = [] { return SaveFolder::initial(QStandardPaths::PicturesLocation); };
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    // The private folder "Share…" writes into; shared so its files outlive one sheet.
    std::shared_ptr<QTemporaryDir> shareFolder = std::make_shared<QTemporaryDir>();

    // The save dialog, window-modal over `parent`, for PNG images.
    static void pngSaveDialog(QWidget *parent, const QString &defaultName,
                              std::function<void(std::optional<QString> path)> chosen);
    // Writes the PNG through a QSaveFile; the failure's message, or none when written.
    static std::optional<QString> writePng(const QString &path, const QByteArray &png);
    // Writes the PNG under shareFileName into the share folder and reveals it in the file
    // manager; the failure's message, or none. When nothing can show it, the image is copied
    // into the keep folder and an alert over `host` says where.
    std::optional<QString> sharePng(const QByteArray &png, QWidget *host) const;
};
