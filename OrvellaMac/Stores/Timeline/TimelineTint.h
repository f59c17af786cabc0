#pragma once

#include <cstdint>

// The named system colour of an event kind. The model only names it; the view kit's palette
// gives each name its dark and light value.
enum class TimelineTint : std::uint8_t { Blue, Green, Purple, Red, Orange, Pink, Teal, Indigo, Cyan, Gray, Mint };
