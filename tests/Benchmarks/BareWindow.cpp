// The floor the start-up benchmark compares against: a main window with one label, reporting its
// first painted frame the way orvella-desktop does.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

QElapsedTimer startupClock;

class FirstPaintReporter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && qobject_cast<QMainWindow *>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                std::fprintf(stderr, "Startup: first paint at %lld ms\n", startupClock.elapsed());
                std::fflush(stderr);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    startupClock.start();
    QApplication app(argc, argv);
    FirstPaintReporter firstPaint;
    app.installEventFilter(&firstPaint);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(1240, 820);
    window.show();
    return app.exec();
}
