#pragma once

#include "MenuBarKit.h"

#include "Stores/Commands/CommandRecords.h"
#include "Stores/MenuBar/TodaySpendCalculator.h"
#include "Stores/Sessions/RecentSessionSummary.h"

#include <QDateTime>

#include <optional>
#include <vector>

class QLabel;

// The daemon's state as the tray shows it; the local set-up service's status fills it.
struct MenuBarDaemonStatus
{
    enum class Kind { unknown, running, stopped };
    Kind kind = Kind::unknown;
    QString text; // running: the summary ("3 ms"); stopped: the reason
};

// The texts of the tray's rows.
namespace MenuBarTexts {
// "<$0.01" under a cent, else "$%.2f".
QString cost(double usd);
// "<project> · 5 min. ago", either part left out when absent; a future start reads as now.
QString sessionSubtitle(const RecentSessionSummary &session, const QDateTime &now);
// "Succeeded" or "Exited with status 130".
QString commandStatus(const RecentCommandSummary &command);
// "Not updated yet", "Updating…" or "Updated 9:41 AM".
QString lastUpdatedLine(const std::optional<QDateTime> &lastUpdated, bool isRefreshing);
} // namespace MenuBarTexts

// "Recent Sessions": a row per session; a click opens it in the main window, an Alt-click or
// "Open in New Window" in a window of its own.
class MenuBarSessionsCard : public MenuBarSection
{
    Q_OBJECT

public:
    MenuBarSessionsCard(const std::vector<RecentSessionSummary> &sessions, const QDateTime &now,
                        QWidget *parent = nullptr);

    QList<QAbstractButton *> rows() const { return m_rows; }

Q_SIGNALS:
    void openRequested(const QString &sessionId, bool newWindow);
    void showAllRequested();

private:
    QList<QAbstractButton *> m_rows;
};

// "Today": today's tokens and cost.
class MenuBarTodayCard : public MenuBarSection
{
    Q_OBJECT

public:
    explicit MenuBarTodayCard(const std::optional<TodaySpendCalculator::Spend> &spend, QWidget *parent = nullptr);
};

// "Recent Commands": the first five commands with their outcome; a click opens the command.
class MenuBarCommandsCard : public MenuBarSection
{
    Q_OBJECT

public:
    explicit MenuBarCommandsCard(const QList<RecentCommandSummary> &commands, QWidget *parent = nullptr);

    QList<QAbstractButton *> rows() const { return m_rows; }

Q_SIGNALS:
    void openRequested(qint64 commandId);
    void showAllRequested();

private:
    QList<QAbstractButton *> m_rows;
};

// "This Computer": whether the daemon answers, with "Fix…" when it does not.
class MenuBarDaemonCard : public MenuBarSection
{
    Q_OBJECT

public:
    explicit MenuBarDaemonCard(const MenuBarDaemonStatus &status, QWidget *parent = nullptr);

Q_SIGNALS:
    void fixRequested();
};

// The panel's top row: the mark, "Orvella", the last-updated line, Refresh (Ctrl+R) and Open.
class MenuBarHeader : public QWidget
{
    Q_OBJECT

public:
    explicit MenuBarHeader(QWidget *parent = nullptr);

    void setStatus(const std::optional<QDateTime> &lastUpdated, bool isRefreshing);
    QLabel *statusLabel() const { return m_status; }
    QAbstractButton *refreshButton() const { return m_refresh; }

Q_SIGNALS:
    void refreshRequested();
    void openAppRequested();

private:
    QLabel *m_status;
    QAbstractButton *m_refresh;
};

// The panel's bottom rows: Open Orvella, Settings… and Quit Orvella with their shortcuts.
class MenuBarFooter : public QWidget
{
    Q_OBJECT

public:
    explicit MenuBarFooter(QWidget *parent = nullptr);

Q_SIGNALS:
    void openAppRequested();
    void openSettingsRequested();
    void quitRequested();
};

// The application's mark on a rounded square.
class MenuBarAppIcon : public QWidget
{
    Q_OBJECT

public:
    explicit MenuBarAppIcon(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
