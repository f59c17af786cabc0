#pragma once

#include "UI/VisualColors.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

class QPainter;

// A device's tags as chips in the first of three layouts that fits the width: every tag; the
// first tag and "+<rest>"; "+<all>" alone. Drawn by the devices table's delegate and shown as
// a widget in the inspector; its tooltip is the tags joined with ", ".
namespace DeviceTagsCell {

inline constexpr double chipSpacing = 4;

struct Layout
{
    int shownTags = 0;                 // chips of tags, in list order
    std::optional<int> overflowCount;  // the "+n" chip
    friend bool operator==(const Layout &, const Layout &) = default;
};

// The first layout whose chips, `base`'s badge type, fit in `width`; the overflow chip alone
// when none does. No tags: nothing (the cell shows "—").
Layout chooseLayout(const QStringList &tags, double width, const QFont &base);
// The widths of a layout's chips in a row, with the spacing.
double layoutWidth(const QStringList &tags, const Layout &layout, const QFont &base);

// Paints the chosen layout left-aligned and vertically centred in `box`; "—" without tags.
void paint(QPainter &painter, const QRectF &box, const QStringList &tags, const DualColor &tint, const QFont &base,
           const QPalette &palette);

} // namespace DeviceTagsCell

// The tags cell as a widget, for the inspector.
class DeviceTagsView : public QWidget
{
    Q_OBJECT

public:
    DeviceTagsView(QStringList tags, DualColor tint, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_tags;
    DualColor m_tint;
};
