#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class AuthService;
class BusyIndicator;
class QLabel;
class QPushButton;

// A one-shot wait the launching view runs on; tests give one they fire by hand.
class LaunchingTimer
{
public:
    virtual ~LaunchingTimer() = default;
    virtual void start(std::chrono::milliseconds interval, std::function<void()> fire) = 0;
};

// A full-window diagonal gradient behind the launching and sign-in screens; dragging anywhere
// on it moves the window. The content sits 32 pixels in from every edge.
class OnboardingBackdrop : public QWidget
{
    Q_OBJECT

public:
    explicit OnboardingBackdrop(QWidget *content, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

// What a main window shows while it starts: nothing but the backdrop, and a small busy
// indicator once the wait has lasted 0.3 seconds, so that a quick start never flashes one.
// While the stored session is still awaited from the keychain (its prompt may be waiting for a
// password, or the keyring may not answer at all), it says so with the indicator, and after
// keyringWaitBound offers to go on signed out.
class LaunchingView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int revealDelayMs = 300;
    static constexpr std::chrono::milliseconds keyringWaitBound{10000};

    // With no auth service there is no keychain to wait for; without a timer a QTimer waits.
    explicit LaunchingView(AuthService *auth = nullptr, std::unique_ptr<LaunchingTimer> timer = {},
                           QWidget *parent = nullptr);
    ~LaunchingView() override;
    bool showsProgress() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void reveal();
    void offerToContinue();
    void updateKeyringWait();
    void retranslate();

    AuthService *m_auth;
    std::unique_ptr<LaunchingTimer> m_timer;
    BusyIndicator *m_progress;
    QLabel *m_keyringWait;
    QPushButton *m_continueSignedOut;
    bool m_revealed = false;
    bool m_offersToContinue = false;
};
