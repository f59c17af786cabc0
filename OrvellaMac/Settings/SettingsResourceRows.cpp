/*
 * Shows one loadable resource as a stack of four pages: a loading row, an error banner, an empty
 * message, and the caller's rows under a refresh-error banner. It switches between them whenever
 * the resource signals a state or refresh-error change. The constructor builds the pages and calls
 * sync once. sync reads the resource's state kind and refresh error, and nothing here starts a
 * load. The resource is held through a QPointer, so retries and syncs do nothing once it is
 * destroyed.
 */
#include "SettingsResourceRows.h"

#include "Stores/LoadableResourceBase.h"
#include "UI/BusyIndicator.h"
#include "UI/ErrorBanner.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

SettingsResourceRows::SettingsResourceRows(LoadableResourceBase &resource, const QString &emptyTitle,
                                           const std::optional<QString> &emptyMessage, QWidget *rows,
                                           QWidget *parent)
    : QWidget(parent), m_resource(&resource), m_stack(new QStackedLayout(this))
{
    m_loading = new QWidget(this);
    m_loading->setObjectName(QStringLiteral("resourceLoading"));
    m_loading->setMinimumHeight(44);
    auto *loadingRow = new QHBoxLayout(m_loading);
    loadingRow->setSpacing(8);
    loadingRow->addStretch(1);
    auto *spinner = new BusyIndicator(16, m_loading);
    spinner->setObjectName(QStringLiteral("resourceLoadingIndicator"));
    loadingRow->addWidget(spinner);
    auto *loadingText = Labels::plain(tr("Loading…"), m_loading);
    loadingText->setForegroundRole(QPalette::PlaceholderText);
    loadingRow->addWidget(loadingText);
    loadingRow->addStretch(1);

    // The retry loads from cache. The QPointer check skips it if the resource was destroyed while
    // the banner stayed on screen.
    m_errorBanner = new ErrorBanner(QString(), [this]() -> QCoro::Task<> {
        if (m_resource)
            co_await m_resource->loadCached();
    }, {}, this);
    m_errorBanner->setObjectName(QStringLiteral("resourceError"));

    m_empty = new QWidget(this);
    m_empty->setObjectName(QStringLiteral("resourceEmpty"));
    m_empty->setMinimumHeight(64);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setSpacing(4);
    emptyColumn->addStretch(1);
    auto *title = Labels::plain(emptyTitle, m_empty);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    emptyColumn->addWidget(title, 0, Qt::AlignHCenter);
    if (emptyMessage) {
        auto *message = Labels::plain(*emptyMessage, m_empty);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignHCenter);
        message->setForegroundRole(QPalette::PlaceholderText);
        emptyColumn->addWidget(message);
    }
    emptyColumn->addStretch(1);

    m_loaded = new QWidget(this);
    auto *loadedColumn = Layouts::column(m_loaded);
    // This banner sits inside the loaded page, above the rows, so it can only be seen while
    // content is shown. Retry refreshes the resource, and dismiss clears the resource's refresh
    // error.
    m_refreshBanner = new ErrorBanner(
        QString(),
        [this]() -> QCoro::Task<> {
            if (m_resource)
                co_await m_resource->refresh();
        },
        [this] {
            if (m_resource)
                m_resource->setRefreshError(std::nullopt);
        },
        m_loaded);
    m_refreshBanner->setObjectName(QStringLiteral("resourceRefreshError"));
    loadedColumn->addWidget(m_refreshBanner);
    // The caller's rows are reparented into the loaded page, so from here this widget owns them.
    rows->setParent(m_loaded);
    loadedColumn->addWidget(rows);

    // The cast gives the initializer list a single element type. The stack takes each page in
    // turn.
    for (QWidget *page : {m_loading, static_cast<QWidget *>(m_errorBanner), m_empty, m_loaded})
        m_stack->addWidget(page);
    connect(&resource, &LoadableResourceBase::stateChanged, this, &SettingsResourceRows::sync);
    connect(&resource, &LoadableResourceBase::refreshErrorChanged, this, &SettingsResourceRows::sync);
    // Called once now, because the resource may already be loaded or failed, and then no signal
    // would arrive to show it.
    sync();
}

void SettingsResourceRows::sync()
{
    if (!m_resource)
        return;
    switch (m_resource->stateKind()) {
    case PageStateKind::Loading:
        m_stack->setCurrentWidget(m_loading);
        break;
    case PageStateKind::Error:
        // The message is set on every sync, so a later failure replaces the text of an earlier
        // one.
        m_errorBanner->setMessage(m_resource->stateErrorMessage());
        m_stack->setCurrentWidget(m_errorBanner);
        break;
    case PageStateKind::Empty:
        m_stack->setCurrentWidget(m_empty);
        break;
    case PageStateKind::Loaded:
        m_stack->setCurrentWidget(m_loaded);
        break;
    }
    // This is checked apart from the state switch. The banner's visibility is kept current even
    // while another page is shown, so it is right whenever the loaded page comes back.
    const auto refreshError = m_resource->refreshError();
    m_refreshBanner->setVisible(refreshError.has_value());
    if (refreshError)
        m_refreshBanner->setMessage(refreshError->message());
}

#include "moc_SettingsResourceRows.cpp"
