#include "labelcore/program_texts.h"

namespace labelcore {

// \x81 u-umlaut, \x84 a-umlaut, \x94 o-umlaut.
const char* const startupText =
    " ZAK V7.0\r"
    "\r"
    "Etiketten, H\x81llen und Formulare\r"
    "f\x81r den Nadeldrucker\r"
    "\r"
    "Copyright (C) 1993";

const char* const programInfoText =
    " Version     : 7.0          \r"
    " Datum       : 12.01.1993   \r"
    " Erstellt mit: C++          \r"
    " Oberfl\x84" "che  : SAA-Technik  \r"
    " Drucker Port: LPT1         \r"
    " Grafikkarten: alle         \r"
    " Layout      : EGA,VGA,SVGA \r"
    "\r"
    " ZAK-Programm  (C) 1993     ";

}  // namespace labelcore
