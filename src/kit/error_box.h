#pragma once
// The red error box on the bottom three rows; it stays until Esc.
#include <string_view>

namespace kit {

enum class ErrorBoxSave { save, noSave };

// Width len + 5 for texts longer than 11, else 17, centred on column 40; white on red with
// the caption ">> Fehler <<". With save the screen under it is put back afterwards.
void showErrorBox(std::string_view text, ErrorBoxSave save = ErrorBoxSave::save);

}  // namespace kit
