#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells a widget when its window becomes the active window. Activation reaches the top-level
// window, not every widget inside it, so the watch follows the window the widget shows in: it
// takes up the widget's window each time the widget is shown, before the widget's own show
// handling runs, or at once for a widget that already shows. Lives as the widget's child.
class WindowActivationWatch : public QObject
{
    Q_OBJECT

public:
    explicit WindowActivationWatch(QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // The widget was shown in another window than before (the first one included).
    void windowChanged(QWidget *window);
    void windowActivated();
    void windowDeactivated();

private:
    void watchWindow();

    QWidget *m_widget;
    QPointer<QWidget> m_window;
};
