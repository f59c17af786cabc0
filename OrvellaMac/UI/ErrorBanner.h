#pragma once

#include <QCoroTask>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

// The slim inline failure strip: a warning symbol, the message (verbatim, at most two lines),
// "Retry" when a retry action is given and a dismiss button when a dismiss action is given.
class ErrorBanner : public QWidget
{
    Q_OBJECT

public:
    using Retry = std::function<QCoro::Task<>()>;
    using Dismiss = std::function<void()>;

    ErrorBanner(const QString &message, Retry retry = {}, Dismiss dismiss = {}, QWidget *parent = nullptr);

    QString message() const;
    void setMessage(const QString &message);
    QLabel *messageLabel() const { return m_message; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_message;
    QPushButton *m_retryButton = nullptr;
    QToolButton *m_dismissButton = nullptr;
};
