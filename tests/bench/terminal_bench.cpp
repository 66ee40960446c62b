// How many bytes the terminal output layer writes for typical screens, and how fast.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/program_state.h"
#include "terminal/screen_buffer.h"
#include "terminal/screen_encoder.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

using term::Cell;
using term::ColourMode;
using term::ScreenBuffer;
using term::ScreenEncoder;

// Each byte of text becomes one cell, so anything beyond ASCII must already be CP437, as the _cp
// literals are. x moves on only while the cell lies on the screen; at the right edge the rest of
// the text is dropped, not wrapped.
void put(ScreenBuffer& s, int x, int y, std::string_view text, uint8_t attr) {
    for (char c : text)
        if (s.contains(x, y)) s.at(x++, y) = term::cp437Cell(static_cast<uint8_t>(c), attr);
}

// Menu row, patterned background, status row.
ScreenBuffer desktop() {
    ScreenBuffer s(80, 25);
    s.fill(term::cp437Cell(0xB1, 0x17));
    put(s, 0, 0, std::string(80, ' '), 0x70);
    put(s, 1, 0, " Datei  Bearbeiten  Etikett-A  Formulare  Zubehör  Fenster  Hilfe"_cp, 0x70);
    // Only the colour changes here, so this has to follow the put above, which overwrites
    // character and colour together.
    for (int x : {2, 9, 21, 33, 45, 55, 64}) s.at(x, 0).attr = 0x74;  // hot keys
    put(s, 0, 24, std::string(80, ' '), 0x70);
    put(s, 1, 24, "Alt-X Ende  F1 Hilfe  F10 Menü"_cp, 0x70);
    put(s, 72, 24, "12:00:00", 0x70);
    return s;
}

// The frame is written without the bounds check that put makes, so the box has to lie wholly on
// the screen. The captions sit at fixed offsets: the input field ends at left + 35, so a width
// below 37 would let it run over the right edge.
void drawBox(ScreenBuffer& s, int left, int top, int width, int height) {
    const uint8_t frame = 0x7F, inside = 0x70;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const bool edgeX = x == left || x == left + width - 1;
            const bool edgeY = y == top || y == top + height - 1;
            uint8_t ch = ' ';
            if (edgeX && edgeY)
                ch = y == top ? (x == left ? 0xC9 : 0xBB) : (x == left ? 0xC8 : 0xBC);
            else if (edgeY)
                ch = 0xCD;
            else if (edgeX)
                ch = 0xBA;
            s.at(x, y) = term::cp437Cell(ch, edgeX || edgeY ? frame : inside);
        }
    }
    put(s, left + (width - 8) / 2, top, " Drucken ", frame);
    put(s, left + 3, top + 3, "Anzahl der Etiketten:", inside);
    put(s, left + 26, top + 3, "1         ", 0x1F);
    put(s, left + 10, top + 7, "   OK   ", 0x2F);
    put(s, left + 22, top + 7, " Abbruch ", 0x20);
}

// The encoder lives on between calls, so the byte count belongs to the step from the screen it was
// given before to this one.
size_t bytesFor(ScreenEncoder& e, const ScreenBuffer& s) {
    std::string out;
    e.encode(s, out);
    return out.size();
}

const char* name(ColourMode m) {
    switch (m) {
    case ColourMode::Ansi16: return "16 colours";
    case ColourMode::Palette256: return "256 colours";
    case ColourMode::TrueColour: return "24-bit colour";
    }
    return "";
}

}  // namespace

int main() {
    host::ProgramRun programRun;
    const ScreenBuffer base = desktop();
    std::printf("%-14s %12s %12s %12s %12s %14s\n", "mode", "first screen", "one key", "box drawn", "box removed",
                "us/full frame");
    for (ColourMode mode : {ColourMode::Ansi16, ColourMode::Palette256, ColourMode::TrueColour}) {
        ScreenEncoder e(mode);
        ScreenBuffer s = base;
        const size_t first = bytesFor(e, s);

        // A typed character in an input line: one cell and the cursor move.
        ScreenBuffer typed = s;
        typed.at(40, 12) = Cell{'a', 0x1F};
        typed.cursor = {41, 12, true, false};
        bytesFor(e, typed);  // cursor shown once
        typed.at(41, 12) = Cell{'b', 0x1F};
        typed.cursor.x = 42;
        const size_t key = bytesFor(e, typed);

        // A second encoder, so that the box is measured from the plain desktop and not from the
        // typed screen. The result of its first call is dropped.
        ScreenEncoder d(mode);
        bytesFor(d, base);
        ScreenBuffer boxed = base;
        drawBox(boxed, 20, 7, 40, 10);
        const size_t drawn = bytesFor(d, boxed);
        const size_t removed = bytesFor(d, base);

        constexpr int rounds = 2000;
        const auto start = std::chrono::steady_clock::now();
        // Adding up the sizes and testing the sum below keeps the encoding from being dropped as
        // unused work.
        size_t sink = 0;
        for (int i = 0; i < rounds; ++i) {
            // A new encoder each round has no earlier screen to compare with, so the whole frame
            // is written again; building it is part of the time.
            ScreenEncoder f(mode);
            sink += bytesFor(f, base);
        }
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / rounds;
        std::printf("%-14s %12zu %12zu %12zu %12zu %14.1f\n", name(mode), first, key, drawn, removed, us);
        if (sink == 0) return 1;
    }
    return 0;
}
