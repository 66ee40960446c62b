/*
 * Both box texts are constant string views over literals, ready before any code asks for them.
 */
#include "labelcore/program_texts.h"

#include "text/cp437_literal.h"

namespace labelcore {

using namespace cp437::literals;

// Adjacent literals join into one before the suffix applies, so the single _cp at the end covers
// every line.
const std::string_view startupText = " ZAK V7.0\r"
                                     "\r"
                                     "Etiketten, Hüllen und Formulare\r"
                                     "für den Nadeldrucker\r"
                                     "\r"
                                     "Copyright (C) 1993"_cp;

// Lines with text are padded to 28 characters, counting ä as one, which keeps the colons in column
// 14.
const std::string_view programInfoText = " Version     : 7.0          \r"
                                         " Datum       : 12.01.1993   \r"
                                         " Erstellt mit: C++          \r"
                                         " Oberfläche  : SAA-Technik  \r"
                                         " Drucker Port: LPT1         \r"
                                         " Grafikkarten: alle         \r"
                                         " Layout      : EGA,VGA,SVGA \r"
                                         "\r"
                                         " ZAK-Programm  (C) 1993     "_cp;

}  // namespace labelcore
