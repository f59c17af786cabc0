#pragma once

#include "Stores/LocalSetup/SetupPresentation.h"

#include <QWidget>

#include <map>

class QLabel;
class QVBoxLayout;

// The round status mark of one set-up step: an outlined ring while pending or skipped, an
// accent ring with a dot while running, a filled circle with a white-cut symbol otherwise.
class SetupStepGlyph : public QWidget
{
    Q_OBJECT

public:
    using Status = SetupPresentation::RailItem::Status;

    explicit SetupStepGlyph(QWidget *parent = nullptr);

    Status status() const { return m_status; }
    void setStatus(Status status);
    // The symbol drawn inside the circle; empty for the rings without one.
    static QString symbolOf(Status status);
    static QString accessibleLabel(Status status);

    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Status m_status = Status::pending;
};

// The vertical list of the four set-up steps with their glyph, title and one-line detail, as
// the set-up assistant's sidebar and the This Computer pane show it. It only shows the items it is
// given; rows stay in place across updates (so a selection in a detail survives), and a row is
// rebuilt only when the steps themselves change.
class SetupStepRail : public QWidget
{
    Q_OBJECT

public:
    using Item = SetupPresentation::RailItem;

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
    Row makeRow(LocalSetup::StepID id);
    void updateRow(Row &row, const Item &item);

    QVBoxLayout *m_layout;
    std::vector<Item> m_items;
    std::vector<Row> m_rows;
};
