#include "ErrorStateView.h"

#include "DetachedTask.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>

ErrorStateView::ErrorStateView(const QString &title, const QString &message, Retry retry, QWidget *parent)
    : ContentUnavailableView(title, QStringLiteral("exclamationmark.triangle"), message, parent)
    , m_message(message)
    , m_retry(std::move(retry))
{
    setObjectName(QStringLiteral("errorStateView"));
    if (m_retry) {
        m_retryButton = new QPushButton(tr("Retry"), this);
        m_retryButton->setObjectName(QStringLiteral("retryButton"));
        m_retryButton->setDefault(true);
        connect(m_retryButton, &QPushButton::clicked, this, &ErrorStateView::startRetry);
        addAction(m_retryButton);
    }
    auto *copy = new QPushButton(tr("Copy Error"), this);
    copy->setObjectName(QStringLiteral("copyErrorButton"));
    connect(copy, &QPushButton::clicked, this, [this] {
        // setText replaces everything on the clipboard with the plain text.
        QGuiApplication::clipboard()->setText(m_message);
    });
    addAction(copy);
}

void ErrorStateView::setRetrying(bool retrying)
{
    m_isRetrying = retrying;
    if (m_retryButton)
        m_retryButton->setEnabled(!retrying);
}

void ErrorStateView::startRetry()
{
    if (m_isRetrying)
        return;
    setRetrying(true);
    // The retry runs to its end even when it makes this view go away.
    QPointer<ErrorStateView> view(this);
    startDetached(m_retry, [view] {
        if (view)
            view->setRetrying(false);
    });
}
