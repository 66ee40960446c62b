#pragma once
// File names cross into the host here. The program's names are CP437 like all its text;
// the host names files in UTF-8, so "Bücher.zak"_cp must reach the disk as the UTF-8 "Bücher.zak"
// and come back as the CP437 byte. File contents are never converted.
#include <string>
#include <string_view>

namespace host {

// A CP437 name as the host spells it: ASCII stays as it is, every other byte becomes the
// UTF-8 of its CP437 letter.
std::string hostNameOf(std::string_view dosName);

// A host name in CP437. A character with no CP437 letter, or a byte that is no UTF-8,
// becomes '?', so such a name shows but does not lead back to the file.
std::string dosNameOf(std::string_view hostName);

}  // namespace host
