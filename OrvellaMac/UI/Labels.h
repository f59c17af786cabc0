#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;
struct DualColor;

// The labels screens build their texts from. Every label shows plain text, so text from the
// service or the user is never read as markup; the others add one trait each and return the
// label, so they combine: Labels::selectable(Labels::plain(text, parent)).
namespace Labels {

// A plain-text label, named `objectName` when one is given.
QLabel *plain(const QString &text, QWidget *parent = nullptr, const QString &objectName = {});
// A plain-text label held to `lines` lines, the last one ended with an ellipsis where the text
// does not fit (ClampedLabel), named `objectName` when one is given.
QLabel *clamped(const QString &text, int lines, QWidget *parent = nullptr, const QString &objectName = {});
// The user can select and copy its text with the mouse; the label takes the memory selection
// needs only when the pointer first reaches it (DeferredTextSelection).
QLabel *selectable(QLabel *label);
// The user reaches its text with `flags`. Selection by mouse, or by mouse and keyboard, waits
// for the pointer or the focus as selectable() does (a click that gives the keyboard its focus
// comes after the pointer). Links are live at once: Tab reaches a link, so the focus its flags
// bring must be there before the pointer ever is.
QLabel *interactive(QLabel *label, Qt::TextInteractionFlags flags);
// Wraps at word boundaries.
QLabel *wrapping(QLabel *label);
// The secondary text colour.
QLabel *secondary(QLabel *label);
// The system's fixed-width font.
QLabel *monospaced(QLabel *label);
// Centred in its space.
QLabel *centered(QLabel *label);
// The font at `pixelSize` pixels (0 keeps its size), semibold when asked; unchanged otherwise,
// so the label still follows its parent's font.
QLabel *sized(QLabel *label, int pixelSize, bool semibold = false);
// The font at `points` points (0 keeps its size), semibold when asked; unchanged otherwise.
QLabel *pointSized(QLabel *label, qreal points, bool semibold = false);
// The font `factor` times its point size.
QLabel *scaled(QLabel *label, qreal factor);
// The font at `weight`.
QLabel *weighted(QLabel *label, QFont::Weight weight);
// A heading: a quarter larger than its font, semibold.
QLabel *titled(QLabel *label);
// The font `titled` gives a label whose font is `base`.
QFont titledFont(QFont base);
// The fixed-pitch font a little smaller than `base`, for ids and times set among its text (the
// timeline's monospaced cells); the system's fixed font when `base` has no point size.
QFont compactMonospacedFont(const QFont &base);
// Its text in `colour`, resolved for the label's appearance now and again whenever it changes
// (TextTint).
QLabel *tinted(QLabel *label, const DualColor &colour);
// The pointer's clicks and hovers pass through it to the widget beneath, as a clickable row's texts
// let the row take them.
QLabel *clickThrough(QLabel *label);
// The visual kit's secondary text colour in the widget's palette, which its children inherit.
void useSecondaryColour(QWidget *widget);

} // namespace Labels
