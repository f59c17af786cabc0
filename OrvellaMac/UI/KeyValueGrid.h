#pragma once

#include <QWidget>

#include <optional>

class QGridLayout;

// Labelled values in two columns: every label starts at the same place and the label column is
// at least 70 points wide. Every text of a value wraps at word boundaries within the value column,
// which takes the width the labels leave. Each row's value is selectable; a row with a copy text
// offers "Copy" in its context menu, copying exactly that text.
class KeyValueGrid : public QWidget
{
    Q_OBJECT

public:
    explicit KeyValueGrid(QWidget *parent = nullptr);

    // One PropertyRow: the label, the value view, and what "Copy" copies (none: no menu).
    void addRow(const QString &label, QWidget *value, const std::optional<QString> &copyText = std::nullopt);
    // A row whose value is a plain text.
    void addTextRow(const QString &label, const QString &value, const std::optional<QString> &copyText = std::nullopt);

private:
    QGridLayout *m_grid;
};
