#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class ErrorBanner;
class LoadableResourceBase;
class QStackedLayout;
class QVBoxLayout;

// The rows of a form section that shows one loadable resource: "Loading…", an error banner
// with a retry (a cached load), the empty title and message, or the caller's rows under a
// banner for a failed refresh (retry refreshes, dismiss clears it). It never starts a load.
class SettingsResourceRows : public QWidget
{
    Q_OBJECT

public:
    SettingsResourceRows(LoadableResourceBase &resource, const QString &emptyTitle,
                         const std::optional<QString> &emptyMessage, QWidget *rows, QWidget *parent = nullptr);

    ErrorBanner *refreshBanner() const { return m_refreshBanner; }

private:
    void sync();

    QPointer<LoadableResourceBase> m_resource;
    QStackedLayout *m_stack;
    QWidget *m_loading;
    QWidget *m_empty;
    ErrorBanner *m_errorBanner;
    QWidget *m_loaded;
    ErrorBanner *m_refreshBanner;
};
