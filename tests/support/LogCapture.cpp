/*
 * Captures Qt log messages while one LogCapture lives. The state is kept in file statics under one
 * mutex, because the installed handler is a plain function with no object. At most one capture may
 * exist at a time (asserted), and the list is emptied both when capturing starts and when it ends.
 */
#include "LogCapture.h"

#include <QMutex>

namespace {
QMutex s_mutex;
LogCapture *s_active = nullptr;
QList<LogCapture::Entry> s_entries;
QtMessageHandler s_previous = nullptr;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&s_mutex);
    Q_ASSERT(!s_active);
    s_active = this;
    s_entries.clear();
    // The handler forwards through s_previous, since it cannot reach this object.
    m_previous = qInstallMessageHandler(&LogCapture::handler);
    s_previous = m_previous;
}

LogCapture::~LogCapture()
{
    // The old handler is put back first, so no message reaches this handler while the statics are
    // being reset.
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&s_mutex);
    s_active = nullptr;
    s_previous = nullptr;
    s_entries.clear();
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    QMutexLocker lock(&s_mutex);
    return s_entries;
}

QStringList LogCapture::messages(const QString &category) const
{
    QStringList result;
    for (const Entry &entry : entries()) {
        if (entry.category == category)
            result.append(entry.message);
    }
    return result;
}

void LogCapture::clear()
{
    QMutexLocker lock(&s_mutex);
    s_entries.clear();
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s_mutex);
        // A message without a category is filed under "default".
        s_entries.append({type, QString::fromUtf8(context.category ? context.category : "default"), message});
        previous = s_previous;
    }
    // The previous handler runs outside the lock: QMutex is not recursive, so a handler that logs
    // again would otherwise deadlock.
    if (previous)
        previous(type, context, message);
}
