/*
 * Lower-cases UTF-8 code point by code point with utf8proc's single-character mapping, so one
 * character never becomes several and its neighbours play no part.
 */
#include "text/case_fold.h"

#include <utf8proc.h>

#include "text/utf8.h"

namespace unicode {

std::string foldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const utf8::Decoded d = utf8::decode(text, i);
        if (d.valid)
            utf8::append(out, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(d.ch))));
        else
            out.push_back(text[i]);
        i += static_cast<size_t>(d.length);
    }
    return out;
}

}  // namespace unicode
