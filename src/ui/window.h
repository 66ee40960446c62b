#pragma once
// A framed, movable, resizable, zoomable and closable group on the desktop.
#include <string>

#include "ui/group.h"

namespace ui {

class Frame;

enum WindowFlag : uint8_t {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

enum WindowPalette : uint8_t {
    wpBlueWindow,
    wpCyanWindow,
    wpGrayWindow,
};

inline constexpr int wnNoNumber = 0;

class Window : public Group {
public:
    Window(const Rect& bounds, std::string title, int number = wnNoNumber);

    std::string title;
    int number;
    uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    uint8_t palette = wpBlueWindow;

    Frame* frame() const { return frame_; }
    // The text the frame shows; maxSize is the room it has (a window may return more).
    virtual std::string getTitle(int maxSize) const;
    // Whether getTitle gives UTF-8 (a host file name) rather than CP437.
    virtual bool titleIsUtf8() const { return false; }
    // Closes the window when valid(cmClose) allows it; a modal window ends with cmCancel.
    virtual void close();
    // Between the owner's whole extent and the bounds the window had before.
    virtual void zoom();
    bool isZoomed() const;

    void handleEvent(Event& event) override;
    void setState(uint16_t flag, bool enable) override;
    Palette getPalette() const override;
    void sizeLimits(Point& minSize, Point& maxSize) const override;

    static constexpr Point minWindowSize{16, 6};

private:
    Frame* frame_;
    Rect zoomRect_;
};

}  // namespace ui
