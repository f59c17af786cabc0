#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Gives a list or table the Copy shortcut of its screen: the text the screen makes of the
// selection goes to the clipboard, and nothing when there is none (the view's own copy of the
// current cell never runs). Lives as the view's child.
class CopyShortcut : public QObject
{
public:
    using Text = std::function<QString()>;

    CopyShortcut(QWidget *view, Text text);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Text m_text;
};
