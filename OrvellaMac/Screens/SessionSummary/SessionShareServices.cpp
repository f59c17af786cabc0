#include "SessionShareServices.h"

#include "SessionSummaryText.h"

#include "Platform/SaveFolder.h"
#include "UI/ErrorAlert.h"
#include "UI/LinkFailureAlert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>
#include <QSaveFile>
#include <QStandardPaths>

void SessionShareServices::pngSaveDialog(QWidget *parent, const QString &defaultName,
                                         std::function<void(std::optional<QString> path)> chosen)
{
    auto *dialog = new QFileDialog(parent, QCoreApplication::translate("SessionShare", "Save Image"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QCoreApplication::translate("SessionShare", "PNG images (*.png)"));
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->setDirectory(SaveFolder::initial(QStandardPaths::PicturesLocation));
    dialog->selectFile(defaultName);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            chosen(files.first());
        else
            chosen(std::nullopt);
    });
    dialog->open();
}

std::optional<QString> SessionShareServices::writePng(const QString &path, const QByteArray &png)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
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
    if (!shareFolder || !shareFolder->isValid())
        return QCoreApplication::translate("SessionShare", "No private folder for the shared image.");
    const QString path = QDir(shareFolder->path()).filePath(SessionSummaryText::shareFileName(now()));
    if (const auto error = writePng(path, png))
        return error;
    if (!reveal)
        return std::nullopt;
    QPointer<QWidget> alertHost(host);
    reveal(QUrl::fromLocalFile(path), host, [alertHost, png, folder = keepFolder ? keepFolder() : QDir::homePath(),
                                              name = QFileInfo(path).fileName()](bool shown) {
        if (shown || !alertHost)
            return;
        const QString kept = SaveFolder::freePath(folder, name);
        if (const auto error = writePng(kept, png))
            showErrorAlert(alertHost, PresentedError(QUuid::createUuid(),
                                                     QCoreApplication::translate("SessionShare", "Couldn't Save Image"), *error));
        else
            LinkFailureAlert::showFile(alertHost, kept);
    });
    return std::nullopt;
}
