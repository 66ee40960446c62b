#pragma once
// DOS 8.3 names for host file names, as a DOS directory listing would show them: a name
// that already is one stays as it is; a longer one, or one with characters DOS names cannot
// hold, becomes upper case, at most 8 + 3 characters, shortened with "~1", "~2" ...
#include <string>
#include <string_view>
#include <vector>

namespace host {

// CP437 upper case (ASCII and the accented letters that have a capital in CP437).
char upperCp437(char c);
std::string upperCp437(std::string_view text);

// 1-8 characters, optionally a dot and 1-3 more, none of them a blank, a dot elsewhere or
// one of " * + , / : ; < = > ? [ \ ] |; "." and ".." count as short names too.
bool isShortName(std::string_view name);

// One short name per entry, in the same order; no two are the same (case ignored), and a
// generated one never takes the name of another entry.
std::vector<std::string> shortNames(const std::vector<std::string>& names);

}  // namespace host
