#pragma once
// Command runs that many label layouts and styles share.
#include "printer/printer_driver.h"

namespace labels::commands {

using printer::Op;

// Around every copy of a framed label: slow, one direction.
inline constexpr Op slowOpening[] = {Op::slowPrintOn, Op::unidirectionalOn};
inline constexpr Op slowClosing[] = {Op::slowPrintOff, Op::bidirectionalOn};

// Style wrappers, sent once before and after a whole job.
inline constexpr Op nlqBefore[] = {Op::condensedOff, Op::letterQualityOn};
inline constexpr Op nlqAfter[] = {Op::letterQualityOff, Op::condensedOn};
inline constexpr Op boldBefore[] = {Op::condensedOff, Op::boldOn};
inline constexpr Op boldAfter[] = {Op::boldOff, Op::condensedOn};
inline constexpr Op normalBefore[] = {Op::condensedOff};
inline constexpr Op normalAfter[] = {Op::condensedOn};
inline constexpr Op smallBefore[] = {Op::condensedOn};
inline constexpr Op smallAfter[] = {Op::condensedOff};
inline constexpr Op italicBefore[] = {Op::condensedOff, Op::italicOn};
inline constexpr Op italicAfter[] = {Op::italicOff, Op::condensedOn};

// An address set in two widths: its name line leaves condensed print in the style's
// weight, its phone line returns to it.
inline constexpr Op nameNormal[] = {Op::condensedOff};
inline constexpr Op nameNlq[] = {Op::condensedOff, Op::letterQualityOn, Op::boldOn};
inline constexpr Op nameBold[] = {Op::condensedOff, Op::boldOn};
inline constexpr Op phoneNormal[] = {Op::condensedOn};
inline constexpr Op phoneNlq[] = {Op::letterQualityOff, Op::boldOff, Op::condensedOn};
inline constexpr Op phoneBold[] = {Op::boldOff, Op::condensedOn};

// The Mix layouts of the disk labels and cassette inlays, double-struck ...
inline constexpr Op mixStruckOpening[] = {Op::slowPrintOn, Op::unidirectionalOn, Op::condensedOff, Op::italicOn,
                                          Op::doubleStrikeOn};
inline constexpr Op mixStruckClosing[] = {Op::condensedOn,     Op::italicOff,    Op::boldOff,
                                          Op::doubleStrikeOff, Op::slowPrintOff, Op::bidirectionalOn};
// ... and those of the video, folder and exercise-book labels, in letter quality.
inline constexpr Op mixQualityOpening[] = {Op::slowPrintOn, Op::unidirectionalOn, Op::condensedOff, Op::italicOn,
                                           Op::letterQualityOn};
inline constexpr Op mixQualityClosing[] = {Op::condensedOn, Op::italicOff, Op::letterQualityOff, Op::slowPrintOff,
                                           Op::bidirectionalOn};

}  // namespace labels::commands
