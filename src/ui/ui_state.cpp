/*
 * Fetches the framework's state from the host's current program state.
 */
#include "ui/ui_state.h"

#include "host/program_state.h"

namespace ui {

UiState& uiState() { return host::programState().part<UiState>(); }

}  // namespace ui
