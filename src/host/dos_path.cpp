/*
 * Takes path strings apart by their characters alone. splitPath relies on drivePrefix to step over
 * a drive and on isSeparator to accept both slash forms, and its three parts joined together give
 * the original path again.
 */
#include "host/dos_path.h"

namespace host {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isHostAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

char drivePrefix(const std::string& name) {
    // A host path such as "/:x" has a colon in second place too, but is not a drive name.
    if (name.size() < 2 || name[1] != ':' || isHostAbsolute(name)) return 0;
    char letter = upperAscii(name[0]);
    return (letter >= 'A' && letter <= 'Z') ? letter : '?';
}

std::vector<std::string> splitComponents(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            if (!piece.empty()) parts.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) parts.push_back(piece);
    return parts;
}

PathSplit splitPath(const std::string& path) {
    PathSplit result;
    std::size_t nameStart = 0;
    // This makes "C:BRIEF.TXT" split into "C:" and the file, although no separator follows the
    // colon. An invalid drive ('?') is stepped over as well.
    if (drivePrefix(path) != 0) nameStart = 2;
    for (std::size_t i = nameStart; i < path.size(); ++i)
        if (isSeparator(path[i])) nameStart = i + 1;
    result.directory = path.substr(0, nameStart);
    std::string file = path.substr(nameStart);
    // "." and ".." are names, and a leading dot belongs to the name (".profile" has no extension).
    std::size_t dot = file.rfind('.');
    // Only the last dot splits: "A.B.TXT" gives "A.B" and ".TXT", and "A." gives "A" and ".".
    if (file == "." || file == ".." || dot == std::string::npos || dot == 0) {
        result.name = file;
    } else {
        result.name = file.substr(0, dot);
        result.extension = file.substr(dot);
    }
    return result;
}

}  // namespace host
