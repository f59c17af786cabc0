#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

// What a user has done to a widget tree that the tree's builder does not know: item-view
// selection, current index and scroll positions, scroll areas' positions, text typed into
// editable fields, checked buttons, chosen tabs and combo entries, splitter sizes and the focus.
// Captured from one tree and applied to another built by the same code for the same data (a
// view rebuilt for a new language, say): widgets are matched by their place in the tree, their
// class and object name.
class ViewStateTransplant
{
public:
    ViewStateTransplant();
    ~ViewStateTransplant();
    ViewStateTransplant(ViewStateTransplant &&) noexcept;
    ViewStateTransplant &operator=(ViewStateTransplant &&) noexcept;

    static ViewStateTransplant capture(const QWidget *root);

    // Sets the values at once, then the selections and scroll positions once the new tree has
    // laid out and its models have filled (tried again a few times while they have not).
    void applyTo(QWidget *root) const;

    bool isEmpty() const;

    struct Entry;

private:
    std::shared_ptr<const std::vector<Entry>> m_entries;
    QString m_focusPath;
};
