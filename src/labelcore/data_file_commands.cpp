#include "labelcore/command_procedures.h"

namespace labelcore {

// Not served yet: the label and form data files.
void saveLabelFile() {}
void loadLabelFile() {}
void saveFormFile() {}
void loadFormFile() {}

}  // namespace labelcore
