/*
 * Creates the C locale on the first call and hands out that same handle afterwards.
 */
#include "kit/c_locale.h"

namespace kit {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

}  // namespace kit
