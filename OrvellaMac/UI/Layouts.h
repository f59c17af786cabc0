#pragma once

#include <QMargins>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// The box layouts views compose their widgets with, made in one call: laid out on `owner` (none:
// to be nested in another layout), `spacing` between the items (-1: the style's) and `margins`
// around them (none by default, so the items reach the owner's edges).
namespace Layouts {

QVBoxLayout *column(QWidget *owner, int spacing = -1, const QMargins &margins = {});
QHBoxLayout *row(QWidget *owner, int spacing = -1, const QMargins &margins = {});
// A grid likewise, with its own spacing across the columns and down the rows.
QGridLayout *grid(QWidget *owner, int horizontalSpacing, int verticalSpacing, const QMargins &margins = {});
// Lays out `screen` as `header` over `body`, touching, the body taking the height.
void headerOver(QWidget *screen, QWidget *header, QWidget *body);

} // namespace Layouts
