#pragma once
// File names cross into the host here. zak's names are CP437 like all its text; the host names
// files in UTF-8, so "Bücher.zak"_cp must reach the disk as the UTF-8 "Bücher.zak" and come back
// as the CP437 byte. Names in host form (mur's files, the file dialogs) are the host's bytes
// themselves and never converted. File contents are never converted.
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// A CP437 name as the host spells it: ASCII stays as it is, every other byte becomes the
// UTF-8 of its CP437 letter.
std::string hostNameOf(std::string_view dosName);

// A host name in CP437. A character with no CP437 letter, or a byte that is no UTF-8,
// becomes '?', so such a name shows but does not lead back to the file.
std::string dosNameOf(std::string_view hostName);

// How a caller spells the names it hands to the path functions and gets back from them.
enum class NameForm : uint8_t {
    cp437,  // zak's CP437 names, converted on the way to the host
    host,   // the host's own bytes, any bytes, as they are
};

std::string hostNameIn(std::string_view name, NameForm form);
std::string nameInForm(std::string_view hostName, NameForm form);

}  // namespace host
