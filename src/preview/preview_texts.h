#pragma once
// Texts the pictures take from outside the records, computed once per preview.
#include <string>

#include "host/clock.h"

namespace preview {

struct PreviewTexts {
    std::string diskTypeText35;  // "HD" or "DD"
    std::string diskTypeText525;
    std::string escText = "ESC";
    std::string day;  // without leading zeros
    std::string month;
    std::string year;
};

PreviewTexts computePreviewTexts(const host::LocalTime& today);

}  // namespace preview
