#pragma once
// The label-sheet database as installed: paper-sizes.xml and the makers' *-templates.xml of
// one folder, read at run time. Templates are found by "BRAND PART", case-insensitive, also
// under the names of their equivalents and aliases.
#include <string>
#include <string_view>
#include <vector>

#include "sheets/sheet_template.h"
#include "sheets/template_reader.h"

namespace sheets {

class TemplateLibrary {
public:
    // Every template of the folder; a file that cannot be read or is damaged is a problem and
    // the others still count.
    static TemplateLibrary readFolder(const std::string& folder);

    // Templates read by readTemplates, in order; then resolve() gives the equivalents their
    // sheet and makes them aliases of it.
    void add(std::vector<SheetTemplate> templates);
    void resolve();

    const std::vector<SheetTemplate>& templates() const { return templates_; }
    const std::vector<ReadProblem>& problems() const { return problems_; }
    // nullptr when no template has that name or alias.
    const SheetTemplate* find(std::string_view name) const;

private:
    std::vector<SheetTemplate> templates_;
    std::vector<ReadProblem> problems_;
};

// Where the database is installed: "libglabels-3.0/templates" in the first folder of
// XDG_DATA_DIRS (/usr/local/share:/usr/share when unset) that has it; empty when none does.
std::string installedTemplateFolder();

}  // namespace sheets
