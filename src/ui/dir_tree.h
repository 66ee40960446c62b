#pragma once
// The directory tree of the change-directory dialog: "Laufwerke" at the top, the drives
// below it, the path down to the directory being looked at under its drive (or under "/"
// for a host path outside every drive), and that directory's subdirectories.
#include <string>
#include <vector>

#include "ui/list_viewer.h"

namespace ui {

struct DirNode {
    std::string text;  // "Laufwerke", "C:\", "TEXT"
    std::string path;  // the full name it stands for; empty for "Laufwerke"
    int level = 0;
};

// The nodes for dir (a full name); currentIndex gets the index of dir's own node.
std::vector<DirNode> directoryTree(const std::string& dir, int& currentIndex);

// The lines as the list shows them: for every level above a node "│ " while that level
// has more nodes to come, else blanks; then "├─" or, for a node's last sibling, "└─".
std::vector<std::string> treeLines(const std::vector<DirNode>& nodes);

// The "Verzeichnis ~B~aum" list. Every change of the focused node is broadcast to the
// owner as cmDirFocused (info: the list).
class DirTreeList : public ListViewer {
public:
    DirTreeList(const Rect& bounds, ScrollBar* vScrollBar);

    // Shows the tree of dir with dir's node focused.
    void showTree(const std::string& dir);
    const std::vector<DirNode>& nodes() const { return nodes_; }
    // nullptr while the tree is empty.
    const DirNode* focusedNode() const;

    std::string getText(int item) const override;
    void focusItem(int item) override;

private:
    std::vector<DirNode> nodes_;
    std::vector<std::string> lines_;
};

}  // namespace ui
