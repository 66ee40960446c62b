#pragma once
// DOS file-name patterns: '?' and '*', without regard to case.
#include <string>

namespace host {

// A pattern with a dot matches name and extension separately ("*.*" matches every name, also
// one without extension; "*." only names without one; "*.ZAK" matches "beispiel.zak"); a '?'
// at the end of a part may also match nothing, as on DOS. A pattern without a dot is matched
// against the whole name ("*" matches everything).
// In a UTF-8 name (a host name) a '?' stands for one whole character.
bool matchesPattern(const std::string& name, const std::string& pattern, bool utf8 = false);

// True when the text holds '?' or '*'.
bool holdsWildcards(const std::string& text);

}  // namespace host
