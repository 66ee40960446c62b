#pragma once
// F1's window: a cyan window of 52 x 18 with the help viewer and its vertical bar.
#include <cstdint>
#include <memory>

#include "accessories/help_file.h"
#include "ui/window.h"

namespace accessories {
class HelpViewer;
}

namespace shell {

class HelpWindow : public ui::Window {
public:
    static constexpr int windowWidth = 52, windowHeight = 18;

    // At (0, 0); ofCentered puts it in the middle of whatever it is inserted into.
    HelpWindow(std::shared_ptr<const accessories::HelpFile> file, uint16_t context);

    accessories::HelpViewer* viewer() const { return viewer_; }

    // Esc and the close command end the modal run.
    void handleEvent(ui::Event& event) override;
    ui::Palette getPalette() const override;

private:
    accessories::HelpViewer* viewer_;
};

inline constexpr const char* helpWindowTitle = "Hilfe";

}  // namespace shell
