#pragma once

#include "ContentUnavailableView.h"

#include <QCoroTask>

#include <functional>

class QPushButton;

// The full-size failure view: the title with a warning symbol, the message (verbatim,
// selectable), "Retry" when a retry action is given, and "Copy Error". "Retry" stays disabled
// until the retry it started has returned.
class ErrorStateView : public ContentUnavailableView
{
    Q_OBJECT

public:
    using Retry = std::function<QCoro::Task<>()>;

    ErrorStateView(const QString &title, const QString &message, Retry retry = {}, QWidget *parent = nullptr);

    QPushButton *retryButton() const { return m_retryButton; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void startRetry();
    void setRetrying(bool retrying);

    QString m_message;
    Retry m_retry;
    QPushButton *m_retryButton = nullptr;
    QPushButton *m_copyButton;
    bool m_isRetrying = false;
};
