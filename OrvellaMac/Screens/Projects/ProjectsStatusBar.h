#pragma once

#include <QWidget>

class ErrorBanner;
class PagedFailureBanner;
class ProjectsStore;
class QLabel;
class BusyIndicator;
class QPushButton;

// The line under the projects table: the counts, the fill's progress, "Load All", and the
// banner of a failed page with "Retry" (which resumes at that page) and "Dismiss".
class ProjectsStatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectsStatusBar(ProjectsStore &store, QWidget *parent = nullptr);

    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *loadAllButton() const { return m_loadAll; }
    ErrorBanner *banner() const;

private:
    void sync();
    void loadAll();

    ProjectsStore &m_store;
    PagedFailureBanner *m_banner;
    QLabel *m_summary;
    BusyIndicator *m_spinner;
    QPushButton *m_loadAll;
};

// "1 project" / "12 projects".
QString projectCountText(qint64 count);
