// What editing costs: the work per keystroke at the start of a long text against a short
// one, replace-all against a plain scan of the same text, and the bytes the terminal gets
// for one typed character. Not a test (make bench).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "editor/buffer_area.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/file_editor_view.h"
#include "host/program_state.h"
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

// An application with one window holding an editor of the largest DOS capacity, or one of
// mur's windows' editors, limited by memory only, with UTF-8 text.
struct EditorDesk {
    term::HeadlessTerminal terminal;
    ui::Application app{terminal};
    editor::EditorView* view = nullptr;

    explicit EditorDesk(const std::string& text, bool memoryLimited = false) {
        app.init();
        auto& window = app.desktop()->insert(std::make_unique<ui::Window>(ui::Rect(0, 0, 80, 23), "Bench"));
        ui::Rect inner = window.getExtent();
        inner.grow(-1, -1);
        if (memoryLimited) {
            editor::editorBufferArea().setBudget(editor::editorProgramBufferBudget());
            view = &window.insert(std::make_unique<editor::FileEditorView>(inner, nullptr, nullptr, nullptr, "",
                                                                           editor::TextLimits::memory));
        } else {
            view = &window.insert(
                std::make_unique<editor::EditorView>(inner, nullptr, nullptr, nullptr, editor::maxTextLength));
        }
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
    editor::editorState().lastFindText = "XY";
    editor::editorState().lastReplaceText = "Z";
    editor::editorState().editorOptions = editor::optReplaceAll | editor::optDoReplace | editor::optCaseSensitive;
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

// Lines of a log in UTF-8, LF ended, up to size bytes.
std::string sampleLog(size_t size) {
    std::string text;
    text.reserve(size + 100);
    const std::string line = "2027-01-01 10:00:00 Eintrag: Grüße, Preis 5 €, alles in Ordnung\n";
    while (text.size() < size) text += line;
    return text;
}

constexpr size_t hugeTextSize = size_t{100} << 20;

// Types count characters at the end of the text (mur's window editor).
[[gnu::noinline]] void typeAtTextEnd(EditorDesk& desk, int count) {
    for (int i = 0; i < count; ++i) desk.type(static_cast<uint8_t>('a' + i % 26));
}

double typingAtEndSeconds(EditorDesk& desk, int count) {
    desk.view->setSelection(desk.view->textLength(), desk.view->textLength(), false);
    const auto start = Clock::now();
    typeAtTextEnd(desk, count);
    return secondsSince(start);
}

// Seconds for a case-sensitive search of a word that is not there, from the text's start.
double searchSeconds(EditorDesk& desk, const std::string& word) {
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        desk.view->setSelection(0, 0, false);
        const auto start = Clock::now();
        const bool found = desk.view->searchForward(word, editor::optCaseSensitive);
        best = std::min(best, secondsSince(start));
        if (found) std::printf("the search found what is not there\n");
    }
    return best;
}

// Seconds for grep -c of the word over the same text in a file.
double grepSeconds(const std::string& text, const std::string& word) {
    char path[] = "/tmp/editor-bench-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return 0;
    FILE* f = ::fdopen(fd, "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    const std::string command = "grep -c " + word + " " + path + " >/dev/null";
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) < 0) std::printf("grep did not run\n");
        best = std::min(best, secondsSince(start));
    }
    ::unlink(path);
    return best;
}

void largeTextFigures() {
    const std::string huge = sampleLog(hugeTextSize);
    EditorDesk hugeDesk(huge, true);
    EditorDesk smallDesk(sampleLog(1024), true);
    double longText = 1e9, shortText = 1e9;
    for (int round = 0; round < 6; ++round) {
        longText = std::min(longText, typingAtEndSeconds(hugeDesk, 1000));
        shortText = std::min(shortText, typingAtEndSeconds(smallDesk, 1000));
    }
    std::printf("typing 1000 characters at the end: %.2f ms in %zu MB, %.2f ms in 1 KB, ratio %.2f (goal <= 1.5)\n",
                longText * 1e3, hugeTextSize >> 20, shortText * 1e3, longText / shortText);
    const double search = searchSeconds(hugeDesk, "abwesend");
    const double grep = grepSeconds(huge, "abwesend");
    std::printf(
        "case-sensitive search for an absent word in %zu MB: %.1f ms, grep -c %.1f ms, ratio %.2f (goal <= 2)\n",
        hugeTextSize >> 20, search * 1e3, grep * 1e3, search / grep);
}

size_t bytesForOneTypedCharacter(bool utf8Window) {
    EditorDesk desk(utf8Window ? sampleLog(4000) : sampleText(4000), utf8Window);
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
    host::ProgramRun programRun;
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

    std::printf("terminal bytes for one character typed in the middle of a line: %zu in DOS text, %zu in UTF-8 "
                "text (goal <= 40)\n",
                bytesForOneTypedCharacter(false), bytesForOneTypedCharacter(true));
    largeTextFigures();
    return 0;
}
