#pragma once

#include <QUrl>

#include <functional>

class QObject;

// Shows a file or folder selected in the desktop's file manager: asks the file manager over
// D-Bus (org.freedesktop.FileManager1.ShowItems) and, when none answers, opens the folder that
// contains it. The call is asynchronous; nothing waits on the GUI thread.
namespace FileManagerReveal {

// The text of the reveal actions.
QString actionTitle();
void reveal(const QUrl &fileUrl);
// Reveals the file and calls `shown` with whether anything showed it (the file manager, or the
// folder's handler), while `context` lives.
void revealThen(const QUrl &fileUrl, QObject *context, std::function<void(bool shown)> shown);

} // namespace FileManagerReveal
