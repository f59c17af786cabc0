#pragma once

#include <QFuture>

// Reads the system's font configuration on one of the application's worker threads while the
// main thread builds the first window. The window's first text would otherwise read it on the
// GUI thread (fontconfig's files and cache, the list of fonts) before the window can be shown; whichever thread asks first does the work once, under
// Qt's font database lock, and the other finds it done.
namespace FontDatabasePreload {

// Started once QApplication exists; the future finishes when the worker is done.
QFuture<void> start();

} // namespace FontDatabasePreload
