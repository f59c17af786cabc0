#pragma once

#include <QUrl>

// Shows a file or folder selected in the desktop's file manager: asks the file manager over
// D-Bus (org.freedesktop.FileManager1.ShowItems) and, when none answers, opens the folder that
// contains it. The call is asynchronous; nothing waits on the GUI thread.
namespace FileManagerReveal {

// The text of the reveal actions.
QString actionTitle();
void reveal(const QUrl &fileUrl);

} // namespace FileManagerReveal
