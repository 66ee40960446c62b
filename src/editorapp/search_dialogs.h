#pragma once
// The find and the replace dialog, each loaded from and stored into its request record.
#include <cstdint>
#include <memory>

#include "editor/editor_host.h"
#include "ui/dialog.h"

namespace ui {
class InputLine;
class CheckBoxes;
}  // namespace ui

namespace editorapp {

inline constexpr uint8_t findHistoryId = 10;
inline constexpr uint8_t replaceHistoryId = 11;

class FindDialog : public ui::Dialog {
public:
    FindDialog();
    void setData(const editor::FindRequestData& data);
    void getData(editor::FindRequestData& data) const;

    ui::InputLine* findLine = nullptr;
    ui::CheckBoxes* options = nullptr;
};

class ReplaceDialog : public ui::Dialog {
public:
    ReplaceDialog();
    void setData(const editor::ReplaceRequestData& data);
    void getData(editor::ReplaceRequestData& data) const;

    ui::InputLine* findLine = nullptr;
    ui::InputLine* replaceLine = nullptr;
    ui::CheckBoxes* options = nullptr;
};

}  // namespace editorapp
