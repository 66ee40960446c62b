#pragma once
// How zak reports a file that cannot be read or written: the file tone, then an
// information box titled "FEHLER".
#include <string>

namespace labelcore {

inline constexpr const char* fileErrorTitle = "FEHLER";

void fileErrorTone();
void showFileError(const std::string& text);

}  // namespace labelcore
