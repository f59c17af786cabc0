#pragma once

#include "PeriodNavigation.h"

#include <QWidget>

#include <functional>

class QMenu;
class QToolButton;

// The toolbar control that steps a report screen through weeks or months: back, a menu titled
// with the shown period (this period and the recent ones), and forward up to the current period.
// Publishes the same stepping for the View menu while it is shown. The period belongs to the
// screen; the navigator announces each change.
class PeriodNavigator : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    PeriodNavigator(ReportPeriod period, int recentCount, QWidget *parent = nullptr);

    ReportPeriod period() const { return m_period; }
    void setPeriod(const ReportPeriod &period);
    // The moment and time zone the current period is worked out for; tests fix them.
    void setClock(Clock clock, QTimeZone zone);
    void setLocale(const QLocale &locale);

    bool canGoForward() const;
    void previous();
    void next();
    // The menu's items, built when it opens.
    void rebuildMenu();

    QToolButton *backButton() const { return m_back; }
    QToolButton *periodButton() const { return m_periodButton; }
    QToolButton *forwardButton() const { return m_forward; }
    QMenu *periodMenu() const { return m_menu; }

Q_SIGNALS:
    void periodChanged(const ReportPeriod &period);

protected:
    bool event(QEvent *event) override;

private:
    ReportPeriod current() const;
    void retranslateUi();
    void update();
    void steadyPeriodWidth();
    void publish();

    ReportPeriod m_period;
    int m_recentCount;
    Clock m_clock;
    QTimeZone m_zone;
    QLocale m_locale;
    QToolButton *m_back;
    QToolButton *m_periodButton;
    QToolButton *m_forward;
    QMenu *m_menu;
};
