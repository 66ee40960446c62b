// What editing costs: the work per keystroke at the start of a long text against a short
// one, replace-all against a plain scan of the same text, and the bytes the terminal gets
// for one typed character. Not a test (make bench).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "editor/editor_host.h"
#include "editor/editor_search.h"
#include "editor/editor_view.h"
#include "terminal/headless_terminal.h"
#include "terminal/screen_encoder.h"
#include "ui/application.h"
#include "ui/desktop.h"
#include "ui/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Lines of 60 characters up to size bytes.
std::string sampleText(size_t size) {
    std::string text;
    while (text.size() < size) text += "The quick brown fox jumps over the lazy dog, again and again\r\n";
    text.resize(size);
    return text;
}

// An application with one window holding an editor of the largest capacity.
struct EditorDesk {
    term::HeadlessTerminal terminal;
    ui::Application app{terminal};
    editor::EditorView* view = nullptr;

    explicit EditorDesk(const std::string& text) {
        app.init();
        auto& window = app.desktop()->insert(std::make_unique<ui::Window>(ui::Rect(0, 0, 80, 23), "Bench"));
        ui::Rect inner = window.getExtent();
        inner.grow(-1, -1);
        view = &window.insert(
            std::make_unique<editor::EditorView>(inner, nullptr, nullptr, nullptr, editor::maxTextLength));
        window.select();
        view->insertText(text, false);
        view->setSelection(0, 0, false);
    }
    void type(uint8_t ch) {
        ui::Event ev = ui::Event::key(ch);
        app.handleEvent(ev);
    }
};

// Types count characters at offset 0. Kept apart so that an instruction counter can count
// only this (editor_typing_bench.sh runs it under callgrind).
[[gnu::noinline]] void typeAtTextStart(EditorDesk& desk, int count) {
    for (int i = 0; i < count; ++i) {
        desk.type(static_cast<uint8_t>('a' + i % 26));
        desk.view->setSelection(0, 0, false);  // back to the start: the next one lands at offset 0 too
    }
}

// The long text: the largest that still takes the 1000 characters within the 65520-byte
// limit (a 65000-byte text would refuse every character after the 520th).
constexpr size_t longTextSize = editor::maxTextLength - 1000;

// Seconds to type count characters at offset 0 of a text of textSize bytes.
double typingSeconds(size_t textSize, int count) {
    EditorDesk desk(sampleText(textSize));
    const auto start = Clock::now();
    typeAtTextStart(desk, count);
    const double seconds = secondsSince(start);
    if (desk.view->textLength() != textSize + static_cast<size_t>(count)) std::printf("typing went wrong\n");
    return seconds;
}

// A text of size bytes with `hits` occurrences of "XY", spread evenly.
std::string textWithHits(size_t size, int hits) {
    std::string text = sampleText(size);
    const size_t step = size / static_cast<size_t>(hits);
    for (int i = 0; i < hits; ++i) text.replace(static_cast<size_t>(i) * step, 2, "XY");
    return text;
}

void setUpReplaceAll() {
    editor::lastFindText = "XY";
    editor::lastReplaceText = "Z";
    editor::editorOptions = editor::optReplaceAll | editor::optDoReplace | editor::optCaseSensitive;
}

// The parts an instruction counter counts (editor_typing_bench.sh).
[[gnu::noinline]] void replaceAllOnce(EditorDesk& desk) { desk.view->runSearchReplace(); }
[[gnu::noinline]] size_t scanOnce(const std::string& text) {
    // a pattern that is not there: one pass over the whole text
    auto r =
        editor::scanExact(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size()), "XYW");
    return r ? *r : text.size();
}

double replaceAllSeconds(size_t size, int hits) {
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        EditorDesk desk(textWithHits(size, hits));
        setUpReplaceAll();
        const auto start = Clock::now();
        replaceAllOnce(desk);
        best = std::min(best, secondsSince(start));
        if (desk.view->textLength() != size - static_cast<size_t>(hits)) std::printf("replace-all went wrong\n");
    }
    return best;
}

double plainScanSeconds(size_t size, int hits) {
    const std::string text = textWithHits(size, hits);
    double best = 1e9;
    size_t sink = 0;
    for (int round = 0; round < 200; ++round) {
        const auto start = Clock::now();
        sink += scanOnce(text);
        best = std::min(best, secondsSince(start));
    }
    if (sink == 0) std::printf(" ");
    return best;
}

size_t bytesForOneTypedCharacter() {
    EditorDesk desk(sampleText(4000));
    desk.view->setSelection(20, 20, false);  // the middle of the first line
    term::ScreenEncoder encoder(term::ColourMode::Ansi16);
    std::string out;
    // what the terminal is sent is what the application presents, its cursor placed
    auto present = [&] {
        out.clear();
        desk.app.flushScreen();
        encoder.encode(desk.terminal.screen(), out);
    };
    present();
    desk.type('x');
    present();
    desk.type('y');
    present();
    if (std::getenv("EDITOR_BENCH_DUMP")) std::fwrite(out.data(), 1, out.size(), stderr);
    return out.size();
}

}  // namespace

int main(int argc, char** argv) {
    // --replace-all SIZE HITS, --scan SIZE HITS: one replace-all, one plain scan
    if (argc == 4) {
        const size_t size = std::strtoul(argv[2], nullptr, 10);
        const int hits = std::atoi(argv[3]);
        if (std::string(argv[1]) == "--scan") return scanOnce(textWithHits(size, hits)) == size ? 0 : 1;
        EditorDesk desk(textWithHits(size, hits));
        setUpReplaceAll();
        replaceAllOnce(desk);
        return desk.view->textLength() == size - static_cast<size_t>(hits) ? 0 : 1;
    }
    // --typing SIZE: only the typing into a text of SIZE bytes, for the instruction count
    if (argc == 3 && std::string(argv[1]) == "--typing") {
        const size_t size = std::string(argv[2]) == "long" ? longTextSize : std::strtoul(argv[2], nullptr, 10);
        EditorDesk desk(sampleText(size));
        typeAtTextStart(desk, 1000);
        return desk.view->textLength() == size + 1000 ? 0 : 1;
    }
    // the two alternate, so that warming up favours neither; the best round of each counts
    double longText = 1e9, shortText = 1e9;
    for (int round = 0; round < 10; ++round) {
        if (round % 2) shortText = std::min(shortText, typingSeconds(100, 1000));
        longText = std::min(longText, typingSeconds(longTextSize, 1000));
        if (round % 2 == 0) shortText = std::min(shortText, typingSeconds(100, 1000));
    }
    std::printf(
        "typing 1000 characters at offset 0: %.2f ms in %zu bytes, %.2f ms in 100 bytes, ratio %.2f (goal < 1.5)\n",
        longText * 1e3, longTextSize, shortText * 1e3, longText / shortText);

    const double all = replaceAllSeconds(65000, 10000);
    const double half = replaceAllSeconds(32500, 5000);
    const double scan = plainScanSeconds(65000, 10000);
    std::printf("replace all of 10000 hits in 65000 bytes: %.2f ms, %.0f times one plain scan (%.1f us); "
                "half the text and hits: ratio %.2f (linear: 2)\n",
                all * 1e3, all / scan, scan * 1e6, all / half);

    std::printf("terminal bytes for one character typed in the middle of a line: %zu (goal <= 40)\n",
                bytesForOneTypedCharacter());
    return 0;
}
