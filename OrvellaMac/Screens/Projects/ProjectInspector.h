#pragma once

#include "ProjectsContext.h"

#include "Stores/Projects/ProjectData.h"

#include <QWidget>

#include <memory>

class ProjectDetailStore;
class QPushButton;
class QVBoxLayout;
class SessionsStore;

// The five most recent sessions of a project, each asking to open its session; loads the
// project's first page of sessions from the shared project store when shown.
class RecentProjectSessions : public QWidget
{
    Q_OBJECT

public:
    explicit RecentProjectSessions(SessionsStore &store, QWidget *parent = nullptr);

    static constexpr int shownRows = 5;

Q_SIGNALS:
    void openRequested(const QString &sessionId);

private:
    void rebuild();

    SessionsStore &m_store;
    QVBoxLayout *m_rows;
};

// The inspector of the selected project: its folder, figures, machine and active span, its
// recent sessions (each opening on the router), the reveal, and "Show Sessions" and "Open
// Project", which it asks the screen for. Rebuilt for every selection.
class ProjectInspector : public QWidget
{
    Q_OBJECT

public:
    ProjectInspector(const ProjectEdgeData &project, std::shared_ptr<ProjectDetailStore> store,
                     const ProjectsContext &context, QWidget *parent = nullptr);

    QPushButton *openButton() const { return m_open; }
    QPushButton *revealButton() const { return m_reveal; }

Q_SIGNALS:
    void openRequested();
    void showSessionsRequested();

private:
    std::shared_ptr<ProjectDetailStore> m_store; // shared with the project's detail screen
    QPushButton *m_open;
    QPushButton *m_reveal = nullptr;
};

// "Mar 4, 2025 – Dec 13, 2026": both dates always with their year.
QString projectActiveSpanText(const QDateTime &start, const QDateTime &end, const QLocale &locale = QLocale());
// Month and day, with the year only outside the current year.
QString projectFigureDate(const QDateTime &date, const QDateTime &now, const QLocale &locale = QLocale());
