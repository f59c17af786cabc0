#pragma once

#include "UI/TableCellDelegate.h"
#include "UI/VisualColors.h"

#include <optional>

// Draws the AI query table's model and status cells (a model mark before the name, an outcome
// capsule) and leaves every other cell to the kit's cell delegate. Owned by its table.
class AiQueryHistoryCellDelegate : public TableCellDelegate
{
    Q_OBJECT

public:
    // What the status cell draws for an outcome.
    struct Outcome
    {
        QString title;
        DualColor tint;
        QString symbol;
    };
    // What the model cell draws before and as its text: a brand mark or a family symbol.
    struct ModelMark
    {
        std::optional<AgentBrand> brand;
        QString symbol;
        DualColor color;
        QString text;
    };

    static constexpr double markSize = 13;

    using TableCellDelegate::TableCellDelegate;

    static Outcome outcome(bool isSuccess);
    static ModelMark modelMark(const QString &modelName);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintStatus(QPainter &painter, const QStyleOptionViewItem &option, bool isSuccess) const;
    void paintModel(QPainter &painter, const QStyleOptionViewItem &option, const QString &name) const;
};
