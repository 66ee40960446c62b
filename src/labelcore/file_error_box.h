#pragma once
// How zak reports a file that cannot be read or written: the file tone, then an
// information box titled "FEHLER".
#include <string>
#include <string_view>

#include "shell/message_boxes.h"

namespace labelcore {

inline constexpr const char* fileErrorTitle = "FEHLER";

// A box's text naming a file by its path in host form between two CP437 parts: CP437 as all
// of zak's texts when CP437 spells the path, else the whole text in UTF-8.
struct FileBoxText {
    std::string text;
    shell::BoxText form = shell::BoxText::cp437;
};
FileBoxText namingFile(std::string_view before, const std::string& hostFormPath, std::string_view after);

void fileErrorTone();
void showFileError(const std::string& text);
void showFileError(const FileBoxText& text);

}  // namespace labelcore
