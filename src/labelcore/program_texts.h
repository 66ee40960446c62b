#pragma once
// zak's own information texts (CP437, carriage returns between lines).
namespace labelcore {

// The start-up box, shown again by "Copyright Info".
extern const char* const startupText;
// The "Programm Info" box.
extern const char* const programInfoText;

}  // namespace labelcore
