/*
 * Builds a warning MessageWidget whose text label is selectable and capped at two lines. It adds a
 * Retry button only when a retry action is given, and shows the close button only when a dismiss
 * action is given.
 */
#include "ErrorBanner.h"

#include "DetachedTask.h"
#include "Labels.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

ErrorBanner::ErrorBanner(const QString &message, Retry retry, Dismiss dismiss, QWidget *parent)
    : MessageWidget(Type::Warning, parent)
{
    setObjectName(QStringLiteral("errorBanner"));
    setText(message);
    textLabel()->setObjectName(QStringLiteral("bannerMessage"));
    Labels::selectable(textLabel());
    setMaximumTextLines(2);

    if (retry) {
        m_retryButton = new QPushButton(this);
        m_retryButton->setObjectName(QStringLiteral("bannerRetryButton"));
        // Each click starts its own detached run of retry. The banner neither waits for that run
        // nor disables the button while it goes on.
        connect(m_retryButton, &QPushButton::clicked, this, [retry] { startDetached(retry); });
        addAction(m_retryButton);
    }
    if (dismiss) {
        setCloseButtonVisible(true);
        closeButton()->setObjectName(QStringLiteral("bannerDismissButton"));
        // The dismiss action is called on every closeRequested emitted by the banner.
        connect(this, &MessageWidget::closeRequested, this, [dismiss] { dismiss(); });
    }
    retranslateUi();
}

void ErrorBanner::changeEvent(QEvent *event)
{
    MessageWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void ErrorBanner::retranslateUi()
{
    // Only the retry button gets translated text here; the close button's look is left to
    // MessageWidget.
    if (m_retryButton)
        m_retryButton->setText(tr("Retry"));
}

#include "moc_ErrorBanner.cpp"
