#pragma once
// zak's own information texts (CP437, carriage returns between lines).
#include <string_view>

namespace labelcore {

// The start-up box, shown again by "Copyright Info".
extern const std::string_view startupText;
// The "Programm Info" box.
extern const std::string_view programInfoText;

}  // namespace labelcore
