#pragma once

#include "ItemListLayout.h"

#include <QSizeF>

#include <optional>
#include <vector>

// Lays its items out left to right at their ideal size, wrapping onto a new row when the next
// item would pass the width; each item is centred vertically in its row. An item wider than the
// layout sits alone on its row at its ideal width; nothing is shrunk.
class FlowLayout : public ItemListLayout
{
    Q_OBJECT

public:
    struct Row
    {
        std::vector<int> indices;
        double y = 0;
        double width = 0;
        double height = 0;
        bool operator==(const Row &) const = default;
    };

    FlowLayout(double spacing, double lineSpacing, QWidget *parent = nullptr);

    // The rows for items of these ideal sizes within `maxWidth` (none: unlimited).
    static std::vector<Row> rows(const std::vector<QSizeF> &sizes, std::optional<double> maxWidth, double spacing,
                                 double lineSpacing);
    // Height of the rows; width is the proposed one, else the widest row.
    static QSizeF sizeThatFits(const std::vector<QSizeF> &sizes, std::optional<double> proposedWidth, double spacing,
                               double lineSpacing);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect &rect) override;

private:
    std::vector<QSizeF> itemSizes() const;

    double m_spacing;
    double m_lineSpacing;
};
