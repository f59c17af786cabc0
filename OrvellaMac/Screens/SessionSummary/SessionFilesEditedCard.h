#pragma once

#include "SessionSummaryContext.h"

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/DashboardCard.h"

class QPushButton;
class QVBoxLayout;

// The "Files Edited" card of the summary: the first five paths the session edited (all after
// "+N more"), each with "Copy Path" and, when the session ran on this machine and the file is
// still there, a reveal in the file manager. The summary page owns it.
class SessionFilesEditedCard : public DashboardCard
{
    Q_OBJECT

public:
    SessionFilesEditedCard(const SessionDetailData &session, const SessionSummaryContext &context,
                           QWidget *parent = nullptr);

    bool showsAll() const { return m_showsAll; }
    void setShowsAll(bool showsAll);
    // The existing file of a recorded path when the session ran here; none otherwise.
    std::optional<QUrl> fileURL(const QString &path) const;

private:
    SessionFilesEditedCard(const SessionDetailData &session, const SessionSummaryContext &context, QWidget *content,
                           QWidget *parent);
    void rebuildRows();
    QWidget *fileRow(const QString &path);

    SessionDetailData m_session;
    SessionSummaryContext m_context;
    bool m_isOnThisMachine = false;
    bool m_showsAll = false;
    QWidget *m_rows;
    QVBoxLayout *m_rowsLayout;
    QPushButton *m_expand = nullptr;
};
