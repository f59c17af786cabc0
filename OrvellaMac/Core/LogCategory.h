#pragma once

#include <QLoggingCategory>

// The project's logging macros, written and read as Qt's qCDebug, qCInfo, qCWarning and
// qCCritical: `logInfo(lcAuth, "Signing in with %s", …)`, `logWarning(lcAuth) << …`.
//
// Qt 6.4's macros keep their category check in a local variable whose type sits in an anonymous
// namespace. A coroutine keeps its locals in its frame, whose type has external linkage when the
// coroutine has, and g++ reports such a field (-Wsubobject-linkage) in every source it does not
// compile as the main file, which is every source of a unity batch. The gate here is the same
// check in a type of the project's own.
namespace Log {

template <QtMsgType Level>
struct CategoryGate
{
    explicit CategoryGate(const QLoggingCategory &category) : category(&category), open(enabled(category)) {}
    explicit CategoryGate(QMessageLogger::CategoryFunction category) : CategoryGate(category()) {}

    static bool enabled(const QLoggingCategory &category)
    {
        if constexpr (Level == QtDebugMsg)
            return category.isDebugEnabled();
        else if constexpr (Level == QtInfoMsg)
            return category.isInfoEnabled();
        else if constexpr (Level == QtWarningMsg)
            return category.isWarningEnabled();
        else
            return category.isCriticalEnabled();
    }
    explicit operator bool() const { return open; }

    const QLoggingCategory *category;
    bool open;
};

} // namespace Log

#define ORVELLA_LOG_GATE(source, level)                                                                  \
    for (::Log::CategoryGate<level> orvellaLogGate(source); orvellaLogGate; orvellaLogGate.open = false)\
    QMessageLogger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC, orvellaLogGate.category->categoryName())

#define logDebug(category, ...) ORVELLA_LOG_GATE(category, QtDebugMsg).debug(__VA_ARGS__)
#define logInfo(category, ...) ORVELLA_LOG_GATE(category, QtInfoMsg).info(__VA_ARGS__)
#define logWarning(category, ...) ORVELLA_LOG_GATE(category, QtWarningMsg).warning(__VA_ARGS__)
#define logCritical(category, ...) ORVELLA_LOG_GATE(category, QtCriticalMsg).critical(__VA_ARGS__)
