#pragma once

class QScrollArea;
class QWidget;

// A scroll area as pages and panes use it: no frame of its own, and the widget it holds kept as
// wide as the viewport (and as tall, when shorter), scrolling only what does not fit.
QScrollArea *plainScrollArea(QWidget *parent = nullptr);
