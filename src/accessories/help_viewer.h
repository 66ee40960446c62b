#pragma once
// The help viewer: one topic wrapped to the view's width, scrolled by a vertical bar, its
// cross references cycled by Tab and Shift-Tab and followed by Enter or a double click.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "accessories/help_file.h"
#include "accessories/help_layout.h"
#include "ui/view.h"

namespace ui {
class ScrollBar;
}

namespace accessories {

// Colour numbers of the viewer: normal text, cross reference, selected cross reference.
// In a window they are its scroller text, active frame and scroll-bar page entries: the
// window's last entry is black on black in every colour set, and the active frame keeps
// references apart from plain text in the monochrome sets too.
inline constexpr std::array<uint8_t, 3> helpViewerPalette{6, 2, 4};

class HelpViewer : public ui::View {
public:
    HelpViewer(const ui::Rect& bounds, ui::ScrollBar* vScrollBar, std::shared_ptr<const HelpFile> file,
               uint16_t context);

    // Shows another topic from its top, its first cross reference selected.
    void switchToTopic(uint16_t context);

    uint16_t context() const { return context_; }
    const HelpTopic& topic() const { return topic_; }
    const std::vector<HelpLine>& lines() const { return lines_; }
    int selected() const { return selected_; }  // -1: the topic has no cross reference
    ui::Point delta() const { return delta_; }

    // At most this many columns of a line are ever shown, however far it is scrolled.
    static constexpr int maxColumns = 78;

    void draw() override;
    void handleEvent(ui::Event& event) override;
    void changeBounds(const ui::Rect& r) override;
    ui::Palette getPalette() const override;

private:
    void layout();
    void selectCrossRef(int index);
    void followSelected();
    void scrollTo(int x, int y);
    void makeSelectedVisible();
    int crossRefAt(ui::Point local) const;
    HelpPlace placeOf(const HelpCrossRef& ref) const;
    int maxDeltaX() const;

    ui::ScrollBar* vScrollBar_;
    std::shared_ptr<const HelpFile> file_;
    uint16_t context_ = 0;
    HelpTopic topic_;
    std::vector<HelpLine> lines_;
    int selected_ = -1;
    ui::Point delta_;
};

}  // namespace accessories
