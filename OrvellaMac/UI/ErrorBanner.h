#pragma once

#include "UI/MessageWidget.h"

#include <QCoroTask>

#include <functional>

class QPushButton;

// The slim inline failure strip: a warning message (verbatim, at most two lines), "Retry" when
// a retry action is given and a dismiss button when a dismiss action is given.
class ErrorBanner : public MessageWidget
{
    Q_OBJECT

public:
    using Retry = std::function<QCoro::Task<>()>;
    using Dismiss = std::function<void()>;

    ErrorBanner(const QString &message, Retry retry = {}, Dismiss dismiss = {}, QWidget *parent = nullptr);

    QString message() const { return text(); }
    void setMessage(const QString &message) { setText(message); }
    QLabel *messageLabel() const { return textLabel(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QPushButton *m_retryButton = nullptr;
};
