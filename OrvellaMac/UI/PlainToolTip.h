#pragma once

#include "UI/StyledCellDelegate.h"

// A tooltip that shows service or user text exactly as written (the view kit's escaping).
inline QString plainToolTip(const QString &text)
{
    return StyledCell::plainToolTip(text);
}
