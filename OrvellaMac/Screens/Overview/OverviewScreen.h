#pragma once

#include "Stores/Overview/OverviewStore.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class LoadStateView;
class QVBoxLayout;
class RangePicker;

// The overview dashboard: coding time, sessions and streaks of the last 30 days, the daily
// coding time, the most used programs (each opens the commands list filtered to it), the
// coding agents' tokens and cost, and the editor activity.
class OverviewScreen : public QWidget
{
    Q_OBJECT

public:
    using OpenProgram = std::function<void(const QString &program)>;

    OverviewScreen(OverviewStore &store, OpenProgram openProgram, QWidget *parent = nullptr);

    LoadStateView *loadStateView() const { return m_loadState; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sync();

    OverviewStore &m_store;
    OpenProgram m_openProgram;
    LoadStateView *m_loadState;
    QWidget *m_host;
    QVBoxLayout *m_hostLayout;
    QPointer<QWidget> m_content;
};

// The editor coding activity over the range the user picks (30 days at first).
class CodingActivityScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CodingActivityScreen(CodingActivityStore &store, QWidget *parent = nullptr);

    LoadStateView *loadStateView() const { return m_loadState; }
    RangePicker *rangePicker() const { return m_range; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void bind();
    void sync();
    void load();

    CodingActivityStore &m_store;
    RangePicker *m_range;
    LoadStateView *m_loadState;
    QWidget *m_host;
    QVBoxLayout *m_hostLayout;
    QPointer<QWidget> m_content;
    QMetaObject::Connection m_stateConnection;
};
