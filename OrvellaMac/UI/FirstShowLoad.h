#pragma once

#include <QObject>

#include <QCoroTask>

#include <functional>

class LoadableResourceBase;
class QWidget;

// Starts a screen's first load when the screen first shows rather than when it is built, so a
// screen that is made but never shown sends nothing. Lives as the screen's child.
class FirstShowLoad : public QObject
{
public:
    using Load = std::function<QCoro::Task<>()>;
    // EveryShow starts the load again at each show: a screen that may load only while it is
    // shown and allowed to (behind the admin gate), whose load does nothing once done.
    enum class Shows { First, Every };

    FirstShowLoad(QWidget *screen, Load load, Shows shows = Shows::First);
    // The usual first load: the resource's loadIfNeeded(), nothing once the resource is gone.
    FirstShowLoad(QWidget *screen, LoadableResourceBase *resource);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Load m_load;
    Shows m_shows;
};
