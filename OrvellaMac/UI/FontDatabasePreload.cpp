#include "FontDatabasePreload.h"

#include "Stores/WorkerPool.h"

#include <QFontDatabase>
#include <QPromise>
#include <QThreadPool>

#include <memory>

QFuture<void> FontDatabasePreload::start()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    // Only the database: a font matched here would load an engine into the worker thread's own
    // FreeType data, which Qt keeps until the process ends (LeakSanitizer reports it).
    workerPool().start([promise] {
        QFontDatabase::families();
        promise->finish();
    });
    return future;
}
