/*
 * Holds the rules as plain data: which folders each folder may include from, which system headers
 * count as file access and who may use them, and which single headers are banned despite an
 * allowed folder. The functions at the end hand out views of these constants, so callers own
 * nothing and must not ask before this file's statics are initialised.
 */
#include "layers/layer_table.h"

#include <vector>

namespace layers {
namespace {

using Uses = std::vector<std::string_view>;

// These lists must stay above the table. Statics in one file are initialised in order, and the
// table copies them while it is being built.
const Uses kitUses{"text", "host", "terminal"};
const Uses uiUses{"text", "host", "terminal", "kit"};
const Uses layoutUses{"printer", "records", "text", "host", "kit"};
const Uses labelcoreUses{"shell", "preview", "dialogs",     "printer", "print/labels", "print/forms",
                         "escp",  "editor",  "accessories", "records", "graphics",     "ui",
                         "text",  "host",    "terminal",    "kit"};
const Uses editorappUses{"editor", "shell", "accessories", "dialogs", "ui", "text", "host", "terminal", "kit"};

// A program may use its application folder and all that folder may use: for "labelcore" that makes
// 17 names, itself and its 16.
Uses plus(std::string_view folder, const Uses& below) {
    Uses uses{folder};
    uses.insert(uses.end(), below.begin(), below.end());
    return uses;
}

// Every name in a uses list needs its own entry, and no circle may arise, or the folder gets no
// floor. For instance text is on 0, host on 1, terminal on 2 and kit on 3.
const std::vector<FolderUses> table{
    {"text", {}},
    {"host", {"text"}},
    {"terminal", {"text", "host"}},
    {"kit", kitUses},
    {"ui", uiUses},
    {"graphics", {"text", "host", "terminal"}},                 // presenters serve the terminal's picture interface
    {"records", {"text", "host", "kit"}},                       // the records live in the run's state
    {"printer", {"sheets", "records", "text", "host", "kit"}},  // the sheet: form reads the label sheets
    {"print/labels", layoutUses},
    {"print/forms", layoutUses},
    {"sheets", {}},  // the label-sheet database: plain data, read from XML
    {"escp", {"sheets", "graphics", "text", "host"}},
    {"accessories", {"ui", "text", "host", "terminal", "kit"}},
    {"dialogs", {"records", "ui", "text", "host", "terminal", "kit"}},
    {"editor", {"ui", "text", "host", "terminal", "kit"}},
    // the manual printout goes through a print job
    {"shell", {"editor", "accessories", "dialogs", "printer", "records", "ui", "text", "host", "terminal", "kit"}},
    {"preview", {"graphics", "shell", "records", "ui", "text", "host", "terminal", "kit"}},
    {"labelcore", labelcoreUses},
    {"editorapp", editorappUses},
    {"apps/zak", plus("labelcore", labelcoreUses)},
    {"apps/mur", plus("editorapp", editorappUses)},
    {"apps/escp2pdf", {"escp", "sheets", "graphics", "text", "host"}},
    {"tools", {"accessories", "text", "host", "kit"}},
};

// Compared as exact text with what stands between the angle brackets.
const std::string_view fileHeaders[] = {"fcntl.h",    "unistd.h",      "sys/stat.h",     "sys/types.h",
                                        "dirent.h",   "sys/xattr.h",   "sys/acl.h",      "acl/libacl.h",
                                        "sys/file.h", "sys/statvfs.h", "sys/sendfile.h", "sys/mman.h"};
const std::string_view fileFolders[] = {"host", "terminal"};

// A test looks for "print job" in this text.
constexpr std::string_view viaTheJob = "layouts write to the print job they are given";
// Each ban covers one folder and one header, so a new layout folder needs its own three rows.
const HeaderBan bans[] = {
    {"print/labels", "host/printer_port.h", viaTheJob},  {"print/labels", "host/printer_target.h", viaTheJob},
    {"print/labels", "host/port_targets.h", viaTheJob},  {"print/forms", "host/printer_port.h", viaTheJob},
    {"print/forms", "host/printer_target.h", viaTheJob}, {"print/forms", "host/port_targets.h", viaTheJob},
};

}  // namespace

std::span<const FolderUses> layerTable() { return table; }
std::span<const std::string_view> posixFileHeaders() { return fileHeaders; }
std::span<const std::string_view> posixFileFolders() { return fileFolders; }
std::span<const HeaderBan> headerBans() { return bans; }

}  // namespace layers
