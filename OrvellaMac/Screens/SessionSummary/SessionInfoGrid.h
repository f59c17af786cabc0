#pragma once

#include "SessionSummaryContext.h"

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/KeyValueGrid.h"

// Where and how a session ran: client, models, machine, host alias, terminal, OS, repository,
// directory, entrypoint and the session id, each row with "Copy"; rows without a value are left
// out, the session id never is. A repository that reads as a web address is a link. Shown in the
// summary's "Session Info" card and in the Summary tab's inspector, which each own one.
class SessionInfoGrid : public KeyValueGrid
{
    Q_OBJECT

public:
    SessionInfoGrid(const SessionDetailData &session, const SessionSummaryContext &context, QWidget *parent = nullptr);

    // The row labels in order, for tests and accessibility.
    QStringList rowLabels() const { return m_labels; }

private:
    void add(const QString &label, QWidget *value, const QString &copyText);

    QStringList m_labels;
};
