/*
 * Loads the label-sheet database from a folder and answers lookups by name. readFolder reads the
 * paper sizes first, then each template file in sorted order, and finally calls resolve(), which
 * turns templates that only name another sheet into full copies of it. Faults along the way are
 * collected in problems_ and the loading goes on. Pointers from find() lead into templates_, so a
 * later add() or resolve() can leave them dangling.
 */
#include "sheets/template_library.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace sheets {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view templateFileEnd = "-templates.xml";
constexpr std::string_view databaseFolder = "libglabels-3.0/templates";

std::optional<std::string> readFile(const fs::path& path, std::vector<ReadProblem>& problems) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        problems.push_back({path.string(), 0, std::string("cannot be read: ") + std::strerror(errno)});
        return std::nullopt;
    }
    return text;
}

// With the error code, a folder that cannot be opened gives an empty list instead of an exception.
std::vector<fs::path> templateFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > templateFileEnd.size() && name.ends_with(templateFileEnd)) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes it repeatable which of two templates with the
    // same name comes first, and resolve() and find() both prefer the first.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TemplateLibrary TemplateLibrary::readFolder(const std::string& folder) {
    TemplateLibrary library;
    const fs::path dir(folder);
    std::vector<PaperSize> papers;
    // The sizes must be there before any template is read, since templates refer to their paper by
    // id. If this file fails, sheets with a named paper are reported as faulty, while those of
    // paper "Other" still load.
    if (std::optional<std::string> text = readFile(dir / "paper-sizes.xml", library.problems_))
        papers = readPaperSizes(*text, (dir / "paper-sizes.xml").string(), library.problems_);
    for (const fs::path& file : templateFiles(dir))
        if (std::optional<std::string> text = readFile(file, library.problems_))
            library.add(readTemplates(*text, file.string(), papers, library.problems_));
    library.resolve();
    return library;
}

void TemplateLibrary::add(std::vector<SheetTemplate> templates) {
    for (SheetTemplate& t : templates) templates_.push_back(std::move(t));
}

void TemplateLibrary::resolve() {
    std::unordered_map<std::string, size_t> byName;
    // emplace leaves an existing entry alone, so the first of several equal names is the one
    // equivalents are tied to.
    for (size_t i = 0; i < templates_.size(); ++i) byName.emplace(foldedName(templates_[i].name()), i);
    // An equivalent may name another equivalent: followed to the sheet itself, a circle or a
    // missing name being a problem.
    std::vector<std::optional<size_t>> originalOf(templates_.size());
    for (size_t i = 0; i < templates_.size(); ++i) {
        const SheetTemplate& t = templates_[i];
        // A copy made by an earlier resolve() has layouts and is passed over, so calling this
        // again after another add() does not resolve it twice.
        if (t.equivalentOf.empty() || !t.layouts.empty()) continue;
        size_t at = i;
        std::string fault;
        // Among n templates a chain without repetition ends after at most n - 1 moves, so still
        // having a name to follow at step n proves a circle. A template naming itself is caught
        // the same way.
        for (size_t steps = 0; fault.empty() && !templates_[at].equivalentOf.empty(); ++steps) {
            auto found = byName.find(foldedName(templates_[at].equivalentOf));
            if (found == byName.end())
                fault = "the sheet it names, " + templates_[at].equivalentOf + ", is missing";
            else if (steps == templates_.size())
                fault = "its equivalents name each other in a circle";
            else
                at = found->second;
        }
        if (!fault.empty()) {
            problems_.push_back({t.file, t.line, t.name() + ": " + fault});
            continue;
        }
        originalOf[i] = at;
        // The alias goes to the sheet at the end of the chain. If A names B and B names C, then C
        // gets both A and B.
        templates_[at].aliases.push_back(t.name());
    }
    // The original's sheet under the equivalent's own name.
    std::vector<SheetTemplate> resolved;
    // Built in a second vector because originalOf holds positions in the old one. An equivalent
    // whose chain failed matches neither branch and is dropped.
    resolved.reserve(templates_.size());
    for (size_t i = 0; i < templates_.size(); ++i) {
        const SheetTemplate& t = templates_[i];
        if (t.equivalentOf.empty() || !t.layouts.empty()) {
            resolved.push_back(t);
        } else if (originalOf[i]) {
            const SheetTemplate& original = templates_[*originalOf[i]];
            SheetTemplate copy = original;
            copy.brand = t.brand;
            copy.part = t.part;
            if (!t.description.empty()) copy.description = t.description;
            // The original's aliases include this very name and those of its other equivalents,
            // which belong to the original alone.
            copy.aliases.clear();
            copy.equivalentOf = original.name();
            copy.file = t.file;
            copy.line = t.line;
            resolved.push_back(std::move(copy));
        }
    }
    templates_ = std::move(resolved);
}

const SheetTemplate* TemplateLibrary::find(std::string_view name) const {
    const std::string wanted = foldedName(name);
    for (const SheetTemplate& t : templates_)
        if (foldedName(t.name()) == wanted) return &t;
    // Aliases are tried only after all proper names, so a sheet's own name wins over the same name
    // used as an alias elsewhere.
    for (const SheetTemplate& t : templates_)
        for (const std::string& alias : t.aliases)
            if (foldedName(alias) == wanted) return &t;
    return nullptr;
}

std::string installedTemplateFolder() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    size_t start = 0;
    // Using <= together with end + 1 ends the loop after the last entry: for "a:b" start goes 0,
    // 2, 4. Empty entries, as from a trailing colon, are skipped.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string dir = list.substr(start, end - start);
        if (!dir.empty()) {
            const fs::path folder = fs::path(dir) / databaseFolder;
            std::error_code error;
            if (fs::is_regular_file(folder / "paper-sizes.xml", error)) return folder.string();
        }
        start = end + 1;
    }
    return {};
}

}  // namespace sheets
