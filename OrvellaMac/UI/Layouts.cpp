#include "Layouts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

template<typename Box>
Box *made(QWidget *owner, int spacing, const QMargins &margins)
{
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

} // namespace Layouts
