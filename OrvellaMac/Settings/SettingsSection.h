#pragma once

#include <QFrame>
#include <QStringList>

#include <optional>

class QLabel;
class QVBoxLayout;
class SegmentedPicker;

// One section of a grouped settings form: an optional header above a rounded box of rows
// (separated by hairlines) and an optional footer below it. The form owns its sections.
class SettingsSection : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsSection(const std::optional<QString> &header = std::nullopt,
                             const std::optional<QString> &footer = std::nullopt, QWidget *parent = nullptr);

    // Adds a row at the end of the box; a hairline separates it from the row before.
    void addRow(QWidget *row);
    // A row made of a label on the leading side and a control on the trailing side; returns it.
    QWidget *addLabeledRow(const QString &label, QWidget *control);
    // A labeled row whose control is an empty plain-text value named `objectName`; returns the value.
    QLabel *addValueRow(const QString &label, const QString &objectName);
    // Shows or hides a row with the hairline above it, keeping its place for later.
    static void setRowVisible(QWidget *row, bool visible);
    QLabel *headerLabel() const { return m_header; }
    QLabel *footerLabel() const { return m_footer; }
    QFrame *box() const { return m_box; }

private:
    QLabel *m_header = nullptr;
    QLabel *m_footer = nullptr;
    QFrame *m_box;
    QVBoxLayout *m_rows;
};

// A vertical stack of sections with the form's margins, scrolling when it is taller than its
// pane: the pane's body.
QWidget *makeSettingsForm(QWidget *parent, std::initializer_list<QWidget *> sections);
// The segmented picker of a settings row: segments at least 64 px wide and none selected until
// the form shows the stored value.
SegmentedPicker *makeSettingsPicker(const QString &accessibleName, const QStringList &titles);
