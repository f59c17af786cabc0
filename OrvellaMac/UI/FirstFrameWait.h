#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

// Runs a piece of work once a top-level widget has painted and flushed its first frame: the work
// is posted when the window's surface is first exposed and runs once that expose, which paints and
// flushes the frame, has returned. A window that is exposed already runs it at once; one that
// never shows a frame (shown minimised, no display) runs it after a while. Each wait is a filter
// on the window's surface, and Qt asks the filter installed last first: of several waits on one
// window, the one made last runs first.
class FirstFrameWait : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultFallbackMs = 3000;

    // The wait belongs to `context`: the work does not run once the context is gone.
    static void start(QWidget *window, QObject *context, std::function<void()> work,
                      int fallbackMs = defaultFallbackMs);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstFrameWait(QWidget *window, QObject *context, std::function<void()> work);

    void watchSurface(QWindow *surface);
    void run();

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_surface;
    std::function<void()> m_work;
};
