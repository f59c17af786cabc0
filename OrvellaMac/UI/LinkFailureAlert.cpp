/*
 * Builds error alerts for a link or a saved file the desktop could not open, each with an extra
 * button that puts the full link or native path on the clipboard. showWithCopy is the shared path:
 * it takes the alert from showErrorAlert under a fresh id, adds the copy button and widens the
 * box. revealOrSay raises the file alert only after the asynchronous reveal reports failure.
 * showFailuresOf turns each openFailed signal into a link alert.
 */
#include "LinkFailureAlert.h"

#include "ErrorAlert.h"

#include "Platform/FileManagerReveal.h"
#include "Services/BrowserOpener.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUuid>

namespace LinkFailureAlert {

namespace {

struct LinkFailureAlertText
{
    // Gives tr() the LinkFailureAlert translation context inside these free functions.
    Q_DECLARE_TR_FUNCTIONS(LinkFailureAlert)
};

// The message names the page by its host: the whole link, which may carry a session, goes to
// the clipboard only when asked.
QString linkMessage(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return LinkFailureAlertText::tr("No browser could open the page on %1. Copy the link to open it yourself.").arg(url.host());
    if (scheme == QLatin1String("mailto"))
        return LinkFailureAlertText::tr("No mail application could open a message to %1. Copy the link to write it yourself.").arg(url.path());
    return LinkFailureAlertText::tr("No application could open the %1 link. Copy the link to open it yourself.").arg(scheme);
}

QMessageBox *showWithCopy(QWidget *parent, const QString &title, const QString &message, const QString &copyTitle,
                          const QString &copied)
{
    QMessageBox *box = showErrorAlert(parent, PresentedError(QUuid::createUuid(), title, message));
    box->setObjectName(QStringLiteral("linkFailureAlert"));
    QPushButton *copy = box->addButton(copyTitle, QMessageBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    // The lambda holds its own copy of the text, and with the box as context the connection ends
    // when the box is destroyed.
    QObject::connect(copy, &QPushButton::clicked, box, [copied] { QGuiApplication::clipboard()->setText(copied); });
    // Wide enough for the path or link it names.
    fitAlertWidth(box);
    return box;
}

} // namespace

QMessageBox *showLink(QWidget *parent, const QUrl &url)
{
    return showWithCopy(parent, LinkFailureAlertText::tr("Couldn't Open Link"), linkMessage(url), SharedVocabulary::copyLink(),
                        url.toString(QUrl::FullyEncoded));
}

QMessageBox *showFile(QWidget *parent, const QString &path)
{
    const QFileInfo file(path);
    return showWithCopy(parent, LinkFailureAlertText::tr("Couldn't Show File"),
                        LinkFailureAlertText::tr("No file manager could show \u201c%1\u201d. It is saved in %2.")
                            .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
                        LinkFailureAlertText::tr("Copy Path"), QDir::toNativeSeparators(file.absoluteFilePath()));
}

void revealOrSay(QWidget *parent, const QString &path)
{
    // The reveal reports later; the QPointer lets the callback skip the alert if the parent was
    // deleted in the meantime.
    QPointer<QWidget> host(parent);
    FileManagerReveal::revealThen(QUrl::fromLocalFile(path), parent, [host, path](bool shown) {
        if (!shown && host)
            showFile(host, path);
    });
}

void showFailuresOf(BrowserOpener &opener, QObject *context, std::function<QWidget *()> host)
{
    QObject::connect(&opener, &BrowserOpener::openFailed, context, [host = std::move(host)](const QUrl &url) {
        // host() is called once per failure, so the alert goes over whichever window it names at
        // that moment.
        showLink(host(), url);
    });
}

} // namespace LinkFailureAlert
