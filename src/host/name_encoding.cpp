#include "host/name_encoding.h"

#include "text/cp437.h"

namespace host {

// Control bytes and 0x7F stay bytes: their screen glyphs are no part of a name.
std::string hostNameOf(std::string_view dosName) { return cp437::toUtf8Text(dosName); }

std::string dosNameOf(std::string_view hostName) {
    std::string out;
    std::size_t i = 0;
    while (i < hostName.size()) {
        if (static_cast<unsigned char>(hostName[i]) < 0x80) {
            out.push_back(hostName[i++]);
            continue;
        }
        // A run of non-ASCII bytes goes through the CP437 table as one piece of UTF-8.
        std::size_t end = i;
        while (end < hostName.size() && static_cast<unsigned char>(hostName[end]) >= 0x80) ++end;
        out += cp437::fromUtf8(hostName.substr(i, end - i));
        i = end;
    }
    return out;
}

std::string hostNameIn(std::string_view name, NameForm form) {
    return form == NameForm::host ? std::string(name) : hostNameOf(name);
}

std::string nameInForm(std::string_view hostName, NameForm form) {
    return form == NameForm::host ? std::string(hostName) : dosNameOf(hostName);
}

}  // namespace host
