#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a widget's retranslation once for each switch of language, from the event loop: a
// translator swap announces itself twice, and the change may come from a control of the very
// content being rebuilt, still inside its handler. Lives as the widget's child.
class LanguageFollower : public QObject
{
public:
    LanguageFollower(QWidget *widget, std::function<void()> retranslate);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_retranslate;
    bool m_queued = false;
};
