/*
 * Builds the few preview texts that need work first: disk types from the two disk label records,
 * and the given date as plain numbers.
 */
#include "preview/preview_texts.h"

#include "records/records.h"

namespace preview {

namespace {
// Only 0 reads HD; every other choice reads DD.
std::string diskTypeText(records::Choice diskType) { return diskType == 0 ? "HD" : "DD"; }
}  // namespace

PreviewTexts computePreviewTexts(const host::LocalTime& today) {
    PreviewTexts texts;
    texts.diskTypeText35 = diskTypeText(records::record<records::DiskLabel35Data>().diskType);
    texts.diskTypeText525 = diskTypeText(records::record<records::DiskLabel525Data>().diskType);
    texts.day = std::to_string(today.day);
    texts.month = std::to_string(today.month);
    texts.year = std::to_string(today.year);
    return texts;
}

}  // namespace preview
