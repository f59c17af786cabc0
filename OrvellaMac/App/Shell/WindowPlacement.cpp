#include "WindowPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

QRect placed(QSize size, QMargins frame, QRect over, QRect available)
{
    const QSize client = size.boundedTo(available.size().shrunkBy(frame));
    QRect outer(QPoint(), client.grownBy(frame));
    outer.moveCenter(over.isValid() ? over.center() : available.center());
    outer.moveLeft(qBound(available.left(), outer.left(), available.right() + 1 - outer.width()));
    outer.moveTop(qBound(available.top(), outer.top(), available.bottom() + 1 - outer.height()));
    return outer.marginsRemoved(frame);
}

namespace {

// The decoration the window manager puts around a window: what it put around one already shown.
QMargins frameOf(const QWidget *shown)
{
    if (!shown || !shown->isVisible())
        return {};
    const QRect outer = shown->frameGeometry();
    const QRect inner = shown->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

const QWidget *anyShownWindow()
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

} // namespace

void placeNew(QWidget *window, const QWidget *over)
{
    if (over && !over->isVisible())
        over = nullptr;
    QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window whose layout fixes its size (Settings) has that size only once laid out.
    if (QLayout *layout = window->layout())
        layout->activate();
    const QMargins frame = frameOf(over ? over : anyShownWindow());
    const QRect client = placed(window->size(), frame, over ? over->frameGeometry() : QRect(),
                                screen->availableGeometry());
    window->resize(client.size().expandedTo(window->minimumSize()));
    // A window's position is that of its frame.
    window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace WindowPlacement
