#include "ErrorStateView.h"

#include "DetachedTask.h"
#include "VisualColors.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>

namespace {

// Fills a button with the accent colour of the appearance, white text on it, and fills it again
// when the palette of the view around it switches between light and dark (the button's own
// palette is pinned by its style sheet). Owned by the button.
class ProminentStyle : public QObject
{
public:
    ProminentStyle(QPushButton *button, QWidget *view)
        : QObject(button)
        , m_button(button)
        , m_view(view)
    {
        view->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::PaletteChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        const QColor fill = VisualColors::accent().resolved(m_view->palette());
        if (fill == m_fill)
            return;
        m_fill = fill;
        m_button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
                                               " padding: 4px 14px; }"
                                               "QPushButton:pressed { background: %2; }"
                                               "QPushButton:disabled { background: %3; color: rgba(255, 255, 255, 0.7); }")
                                    .arg(fill.name(), fill.darker(115).name(), fill.lighter(130).name()));
    }

    QPushButton *m_button;
    QWidget *m_view;
    QColor m_fill;
};

} // namespace

ErrorStateView::ErrorStateView(const QString &title, const QString &message, Retry retry, QWidget *parent)
    : ContentUnavailableView(title, QStringLiteral("exclamationmark.triangle"), message, parent)
    , m_message(message)
    , m_retry(std::move(retry))
{
    setObjectName(QStringLiteral("errorStateView"));
    if (m_retry) {
        m_retryButton = new QPushButton(this);
        m_retryButton->setObjectName(QStringLiteral("retryButton"));
        m_retryButton->setDefault(true);
        new ProminentStyle(m_retryButton, this);
        connect(m_retryButton, &QPushButton::clicked, this, &ErrorStateView::startRetry);
        addAction(m_retryButton);
    }
    m_copyButton = new QPushButton(this);
    m_copyButton->setObjectName(QStringLiteral("copyErrorButton"));
    connect(m_copyButton, &QPushButton::clicked, this, [this] {
        // setText replaces everything on the clipboard with the plain text.
        QGuiApplication::clipboard()->setText(m_message);
    });
    addAction(m_copyButton);
    retranslateUi();
}

void ErrorStateView::changeEvent(QEvent *event)
{
    ContentUnavailableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void ErrorStateView::retranslateUi()
{
    if (m_retryButton)
        m_retryButton->setText(tr("Retry"));
    m_copyButton->setText(tr("Copy Error"));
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

#include "moc_ErrorStateView.cpp"
