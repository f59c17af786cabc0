#include "FontDatabasePreload.h"

#include "Stores/WorkerPool.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPromise>
#include <QThreadPool>

#include <memory>

QFuture<void> FontDatabasePreload::start()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    // The interface font as a description, read here on the main thread: a copy of the QFont
    // itself would share its private data, and with it the engines the main thread caches there.
    const QString interfaceFont = QApplication::font().toString();
    workerPool().start([promise, interfaceFont] {
        QFontDatabase::families();
        // Matches the interface font with its fallbacks, which the database keeps for every thread.
        QFont font;
        font.fromString(interfaceFont);
        QFontInfo(font).family();
        promise->finish();
    });
    return future;
}
