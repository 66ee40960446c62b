#pragma once
// The preview's drawings: the frame, one picture per label layout (with its style variants)
// and the information box, on the 640 x 350 canvas.
#include <functional>

#include "graphics/canvas.h"
#include "preview/preview_texts.h"

namespace preview {

enum class PreviewPicture {
    diskLabel35Long,
    diskLabel35,
    diskLabel525,
    diskLabel525Small,
    cassetteInlay1,
    cassetteInlay2,
    longVhsLabel,
    vhsLabel,
    vhsLabelSmall,
    letterLabel,
    letterLabelSender,
    envelope,
    envelopeSender,
    senderTag,
    schoolLabel,
    schoolLabelSmall,
    folderLabel,
};
inline constexpr int previewPictureCount = 17;

// The picture of a layout (1-13) for the style its record holds now.
PreviewPicture pictureForLayout(int layout);

void drawPreviewFrame(graphics::Canvas& canvas, const PreviewTexts& texts);
// Over whatever the canvas shows, from the same drawing settings every time.
void drawPreviewPicture(graphics::Canvas& canvas, PreviewPicture picture, const PreviewTexts& texts);
// The information box, then waitForKey: it shows the canvas and reads one key, whichever.
void drawPreviewInfo(graphics::Canvas& canvas, const std::function<void()>& waitForKey);

}  // namespace preview
