/*
 * Tracks the caption and value widgets of a key-value grid by a fixed row position, so that a grid
 * reused for another command updates its rows in place. `showRow` calls the caller's factory only
 * the first time a position is seen. After that it only renames the caption, updates the copy text
 * and shows the row. `hideRow` hides both widgets. The overloads that take a factory first make a
 * missing row, then hide it. `setText` puts a plain QLabel value on top of `showRow`.
 */
#include "CommandDetailGrid.h"

#include "UI/Labels.h"

#include <QLabel>

namespace {

// The returned factory runs only when a row is first made, never on later updates.
std::function<QWidget *()> textValue(bool monospaced)
{
    return [monospaced] {
        QLabel *made = Labels::plain(QString());
        return monospaced ? Labels::monospaced(made) : made;
    };
}

} // namespace

QLabel *CommandDetailGrid::setText(int position, const QString &label, const QString &text,
                                   const std::optional<QString> &copyText, bool monospaced)
{
    auto *value = static_cast<QLabel *>(showRow(position, label, copyText, textValue(monospaced)));
    value->setText(text);
    return value;
}

QWidget *CommandDetailGrid::showRow(int position, const QString &label, const std::optional<QString> &copyText,
                                    const std::function<QWidget *()> &make)
{
    auto found = m_rows.find(position);
    if (found == m_rows.end()) {
        QWidget *value = make();
        // Copy text reaches `addRowAt` only when the row is made. A later call with `std::nullopt`
        // keeps the copy text set earlier.
        QLabel *caption = addRowAt(position, label, value, copyText);
        found = m_rows.emplace(position, Row{caption, value}).first;
    } else if (copyText) {
        setCopyText(found->second.value, *copyText);
    }
    const Row &row = found->second;
    row.caption->setText(label);
    row.caption->show();
    row.value->show();
    return row.value;
}

void CommandDetailGrid::hideRow(int position)
{
    const auto found = m_rows.find(position);
    if (found == m_rows.end())
        return;
    found->second.caption->hide();
    found->second.value->hide();
}

void CommandDetailGrid::hideText(int position, const QString &label, bool monospaced)
{
    hideRow(position, label, textValue(monospaced));
}

void CommandDetailGrid::hideRow(int position, const QString &label, const std::function<QWidget *()> &make)
{
    // A position already made is only hidden. Its widget and value stay as they were, ready to be
    // shown again.
    if (!m_rows.contains(position))
        showRow(position, label, std::nullopt, make);
    hideRow(position);
}

#include "moc_CommandDetailGrid.cpp"
