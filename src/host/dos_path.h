#pragma once
// Lexical helpers for DOS-style and host path names; nothing here touches the disk.
#include <string>
#include <vector>

namespace host {

inline constexpr std::size_t maxNameLength = 255;       // longest single name the host takes
inline constexpr std::size_t maxHostPathLength = 4095;  // longest full host path

// "C:\TEXT\BRIEF.TXT" -> "C:\TEXT\", "BRIEF", ".TXT"; the directory keeps its separator.
struct PathSplit {
    std::string directory;
    std::string name;
    std::string extension;
};
PathSplit splitPath(const std::string& path);

// True for names that start at the host's root ("/home/u/x.txt").
bool isHostAbsolute(const std::string& path);
// True for a path separator of either form.
bool isSeparator(char c);

// Upper-case drive letter of "x:..." names, 0 when there is none, '?' when the character before
// the colon is not a letter A-Z.
char drivePrefix(const std::string& name);

// Splits at every separator; empty pieces are dropped.
std::vector<std::string> splitComponents(const std::string& text, char separator);

bool equalsIgnoreCase(const std::string& a, const std::string& b);
char upperAscii(char c);

}  // namespace host
