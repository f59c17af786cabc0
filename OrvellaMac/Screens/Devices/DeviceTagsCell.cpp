/*
 * Measures, chooses and paints a row of tag chips, and wraps that drawing in a widget.
 * chooseLayout tries its layouts from widest to narrowest, measuring each with layoutWidth, which
 * sums the CapsuleBadge sizes of the chips and the spacing between them. paint draws the chosen
 * layout from left to right using the same capsule sizes, so drawn and measured widths agree.
 * DeviceTagsView calls the same functions, taking its preferred and minimum widths from the widest
 * and narrowest layouts.
 */
#include "DeviceTagsCell.h"

#include "UI/Badges.h"
#include "UI/StyledCellDelegate.h"

#include <QPainter>

#include <cmath>

namespace DeviceTagsCell {

namespace {

QString overflowTitle(int count)
{
    // For example "+3".
    return QStringLiteral("+") + QString::number(count);
}

double chipWidth(const QFont &base, const QString &title)
{
    return CapsuleBadge::capsuleSize(base, title, false).width();
}

} // namespace

double layoutWidth(const QStringList &tags, const Layout &layout, const QFont &base)
{
    double width = 0;
    int chips = 0;
    // The loop is also bounded by the list's size, so a layout asking for more tags than exist
    // measures only those that do.
    for (int i = 0; i < layout.shownTags && i < tags.size(); ++i, ++chips)
        width += chipWidth(base, tags.at(i));
    if (layout.overflowCount) {
        width += chipWidth(base, overflowTitle(*layout.overflowCount));
        ++chips;
    }
    // Spacing goes only between chips: widths 30, 40 and 20 give 90 + 4 × 2 = 98. No chips give 0.
    return width + chipSpacing * std::max(0, chips - 1);
}

Layout chooseLayout(const QStringList &tags, double width, const QFont &base)
{
    if (tags.isEmpty())
        return {};
    const int count = int(tags.size());
    Layout every{count, std::nullopt};
    if (layoutWidth(tags, every, base) <= width)
        return every;
    // One tag is skipped here, since "first and rest" would show "+0"; a single tag that does not
    // fit drops straight to "+1" alone.
    if (count >= 2) {
        Layout firstAndRest{1, count - 1};
        if (layoutWidth(tags, firstAndRest, base) <= width)
            return firstAndRest;
    }
    // Returned even when it is still too wide for the box.
    return Layout{0, count};
}

void paint(QPainter &painter, const QRectF &box, const QStringList &tags, const DualColor &tint, const QFont &base,
           const QPalette &palette)
{
    painter.save();
    // Every return is paired with the save above, so the painter's pen and font leave as they
    // came.
    if (tags.isEmpty()) {
        painter.setPen(StyledCell::color(StyledCell::Tone::Tertiary, palette));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("—"));
        painter.restore();
        return;
    }
    const Layout layout = chooseLayout(tags, box.width(), base);
    double x = box.left();
    // The lambda advances x by each chip's width plus chipSpacing, the same sum that layoutWidth
    // measures.
    auto chip = [&](const QString &title, const DualColor &color) {
        const QSizeF size = CapsuleBadge::capsuleSize(base, title, false);
        const QRectF capsule(x, box.center().y() - size.height() / 2, size.width(), size.height());
        CapsuleBadge::paintCapsule(painter, capsule, base, palette, title, color, std::nullopt);
        x += size.width() + chipSpacing;
    };
    // shownTags comes from chooseLayout, which never sets it above the number of tags.
    for (int i = 0; i < layout.shownTags; ++i)
        chip(tags.at(i), tint);
    // The overflow chip takes the secondary colour instead of the tint, so it stands apart from
    // the real tags.
    if (layout.overflowCount)
        chip(overflowTitle(*layout.overflowCount), VisualColors::secondary());
    painter.restore();
}

} // namespace DeviceTagsCell

DeviceTagsView::DeviceTagsView(QStringList tags, DualColor tint, QWidget *parent)
    : QWidget(parent), m_tags(std::move(tags)), m_tint(tint)
{
    setObjectName(QStringLiteral("deviceTags"));
    // The tooltip lists every tag, including those hidden behind "+n".
    setToolTip(StyledCell::plainToolTip(m_tags.join(QStringLiteral(", "))));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DeviceTagsView::sizeHint() const
{
    const DeviceTagsCell::Layout every{int(m_tags.size()), std::nullopt};
    // The height comes from a reference "+1" capsule, so the widget keeps a chip's height even
    // with no tags; the 2 adds a pixel's margin on each side.
    const int height = CapsuleBadge::capsuleSize(font(), QStringLiteral("+1"), false).height();
    return QSize(int(std::ceil(DeviceTagsCell::layoutWidth(m_tags, every, font()))), height + 2);
}

QSize DeviceTagsView::minimumSizeHint() const
{
    // The minimum width is the "+<all>" chip alone, the narrowest layout chooseLayout can fall
    // back to.
    const DeviceTagsCell::Layout alone{0, int(m_tags.size())};
    return QSize(int(std::ceil(DeviceTagsCell::layoutWidth(m_tags, alone, font()))), sizeHint().height());
}

void DeviceTagsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DeviceTagsCell::paint(painter, QRectF(rect()), m_tags, m_tint, font(), palette());
}

#include "moc_DeviceTagsCell.cpp"
