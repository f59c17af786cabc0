#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Records every log message written while it lives, so tests can assert which lines were (or
// were not) logged. Messages still reach the previous handler.
class LogCapture
{
public:
    struct Entry
    {
        QtMsgType type;
        QString category;
        QString message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Entry> entries() const;
    // Messages of one category (all levels).
    QStringList messages(const QString &category) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QtMessageHandler m_previous = nullptr;
};
