#pragma once

#include "UI/KeyValueGrid.h"

#include <functional>
#include <map>
#include <optional>

class QLabel;

// A key-value grid of one command that is filled again for the next command: each row has a
// fixed position, is made the first time it applies and then only given new values, and is
// hidden while it does not apply. Owned by its parent widget (the inspector's section or a card).
class CommandDetailGrid : public KeyValueGrid
{
    Q_OBJECT

public:
    using KeyValueGrid::KeyValueGrid;

    // The row at `position` with a plain-text value, made when it first applies.
    QLabel *setText(int position, const QString &label, const QString &text, const std::optional<QString> &copyText,
                    bool monospaced = false);
    // The row at `position` whose value `make` builds once; shown, captioned `label`, copying `copyText`.
    QWidget *showRow(int position, const QString &label, const std::optional<QString> &copyText,
                     const std::function<QWidget *()> &make);
    // Hides the row at `position`, if it was ever made.
    void hideRow(int position);
    // Hides the row at `position`, making it first, so that a command it applies to makes nothing.
    void hideRow(int position, const QString &label, const std::function<QWidget *()> &make);
    // Hides the plain-text row at `position`, making it first.
    void hideText(int position, const QString &label, bool monospaced = false);

private:
    struct Row
    {
        QLabel *caption;
        QWidget *value;
    };

    std::map<int, Row> m_rows;
};
