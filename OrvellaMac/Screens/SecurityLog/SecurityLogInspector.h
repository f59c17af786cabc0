#pragma once

#include "Stores/SecurityLog/AuditLogEntry.h"

#include <QPointer>
#include <QWidget>

#include <optional>

// The inspector of the security log: one event in full (header, event and origin facts, the
// user agent and the detail), or "No Event Selected" when none or several are selected.
class SecurityLogInspector : public QWidget
{
    Q_OBJECT

public:
    explicit SecurityLogInspector(QWidget *parent = nullptr);

    void setEntry(const std::optional<AuditLogEntry> &entry);
    std::optional<qint64> shownEntryId() const { return m_shownId; }

private:
    QWidget *buildPane(const AuditLogEntry &entry);

    QPointer<QWidget> m_current;
    std::optional<qint64> m_shownId;
    bool m_showsPlaceholder = false;
};
