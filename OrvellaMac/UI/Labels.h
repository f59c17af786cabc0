#pragma once

#include <QString>

class QLabel;
class QWidget;

// The labels screens build their texts from. Every label shows plain text, so text from the
// service or the user is never read as markup; the others add one trait each and return the
// label, so they combine: Labels::selectable(Labels::plain(text, parent)).
namespace Labels {

// A plain-text label, named `objectName` when one is given.
QLabel *plain(const QString &text, QWidget *parent = nullptr, const QString &objectName = {});
// The user can select and copy its text.
QLabel *selectable(QLabel *label);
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
// A heading: a quarter larger than its font, semibold.
QLabel *titled(QLabel *label);
// The visual kit's secondary text colour in the widget's palette, which its children inherit.
void useSecondaryColour(QWidget *widget);

} // namespace Labels
