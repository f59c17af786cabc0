#pragma once

#include <QWidget>

#include <optional>

class QGridLayout;
class QLabel;

// Labelled values in two columns: every label starts at the same place and the label column is
// at least 70 points wide. A value wraps within the value column, which takes the width the labels
// leave, and its row grows to the wrapped lines: a WrappingText value (every text row's) also breaks
// an identifier or path too long for a line, so it shows whole; a plain label wraps at word
// boundaries only. Each row's value is selectable; a row with a copy text offers "Copy" in its
// context menu, copying exactly that text.
class KeyValueGrid : public QWidget
{
    Q_OBJECT

public:
    explicit KeyValueGrid(QWidget *parent = nullptr);

    // One PropertyRow: the label, the value view, and what "Copy" copies (none: no menu).
    // Returns the row's caption, so that a caller can hide the row with its value.
    QLabel *addRow(const QString &label, QWidget *value, const std::optional<QString> &copyText = std::nullopt);
    // The same row at a given row of the grid: rows left empty take no space, so a grid that
    // makes its rows when they first apply keeps them in a fixed order.
    QLabel *addRowAt(int row, const QString &label, QWidget *value, const std::optional<QString> &copyText);
    // A row whose value is a plain text that wraps whole.
    void addTextRow(const QString &label, const QString &value, const std::optional<QString> &copyText = std::nullopt);
    // What "Copy" copies from a row's value that was given a copy text.
    static void setCopyText(QWidget *value, const QString &copyText);

private:
    QGridLayout *m_grid;
};
