#pragma once

#include <QTimer>
#include <QWidget>

class BusyIndicator;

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
class LaunchingView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int revealDelayMs = 300;

    explicit LaunchingView(QWidget *parent = nullptr);
    bool showsProgress() const;

private:
    BusyIndicator *m_progress;
    QTimer m_reveal;
};
