/*
 * Implements the helpers of SessionShareServices. pngSaveDialog opens a PNG save dialog that
 * starts in the Pictures location. writePng writes through QSaveFile and reports any failure as a
 * message. sharePng writes into the private share folder, then asks the reveal hook to show the
 * file. When the file cannot be shown, it copies the image into the keep folder and alerts where
 * it went. A returned nullopt means success.
 */
#include "SessionShareServices.h"

#include "SessionSummaryText.h"

#include "Platform/SaveFolder.h"
#include "UI/ErrorAlert.h"
#include "UI/LinkFailureAlert.h"
#include "UI/SaveFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>
#include <QSaveFile>
#include <QStandardPaths>

void SessionShareServices::pngSaveDialog(QWidget *parent, const QString &defaultName,
                                         std::function<void(std::optional<QString> path)> chosen)
{
    SaveFileDialog::ask(parent,
                        {QCoreApplication::translate("SessionShare", "Save Image"),
                         QCoreApplication::translate("SessionShare", "PNG images (*.png)"), QStringLiteral("png"),
                         QStandardPaths::PicturesLocation},
                        defaultName, std::move(chosen));
}

std::optional<QString> SessionShareServices::writePng(const QString &path, const QByteArray &png)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // On a short write, the message is read first, then cancelWriting discards the partial output
    // so the destination is left as it was.
    if (file.write(png) != png.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> SessionShareServices::sharePng(const QByteArray &png, QWidget *host) const
{
    // Without a valid share folder, nothing is written and a translated message is returned.
    if (!shareFolder || !shareFolder->isValid())
        return QCoreApplication::translate("SessionShare", "No private folder for the shared image.");
    // The file name comes from the now() hook, so a replaced clock fixes the name.
    const QString path = QDir(shareFolder->path()).filePath(SessionSummaryText::shareFileName(now()));
    if (const auto error = writePng(path, png))
        return error;
    // With no reveal hook, writing the file counts as success.
    if (!reveal)
        return std::nullopt;
    // The callback may run after the host is gone. QPointer lets it detect that and return. The
    // PNG, the keep folder (resolved now, or the home path when keepFolder is empty) and the file
    // name are captured by value.
    QPointer<QWidget> alertHost(host);
    reveal(QUrl::fromLocalFile(path), host, [alertHost, png, folder = keepFolder ? keepFolder() : QDir::homePath(),
                                              name = QFileInfo(path).fileName()](bool shown) {
        if (shown || !alertHost)
            return;
        // The copy goes to the path SaveFolder::freePath gives for that folder and name. A write
        // failure raises an error alert with a fresh id; success raises the file alert naming the
        // kept path.
        const QString kept = SaveFolder::freePath(folder, name);
        if (const auto error = writePng(kept, png))
            showErrorAlert(alertHost, PresentedError(QUuid::createUuid(),
                                                     QCoreApplication::translate("SessionShare", "Couldn't Save Image"), *error));
        else
            LinkFailureAlert::showFile(alertHost, kept);
    });
    return std::nullopt;
}
