#pragma once
// The files of the label-sheet database: the paper sizes, and the templates of one maker's
// file. A file that is not well-formed XML gives one problem and nothing else; a template with
// a missing or wrong value is left out with a problem naming its line.
#include <string>
#include <string_view>
#include <vector>

#include "sheets/sheet_template.h"

namespace sheets {

struct PaperSize {
    std::string id;
    double width = 0, height = 0;  // points
};

struct ReadProblem {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message"
    std::string describe() const;
};

std::vector<PaperSize> readPaperSizes(std::string_view xml, const std::string& file,
                                      std::vector<ReadProblem>& problems);

// Templates that only name another one's sheet (equiv) come back with equivalentOf set and no
// label yet: the library fills them in once every file is read.
std::vector<SheetTemplate> readTemplates(std::string_view xml, const std::string& file,
                                         const std::vector<PaperSize>& papers, std::vector<ReadProblem>& problems);

}  // namespace sheets
