#pragma once
// Comparing UTF-8 text without regard to case, by Unicode's case mapping.
#include <string>
#include <string_view>

namespace unicode {

// The text with every letter in lower case (Ü as ü, É as é); bytes that are no UTF-8 stay as
// they are.
std::string foldCase(std::string_view utf8);

}  // namespace unicode
