#include "ui/scroll_bar.h"

#include <algorithm>

namespace ui {

void ScrollRange::setParams(int value, int min, int max, int pageStep, int arrowStep) {
    min_ = min;
    max_ = std::max(min, max);
    value_ = std::clamp(value, min_, max_);
    pageStep_ = pageStep;
    arrowStep_ = arrowStep;
}

int ScrollRange::thumbPos(int length) const {
    const int track = length - 3;  // cells the thumb can move over, minus one
    if (track <= 0 || max_ == min_) return 1;
    const long offset = static_cast<long>(value_ - min_) * track;
    // Rounded so the thumb reaches both ends exactly at min and max.
    return 1 + static_cast<int>((offset + (max_ - min_) / 2) / (max_ - min_));
}

int ScrollRange::valueAt(int pos, int length) const {
    const int track = length - 3;
    if (track <= 0) return value_;
    pos = std::clamp(pos, 1, length - 2) - 1;
    const long span = static_cast<long>(max_ - min_) * pos;
    return min_ + static_cast<int>((span + track / 2) / track);
}

ScrollPart ScrollRange::partAt(int pos, int length) const {
    if (pos < 0 || pos >= length) return ScrollPart::Outside;
    if (pos == 0) return ScrollPart::ArrowBack;
    if (pos == length - 1) return ScrollPart::ArrowForward;
    const int thumb = thumbPos(length);
    if (pos < thumb) return ScrollPart::PageBack;
    if (pos > thumb) return ScrollPart::PageForward;
    return ScrollPart::Thumb;
}

int ScrollRange::stepFor(ScrollPart part) const {
    switch (part) {
        case ScrollPart::ArrowBack: return value_ - arrowStep_;
        case ScrollPart::ArrowForward: return value_ + arrowStep_;
        case ScrollPart::PageBack: return value_ - pageStep_;
        case ScrollPart::PageForward: return value_ + pageStep_;
        default: return value_;
    }
}

}  // namespace ui
