/*
 * Derives unique 8.3 names for a list of host names. shortNames first reserves the entries that
 * already are short names, then builds a numbered candidate for each remaining one and raises the
 * number until the name is free. Comparison is done in CP437 upper case.
 */
#include "host/dos_short_name.h"

#include <set>

namespace host {
namespace {

constexpr std::string_view notInShortNames = " \"*+,/:;<=>?[\\]|";
constexpr size_t stemMax = 8;
constexpr size_t extensionMax = 3;

// Lower-case CP437 letters with a capital of their own.
struct CasePair {
    unsigned char lower, upper;
};
constexpr CasePair accentedCapitals[] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5},
};

bool fitsShortName(char c) {
    // The cast keeps characters from 0x80 up from comparing as negative where char is signed,
    // which would reject accented letters.
    return static_cast<unsigned char>(c) >= 0x20 && notInShortNames.find(c) == std::string_view::npos;
}

bool validPart(std::string_view part, size_t maxLength) {
    if (part.empty() || part.size() > maxLength) return false;
    for (char c : part)
        if (c == '.' || !fitsShortName(c)) return false;
    return true;
}

// The characters a short name can keep, upper case.
std::string cleaned(std::string_view part) {
    std::string out;
    for (char c : part)
        if (c != '.' && fitsShortName(c)) out += upperCp437(c);
    return out;
}

}  // namespace

char upperCp437(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    for (const CasePair& p : accentedCapitals)
        if (static_cast<unsigned char>(c) == p.lower) return static_cast<char>(p.upper);
    return c;
}

std::string upperCp437(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperCp437(c);
    return out;
}

bool isShortName(std::string_view name) {
    if (name == "." || name == "..") return true;
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return validPart(name, stemMax);
    // Splitting at the first dot leaves a second one in the extension, where validPart rejects it;
    // "A." fails because its extension is empty.
    return validPart(name.substr(0, dot), stemMax) && validPart(name.substr(dot + 1), extensionMax);
}

std::vector<std::string> shortNames(const std::vector<std::string>& names) {
    // Reserving needs its own pass: otherwise a generated name could take one that a later entry
    // already has.
    std::set<std::string> taken;
    for (const std::string& n : names)
        if (isShortName(n)) taken.insert(upperCp437(n));
    std::vector<std::string> result;
    for (const std::string& n : names) {
        if (isShortName(n)) {
            result.push_back(n);
            continue;
        }
        // A leading dot (a hidden file) is no extension.
        const size_t dot = n.rfind('.');
        // ".profile" is therefore all stem and becomes "PROFIL~1".
        const bool hasExtension = dot != std::string::npos && dot > 0;
        const std::string stem = cleaned(hasExtension ? std::string_view(n).substr(0, dot) : n);
        std::string extension = hasExtension ? cleaned(std::string_view(n).substr(dot + 1)) : "";
        extension = extension.substr(0, extensionMax);
        std::string candidate;
        for (int number = 1;; ++number) {
            const std::string tail = "~" + std::to_string(number);
            // The stem gives way to the tail: "long file name.text" becomes "LONGFI~1.TEX", and
            // from "~10" on only five stem characters remain. A stem with no usable characters
            // yields just the tail.
            candidate = stem.substr(0, stemMax - tail.size()) + tail + (extension.empty() ? "" : "." + extension);
            // insert reports whether the name was new, so testing and reserving are one step.
            if (taken.insert(candidate).second) break;
        }
        result.push_back(candidate);
    }
    return result;
}

}  // namespace host
