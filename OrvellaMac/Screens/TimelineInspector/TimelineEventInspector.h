#pragma once

#include "Stores/Timeline/TimelineRow.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QVBoxLayout;

// The inspector column of the Timeline tab: the turn, event or tool-call inspector for the
// selected row, or "No Selection". Each kind's inspector is made when a row of that kind is
// first selected and kept: the selection moving to a row of a kind shown before updates that
// inspector in place (its code blocks keep their wrap choice) and shows it instead of the other.
class TimelineEventInspector : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { none, turn, event, toolCall };

    explicit TimelineEventInspector(const QLocale &locale, QWidget *parent = nullptr);

    void setRow(const std::optional<TimelineRow> &row, const std::optional<QDateTime> &sessionStart);

    Kind kind() const { return m_kind; }
    QWidget *current() const { return m_pages[std::size_t(m_kind)]; }

private:
    // The kind's page, made on first use by `make`; a page made is hidden until showPage().
    template<typename Page, typename Make>
    Page *page(Kind kind, Make make);
    // Shows the kind's page in place of the current one. A page is given its item before it is
    // shown: showing it lays the column out at once, and an empty page would narrow the column
    // for that pass and move everything beside it twice.
    void showPage(Kind kind);

    QLocale m_locale;
    QVBoxLayout *m_layout;
    std::array<QPointer<QWidget>, 4> m_pages;
    Kind m_kind = Kind::none;
};
