// Compiled by the tests only to see the build refuse: REFUSAL picks the faulty literal.
#include "text/cp437_literal.h"

using namespace cp437::literals;

#if REFUSAL == 1
constexpr auto picture = "Preis: 5 €"_cp;  // the euro sign came after CP437
#elif REFUSAL == 2
constexpr auto picture = "\xB3 Nummer"_cp;  // already CP437, not UTF-8
#else
constexpr auto picture = "│ Nummer"_cp;
#endif

int main() { return picture.size() == 8 ? 0 : 1; }
