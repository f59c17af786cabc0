/*
 * Builds box and grid layouts already installed on their owner with margins and spacing set, and
 * stacks a header over a body through a zero-spaced column.
 */
#include "Layouts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

template<typename Box>
Box *made(QWidget *owner, int spacing, const QMargins &margins)
{
    // A null owner leaves the layout unattached, ready to be nested in another layout.
    auto *box = new Box(owner);
    box->setContentsMargins(margins);
    box->setSpacing(spacing);
    return box;
}

} // namespace

namespace Layouts {

QVBoxLayout *column(QWidget *owner, int spacing, const QMargins &margins)
{
    return made<QVBoxLayout>(owner, spacing, margins);
}

QHBoxLayout *row(QWidget *owner, int spacing, const QMargins &margins)
{
    return made<QHBoxLayout>(owner, spacing, margins);
}

QGridLayout *grid(QWidget *owner, int horizontalSpacing, int verticalSpacing, const QMargins &margins)
{
    auto *grid = new QGridLayout(owner);
    grid->setContentsMargins(margins);
    grid->setHorizontalSpacing(horizontalSpacing);
    grid->setVerticalSpacing(verticalSpacing);
    return grid;
}

void headerOver(QWidget *screen, QWidget *header, QWidget *body)
{
    QVBoxLayout *layout = column(screen, 0);
    layout->addWidget(header);
    // Stretch 1 gives the body all the spare height while the header keeps its size hint.
    layout->addWidget(body, 1);
}

} // namespace Layouts
