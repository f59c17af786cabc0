// The floor the start-up benchmark compares against: a main window with one label, reporting its
// first painted frame the way orvella-desktop does.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

QElapsedTimer startupClock;

// Reports once the main window's first expose, which paints and flushes its frame, has returned.
class FirstPaintReporter : public QObject
{
public:
    explicit FirstPaintReporter(QWidget *window) : m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == m_window->windowHandle()
            && m_window->windowHandle()->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                std::fprintf(stderr, "Startup: first paint at %lld ms\n", startupClock.elapsed());
                std::fflush(stderr);
            });
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

int main(int argc, char *argv[])
{
    startupClock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    FirstPaintReporter firstPaint(&window);
    app.installEventFilter(&firstPaint);
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(1240, 820);
    window.show();
    return app.exec();
}
