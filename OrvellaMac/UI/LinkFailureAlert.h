#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class BrowserOpener;
class QMessageBox;
class QObject;
class QWidget;

// The alerts that say the desktop could not open a link or show a saved file, naming what
// failed, with a button that copies the link (or the file's path) so that the user can open it
// by hand. Window-modal over `parent`; each deletes itself once closed.
namespace LinkFailureAlert {

QMessageBox *showLink(QWidget *parent, const QUrl &url);
QMessageBox *showFile(QWidget *parent, const QString &path);

// Shows the saved file in the file manager and, when nothing can show it, says where it is in
// the file alert over `parent`.
void revealOrSay(QWidget *parent, const QString &path);

// Shows the link alert over the window `host` names whenever the opener could not open a link,
// for as long as `context` lives. The application's windows do this once for every caller.
void showFailuresOf(BrowserOpener &opener, QObject *context, std::function<QWidget *()> host);

} // namespace LinkFailureAlert
