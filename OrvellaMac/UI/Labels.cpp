/*
 * Makes and styles the QLabels that screens use. Two constructors make plain-text or line-clamped
 * labels. Each other function changes one trait of a given label and returns it, so calls nest.
 * The font helpers copy the label's font, change a size or weight, and set it back. The colour
 * helpers go through TextTint or the widget's palette.
 */
#include "Labels.h"

#include "ClampedLabel.h"
#include "DeferredTextSelection.h"
#include "TextTint.h"
#include "VisualColors.h"

#include <QFontDatabase>
#include <QLabel>

namespace Labels {

QLabel *plain(const QString &text, QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(text, parent);
    // Qt::PlainText replaces the default automatic detection, which would draw a text that looks
    // like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    // An empty name leaves the label's object name as it was.
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

QLabel *clamped(const QString &text, int lines, QWidget *parent, const QString &objectName)
{
    auto *label = new ClampedLabel(text, parent);
    label->setMaximumLineCount(lines);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

QLabel *selectable(QLabel *label)
{
    DeferredTextSelection::apply(label, Qt::TextSelectableByMouse);
    return label;
}

QLabel *interactive(QLabel *label, Qt::TextInteractionFlags flags)
{
    // Only these two exact sets are deferred: TextSelectableByMouse | LinksAccessibleByMouse
    // matches neither and goes straight to setTextInteractionFlags.
    const Qt::TextInteractionFlags selection = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    if (flags == Qt::TextSelectableByMouse || flags == selection)
        DeferredTextSelection::apply(label, flags);
    else
        label->setTextInteractionFlags(flags);
    return label;
}

QLabel *wrapping(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

QLabel *secondary(QLabel *label)
{
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLabel *monospaced(QLabel *label)
{
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return label;
}

QLabel *centered(QLabel *label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *pointSized(QLabel *label, qreal points, bool semibold)
{
    // With no size and no semibold the font is not touched at all; pointSized(label, 0, true)
    // keeps the size and only sets DemiBold.
    if (points <= 0 && !semibold)
        return label;
    QFont font = label->font();
    if (points > 0)
        font.setPointSizeF(points);
    if (semibold)
        font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

QLabel *scaled(QLabel *label, qreal factor)
{
    QFont font = label->font();
    // A factor of 1.5 turns a 12 pt font into 18 pt.
    font.setPointSizeF(font.pointSizeF() * factor);
    label->setFont(font);
    return label;
}

QLabel *weighted(QLabel *label, QFont::Weight weight)
{
    QFont font = label->font();
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

QLabel *titled(QLabel *label)
{
    // A 12 pt font becomes 15 pt DemiBold through titledFont.
    label->setFont(titledFont(label->font()));
    return label;
}

QFont compactMonospacedFont(const QFont &base)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // pointSizeF() is -1 for a font set in pixels, which keeps the fixed font's own size;
    // otherwise it takes 92%, so 13 pt gives 11.96 pt.
    if (base.pointSizeF() > 0)
        fixed.setPointSizeF(base.pointSizeF() * 0.92);
    return fixed;
}

QFont titledFont(QFont base)
{
    base.setPointSizeF(base.pointSizeF() * 1.25);
    base.setWeight(QFont::DemiBold);
    return base;
}

QLabel *sized(QLabel *label, int pixelSize, bool semibold)
{
    // Same early return as pointSized, in pixels: sized(label, 0, false) changes nothing.
    if (pixelSize <= 0 && !semibold)
        return label;
    QFont font = label->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    if (semibold)
        font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

QLabel *tinted(QLabel *label, const DualColor &colour)
{
    TextTint::apply(label, colour);
    return label;
}

QLabel *clickThrough(QLabel *label)
{
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void useSecondaryColour(QWidget *widget)
{
    QPalette palette = widget->palette();
    // The colour is set as WindowText, the role QLabel draws its text in, so child labels without
    // their own colour show it.
    palette.setColor(QPalette::WindowText, VisualColors::secondary().resolved(palette));
    widget->setPalette(palette);
}

} // namespace Labels
