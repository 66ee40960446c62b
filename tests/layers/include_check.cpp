/*
 * Reads sources line by line and reports the includes that the layer table does not permit.
 * checkTree collects the files and hands each one's text to checkSource, which finds the file's
 * own folder through sourceFolder and then judges each include line by itself. Folders are matched
 * by their longest known prefix, with program folders and src/ folders kept apart. Findings are
 * gathered rather than thrown, and describe turns one into a line of text.
 */
#include "layers/include_check.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace layers {
namespace {

namespace fs = std::filesystem;

// Folders that hold programs and tools: they include from src/ but are never included.
bool isProgramFolder(std::string_view folder) { return folder.starts_with("apps/") || folder == "tools"; }

// `folder` names the first path components of `path`, e.g. "print/labels" of "print/labels/a.h".
bool startsWithFolder(std::string_view path, std::string_view folder) {
    // The slash test keeps "printer/print_job.h" out of a folder "print"; the size test comes
    // first so that the index stays in range.
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// Looks only at program folders or only at the others, as `programs` says. The pointer returned
// points into the table, and is null when no folder fits.
const FolderUses* longestFolderOf(std::string_view path, std::span<const FolderUses> table, bool programs) {
    const FolderUses* best = nullptr;
    for (const FolderUses& entry : table) {
        if (isProgramFolder(entry.folder) != programs) continue;
        if (startsWithFolder(path, entry.folder) && (!best || entry.folder.size() > best->folder.size())) best = &entry;
    }
    return best;
}

std::string_view firstComponent(std::string_view path) { return path.substr(0, path.find('/')); }

const FolderUses* entryFor(std::string_view folder, std::span<const FolderUses> table) {
    for (const FolderUses& entry : table)
        if (entry.folder == folder) return &entry;
    return nullptr;
}

bool isSourceFile(const fs::path& path) {
    static constexpr std::string_view extensions[] = {".h", ".hpp", ".cpp", ".cc", ".inc"};
    const std::string ext = path.extension().string();
    return std::find(std::begin(extensions), std::end(extensions), ext) != std::end(extensions);
}

}  // namespace

// The src/ prefix is dropped before the lookup, as the table names those folders without it. When
// nothing fits, the first component is the answer, so "src/print/stray.cpp" gives "print", and a
// file directly in src/ gives "src".
std::string sourceFolder(std::string_view relativePath, std::span<const FolderUses> table) {
    if (relativePath.starts_with("src/")) {
        const std::string_view inSrc = relativePath.substr(4);
        if (const FolderUses* entry = longestFolderOf(inSrc, table, false)) return std::string(entry->folder);
        return inSrc.find('/') == std::string_view::npos ? "src" : std::string(firstComponent(inSrc));
    }
    if (const FolderUses* entry = longestFolderOf(relativePath, table, true)) return std::string(entry->folder);
    if (relativePath.starts_with("apps/")) return "apps/" + std::string(firstComponent(relativePath.substr(5)));
    return std::string(firstComponent(relativePath));
}

std::vector<Violation> checkSource(std::string_view relativePath, std::string_view content,
                                   std::span<const FolderUses> table) {
    std::vector<Violation> found;
    const std::string folder = sourceFolder(relativePath, table);
    const FolderUses* own = entryFor(folder, table);
    if (!own) {
        found.push_back({std::string(relativePath), 0, "", "folder \"" + folder + "\" is not in the layer table"});
        return found;
    }
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex systemIncludeLine(R"(^\s*#\s*include\s*<([^>]+)>)");
    const auto fileFolders = posixFileFolders();
    const bool mayUseFiles = std::find(fileFolders.begin(), fileFolders.end(), folder) != fileFolders.end();
    std::istringstream lines{std::string(content)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        // For a folder that may use files this test is skipped, and an angle-bracket line then
        // falls through to the quoted pattern, which does not match it.
        if (!mayUseFiles && std::regex_search(line, match, systemIncludeLine)) {
            const std::string header = match[1];
            const auto headers = posixFileHeaders();
            if (std::find(headers.begin(), headers.end(), header) != headers.end())
                found.push_back({std::string(relativePath), number, "<" + header + ">",
                                 "\"" + folder + "\" may not use files directly, only host and terminal do"});
            continue;
        }
        if (!std::regex_search(line, match, includeLine)) continue;
        const std::string included = match[1];
        if (included.find('/') == std::string::npos) continue;  // beside the including file
        // Program folders are left out of this lookup, so an include of "apps/zak/main.h" finds no
        // target and is reported.
        const FolderUses* target = longestFolderOf(included, table, false);
        if (!target) {
            found.push_back({std::string(relativePath), number, included,
                             "folder \"" + std::string(firstComponent(included)) + "\" is not in the layer table"});
            continue;
        }
        // Bans come before the uses list because they are exceptions to it: "print/labels" may use
        // "host", yet not "host/printer_port.h".
        const auto bans = headerBans();
        const auto ban = std::find_if(bans.begin(), bans.end(),
                                      [&](const HeaderBan& b) { return b.folder == folder && b.header == included; });
        if (ban != bans.end()) {
            found.push_back({std::string(relativePath), number, included,
                             "\"" + folder + "\" may not include it: " + std::string(ban->why)});
            continue;
        }
        // Comparing addresses works because both pointers lead into the same table.
        if (target == own) continue;
        // The list is taken literally: what a used folder itself uses is not allowed unless it is
        // listed here too.
        if (std::find(own->uses.begin(), own->uses.end(), target->folder) != own->uses.end()) continue;
        found.push_back({std::string(relativePath), number, included,
                         "\"" + folder + "\" may not include from \"" + std::string(target->folder) + "\""});
    }
    return found;
}

std::vector<Violation> checkTree(const fs::path& root, std::span<const FolderUses> table) {
    std::vector<Violation> found;
    for (const char* top : {"src", "apps", "tools"}) {
        if (!fs::is_directory(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && isSourceFile(entry.path())) files.push_back(entry.path());
        // Directory iteration has no fixed order; sorting makes the findings come out the same on
        // each run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            // The generic form has forward slashes on each platform, which the prefix tests in
            // sourceFolder need.
            const std::string relative = fs::relative(file, root).generic_string();
            std::ifstream in(file, std::ios::binary);
            // An unreadable file counts as a finding, so it cannot pass unchecked.
            if (!in) {
                found.push_back({relative, 0, "", "cannot be read"});
                continue;
            }
            std::ostringstream content;
            content << in.rdbuf();
            auto more = checkSource(relative, content.str(), table);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

std::string describe(const Violation& v) {
    std::string out = v.file;
    if (v.line > 0) out += ":" + std::to_string(v.line);
    // System headers are stored with their angle brackets and quoted ones without quotes, so the
    // first character tells which form to print.
    if (!v.include.empty() && v.include.front() == '<')
        out += ": #include " + v.include;
    else if (!v.include.empty())
        out += ": #include \"" + v.include + "\"";
    return out + ": " + v.reason;
}

}  // namespace layers
