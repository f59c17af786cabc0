#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;

// One row of the step rail, in the texts its owner derived for it.
struct SetupStepItem
{
    enum class Status { pending, running, done, skipped, attention, failed };
    // Names the row ("setupStep-<key>"); a rail whose keys change builds its rows anew.
    QString key;
    QString title;
    QString detail;
    Status status = Status::pending;
    bool operator==(const SetupStepItem &) const = default;

    // The status of an owner's step enumeration that names the same six states, so each owner
    // maps its steps without a table of its own (an unmatched state fails to compile).
    template <typename OwnerStatus>
    static constexpr Status statusOf(OwnerStatus status)
    {
        switch (status) {
        case OwnerStatus::pending:
            return Status::pending;
        case OwnerStatus::running:
            return Status::running;
        case OwnerStatus::done:
            return Status::done;
        case OwnerStatus::skipped:
            return Status::skipped;
        case OwnerStatus::attention:
            return Status::attention;
        case OwnerStatus::failed:
            return Status::failed;
        }
        return Status::pending;
    }
};

// The round status mark of one set-up step: an outlined ring while pending or skipped, an
// accent ring with a dot while running, a filled circle with a white-cut symbol otherwise.
class SetupStepGlyph : public QWidget
{
    Q_OBJECT

public:
    using Status = SetupStepItem::Status;

    explicit SetupStepGlyph(QWidget *parent = nullptr);

    Status status() const { return m_status; }
    void setStatus(Status status);
    // The symbol drawn inside the circle; empty for the rings without one.
    static QString symbolOf(Status status);
    static QString accessibleLabel(Status status);

    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Status m_status = Status::pending;
};

// The vertical list of the set-up steps with their glyph, title and one-line detail, as the
// set-up assistant's sidebar and the This Computer pane show it. It only shows the items it is
// given (an owner sets them again with their texts in a new language); rows stay in place across
// updates (so a selection in a detail survives), and a row is rebuilt only when the steps
// themselves change.
class SetupStepRail : public QWidget
{
    Q_OBJECT

public:
    using Item = SetupStepItem;

    explicit SetupStepRail(QWidget *parent = nullptr);

    void setItems(const std::vector<Item> &items);
    const std::vector<Item> &items() const { return m_items; }

    static QString statusName(Item::Status status);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        QWidget *widget = nullptr;
        SetupStepGlyph *glyph = nullptr;
        QLabel *title = nullptr;
        QLabel *detail = nullptr;
    };
    Row makeRow(const QString &key);
    void updateRow(Row &row, const Item &item);

    QVBoxLayout *m_layout;
    std::vector<Item> m_items;
    std::vector<Row> m_rows;
};
