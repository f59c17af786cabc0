#pragma once

#include "Stores/Overview/OverviewStore.h"
#include "UI/ScreenFrame.h"

#include <QWidget>


class CurrentResourceRefresh;
class DashboardLoadState;
class LoadStateView;
class RangePicker;
class ResourceUsagePreference;
class ScreenHeader;
class UserDefaults;

// The overview dashboard under its header (title, refresh status, Refresh): coding time,
// sessions and streaks of the last 30 days, the daily coding time, the most used programs
// (each asks for the commands list filtered to it), the coding agents' tokens and cost, and the
// editor activity.
class OverviewScreen : public QWidget
{
    Q_OBJECT

public:
    // Without `storage` (the activation refresh's setting) there is no refresh on activation.
    explicit OverviewScreen(OverviewStore &store, UserDefaults *storage = nullptr,
                            ResourceUsagePreference *resourceUsage = nullptr, QWidget *parent = nullptr);

    ScreenHeader *header() const { return m_frame.header(); }
    LoadStateView *loadStateView() const;

Q_SIGNALS:
    // The commands list, filtered to a top program.
    void openProgramRequested(const QString &program);

private:
    QWidget *buildPage();

    OverviewStore &m_store;
    ScreenFrame m_frame;
    DashboardLoadState *m_loadState;
};

// The editor coding activity over the range the user picks (30 days at first), under its header
// (title, refresh status, the range picker and Refresh).
class CodingActivityScreen : public QWidget
{
    Q_OBJECT

public:
    // Without `storage` (the activation refresh's setting) there is no refresh on activation.
    explicit CodingActivityScreen(CodingActivityStore &store, UserDefaults *storage = nullptr,
                                  ResourceUsagePreference *resourceUsage = nullptr, QWidget *parent = nullptr);

    ScreenHeader *header() const { return m_frame.header(); }
    CurrentResourceRefresh *refresh() const { return m_frame.currentRefresh(); }
    LoadStateView *loadStateView() const;
    RangePicker *rangePicker() const { return m_range; }

private:
    void bind();
    QWidget *buildPage();
    void load();

    CodingActivityStore &m_store;
    ScreenFrame m_frame;
    RangePicker *m_range;
    DashboardLoadState *m_loadState;
};
