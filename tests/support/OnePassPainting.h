#pragma once

#include "UI/BandedPainting.h"

#include <utility>

namespace TestSupport {

// What `render` gives with banded painting switched off (one band larger than any area a test
// paints); the band size in force before comes back even when `render` throws.
template <typename Render>
auto renderedInOnePass(Render &&render)
{
    struct RestoreBandSize
    {
        int before;
        ~RestoreBandSize() { BandedPainting::setBandSize(before); }
    } restore{BandedPainting::setBandSize(1 << 20)};
    return std::forward<Render>(render)();
}

} // namespace TestSupport
