#pragma once

#include <QObject>

#include <QCoroTask>

#include <functional>

class QWidget;

// Starts a screen's first load when the screen first shows rather than when it is built, so a
// screen that is made but never shown sends nothing. Lives as the screen's child.
class FirstShowLoad : public QObject
{
public:
    using Load = std::function<QCoro::Task<>()>;

    FirstShowLoad(QWidget *screen, Load load);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Load m_load;
};
