#pragma once

#include "Stores/Timeline/TimelineRow.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <optional>

class QVBoxLayout;

// The inspector column of the Timeline tab: the turn, event or tool-call inspector for the
// selected row, or "No Selection". While the selection moves between rows of one kind the
// same inspector is updated in place (its code blocks keep their wrap choice); a change of
// kind, or to or from no selection, replaces it.
class TimelineEventInspector : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { none, turn, event, toolCall };

    explicit TimelineEventInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setRow(const std::optional<TimelineRow> &row, const std::optional<QDateTime> &sessionStart);

    Kind kind() const { return m_kind; }
    QWidget *current() const { return m_current; }

private:
    void replace(QWidget *widget, Kind kind);

    QLocale m_locale;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_current;
    Kind m_kind = Kind::none;
};
