/*
 * Builds the directory tree as a flat list in display order, each node carrying its depth, and
 * draws the connecting lines from those depths alone. showTree runs the steps in turn:
 * directoryTree collects drives, path and subdirectories, treeLines makes one line per node, and
 * the directory's own node gets the focus. nodes_ and lines_ share their indices and have to be
 * replaced together, as getText reads both. A focus change is broadcast to the owner.
 */
#include "ui/dir_tree.h"

#include "host/directory_search.h"
#include "host/dos_path.h"
#include "host/drive_state.h"
#include "text/cp437.h"
#include "text/cp437_literal.h"
#include "ui/commands.h"
#include "ui/file_list.h"
#include "ui/group.h"

namespace ui {

namespace {

using namespace cp437::literals;

constexpr const char* rootText = "Laufwerke";
// Each literal is a single CP437 byte, so its first byte is the whole character; getText converts
// the prefixes made of them.
constexpr char lineDown = "│"_cp[0], branch = "├"_cp[0], lastBranch = "└"_cp[0], lineAcross = "─"_cp[0];

// Walks forward from node i: a shallower node ends the parent's branch, so no sibling follows;
// deeper nodes are descendants and are passed over.
bool hasLaterSibling(const std::vector<DirNode>& nodes, size_t i) {
    for (size_t j = i + 1; j < nodes.size(); ++j) {
        if (nodes[j].level < nodes[i].level) return false;
        if (nodes[j].level == nodes[i].level) return true;
    }
    return false;
}

std::vector<std::string> subdirectoryNames(const std::string& dir) {
    std::vector<FileEntry> found;
    for (const host::DirEntry& e : host::findEntries(joinName(dir, "*.*"), host::faDirectory, host::NameForm::host))
        if ((e.attributes & host::faDirectory) && e.name != "." && e.name != "..")
            found.push_back(FileEntry{e.name, FileEntry::Kind::directory, 0, e.time});
    sortEntriesByName(found);
    std::vector<std::string> names;
    for (const FileEntry& e : found) names.push_back(e.name);
    return names;
}

// The root and the names below it: "C:\TEXT\BRIEFE" -> "C:\", {"TEXT", "BRIEFE"}.
void splitDirectory(const std::string& dir, std::string& root, std::vector<std::string>& parts) {
    const char drive = host::drivePrefix(dir);
    root = drive ? std::string{drive, ':', '\\'} : std::string("/");
    parts = host::splitComponents(drive ? dir.substr(2) : dir, drive ? '\\' : '/');
}

}  // namespace

std::vector<DirNode> directoryTree(const std::string& dir, int& currentIndex) {
    std::string root;
    std::vector<std::string> parts;
    splitDirectory(dir, root, parts);

    std::vector<DirNode> nodes{{rootText, "", 0}};
    currentIndex = 0;
    // The path down to dir and its subdirectories, under the node of its root.
    auto addPath = [&] {
        // The root's node must be the last one pushed when this runs: with no parts, dir is the
        // root itself and currentIndex stays on that node. For "C:\TEXT\BRIEFE", TEXT gets level
        // 2, BRIEFE 3 and its subdirectories 4.
        std::string path = root;
        int level = 1;
        for (const std::string& part : parts) {
            path = joinName(path, part);
            nodes.push_back({part, path, ++level});
        }
        currentIndex = static_cast<int>(nodes.size()) - 1;
        for (const std::string& sub : subdirectoryNames(dir)) nodes.push_back({sub, joinName(dir, sub), level + 1});
    };
    bool placed = false;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!host::driveExists(letter)) continue;
        const std::string driveRoot{letter, ':', '\\'};
        nodes.push_back({driveRoot, driveRoot, 1});
        if (driveRoot == root) {
            addPath();
            placed = true;
        }
    }
    // No drive matched, as with a host path under "/": its root gets a node after the drives, so
    // currentIndex still ends on dir's node.
    if (!placed) {
        nodes.push_back({root, root, 1});
        addPath();
    }
    return nodes;
}

std::vector<std::string> treeLines(const std::vector<DirNode>& nodes) {
    std::vector<std::string> lines;
    std::vector<bool> more;  // per level: that level has nodes to come
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int level = nodes[i].level;
        more.resize(static_cast<size_t>(level) + 1);
        more[static_cast<size_t>(level)] = hasLaterSibling(nodes, i);
        std::string line;
        for (int k = 1; k < level; ++k) line += more[static_cast<size_t>(k)] ? std::string{lineDown, ' '} : "  ";
        if (level > 0) line += std::string{more[static_cast<size_t>(level)] ? branch : lastBranch, lineAcross};
        lines.push_back(line + nodes[i].text);
    }
    return lines;
}

DirTreeList::DirTreeList(const Rect& bounds, ScrollBar* vScrollBar) : ListViewer(bounds, 1, nullptr, vScrollBar) {
    setUtf8Text(true);
}

void DirTreeList::showTree(const std::string& dir) {
    int current = 0;
    nodes_ = directoryTree(dir, current);
    lines_ = treeLines(nodes_);
    setRange(static_cast<int>(nodes_.size()));
    focusItem(current);
}

const DirNode* DirTreeList::focusedNode() const {
    if (focused() < 0 || focused() >= static_cast<int>(nodes_.size())) return nullptr;
    return &nodes_[static_cast<size_t>(focused())];
}

std::string DirTreeList::getText(int item) const {
    if (item < 0 || item >= static_cast<int>(lines_.size())) return {};
    // The tree's lines are CP437, the names after them the host's.
    const std::string& line = lines_[static_cast<size_t>(item)];
    const size_t lines = line.size() - nodes_[static_cast<size_t>(item)].text.size();
    return cp437::toUtf8(std::string_view(line).substr(0, lines)) + line.substr(lines);
}

void DirTreeList::focusItem(int item) {
    // The base call goes first so that a receiver of the broadcast finds the new node focused.
    ListViewer::focusItem(item);
    message(owner(), evBroadcast, cmDirFocused, this);
}

}  // namespace ui
