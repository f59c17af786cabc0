#pragma once

#include <QObject>

#include <functional>

class InspectorSplitView;
class QAbstractItemView;

// The keys a list screen's table gives its inspector column: Space shows or hides the column,
// Escape (where the screen takes it) first clears what the screen names and otherwise closes the
// column, Return and Enter (where the screen takes them) run the screen's primary action. Space
// with a modifier stays the table's own (Ctrl+Space toggles a row's selection). Lives as the
// table's child.
class InspectorKeys : public QObject
{
public:
    // Gives true when it cleared something (a search, a filter, a selection), so the column stays.
    using ClearStep = std::function<bool()>;
    using PrimaryAction = std::function<void(Qt::KeyboardModifiers)>;

    InspectorKeys(QAbstractItemView *view, InspectorSplitView *split);

    // Escape closes the column once `clearFirst` (when given) finds nothing left to clear.
    void closeOnEscape(ClearStep clearFirst = {});
    void setPrimaryAction(PrimaryAction action);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

    InspectorSplitView *m_split;
    bool m_takesEscape = false;
    ClearStep m_clearFirst;
    PrimaryAction m_primaryAction;
};
