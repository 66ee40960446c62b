#pragma once
// What the framework keeps for a program run: the running application, the view running
// modally, the enabled commands, the shadow size and the input lines' histories.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/command_set.h"
#include "ui/geometry.h"

namespace ui {

class Application;
class View;

struct UiState {
    Application* currentApplication = nullptr;
    View* topView = nullptr;  // the view whose modal loop runs
    int drawLock = 0;         // above 0, views draw nothing
    CommandSet commands;      // the enabled ones
    Point shadowSize{2, 1};
    std::map<uint8_t, std::vector<std::string>> histories;  // by history id
};

// The current run's.
UiState& uiState();

}  // namespace ui
