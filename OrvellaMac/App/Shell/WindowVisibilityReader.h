#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells a view whether the window it sits in can be seen: shown and not minimised, or the
// active window. Follows the view into whichever window it is placed in; reports arrive after
// the current event has been handled, and `isVisibleChanged` fires only on a real change.
// A child of the view it watches.
class WindowVisibilityReader : public QObject
{
    Q_OBJECT

public:
    explicit WindowVisibilityReader(QWidget *view);

    bool isVisible() const { return m_isVisible; }
    // Whether a window counts as visible; a null window does not.
    static bool windowIsVisible(const QWidget *window);

Q_SIGNALS:
    void isVisibleChanged(bool isVisible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attachToWindow();
    void report(bool visible);

    QWidget *m_view;
    QPointer<QWidget> m_window;
    bool m_isVisible = false;
};
