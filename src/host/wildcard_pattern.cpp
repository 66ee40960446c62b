/*
 * Matches by cutting name and pattern at the dot and walking each half alone, so a '*' before the
 * dot never reaches into the extension.
 */
#include "host/wildcard_pattern.h"

#include "host/dos_path.h"
#include "text/utf8.h"

namespace host {
namespace {

// Iterative match with one backtracking point for the last '*' seen.
bool matchesPart(const std::string& text, const std::string& pattern, bool utf8) {
    std::size_t t = 0, p = 0;
    std::size_t starPattern = std::string::npos, starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            t += utf8 ? static_cast<std::size_t>(utf8::decode(text, t).length) : 1;
            ++p;
        } else if (p < pattern.size() && pattern[p] != '*' && upperAscii(pattern[p]) == upperAscii(text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starText = t;
        } else if (starPattern != std::string::npos) {
            // Lets the last '*' take one more byte and tries again behind it. For "abab" and "*ab"
            // the first "ab" leaves text over, so the star grows to "a", then to "ab", and the
            // rest matches.
            p = starPattern + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // What is left of the pattern may only be wildcards that also match nothing.
    while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
    return p == pattern.size();
}

}  // namespace

bool holdsWildcards(const std::string& text) { return text.find_first_of("?*") != std::string::npos; }

bool matchesPattern(const std::string& name, const std::string& pattern, bool utf8) {
    // The last dot counts: "a.b.*" is cut into "a.b" and "*".
    std::size_t patternDot = pattern.rfind('.');
    if (patternDot == std::string::npos) return matchesPart(name, pattern, utf8);
    PathSplit parts = splitPath(name);
    // The extension comes with its dot, which the pattern's half no longer has.
    std::string extension = parts.extension.empty() ? "" : parts.extension.substr(1);
    return matchesPart(parts.name, pattern.substr(0, patternDot), utf8) &&
           matchesPart(extension, pattern.substr(patternDot + 1), utf8);
}

}  // namespace host
