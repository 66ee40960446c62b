#pragma once
// The real tools (qpdf, poppler's pdftotext and pdftoppm, zbar's zbarimg) run on what the
// renderer made, and what they say.
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pdftest {

struct Run {
    int status = -1;
    std::string output;  // standard output, and standard error unless it was left out
};

inline Run run(const std::string& command, bool withErrors = true) {
    Run r;
    FILE* p = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline bool installed(const std::string& tool) { return run("command -v " + tool).status == 0; }

// zbarimg's reading of a Code 39 bar code in a picture; nullopt when it found none.
inline std::optional<std::string> scanCode39(const std::string& picture) {
    Run r = run("zbarimg --quiet --raw -Sdisable -Scode39.enable '" + picture + "'", false);
    if (r.status != 0) return std::nullopt;
    while (!r.output.empty() && (r.output.back() == '\n' || r.output.back() == '\r')) r.output.pop_back();
    return r.output;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lines without trailing blanks, empty ones left out.
inline std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        while (!l.empty() && (l.back() == ' ' || l.back() == '\f' || l.back() == '\r')) l.pop_back();
        while (!l.empty() && l.front() == '\f') l.erase(0, 1);
        if (!l.empty()) lines.push_back(l);
    }
    return lines;
}

// Runs of blanks as one: pdftotext's own layout guesses the width of a gap between words.
inline std::vector<std::string> wordsOfLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        std::string w;
        for (char c : l) {
            if (c == ' ' && (w.empty() || w.back() == ' ')) continue;
            w += c;
        }
        while (!w.empty() && w.back() == ' ') w.pop_back();
        out.push_back(w);
    }
    return out;
}

// pdftotext's columns at the printer's pitch (fixed, in points), and its own guess.
struct TextLayer {
    bool ok = false;
    std::vector<std::string> columns, words;
    std::string output;
};
inline TextLayer textLayer(const std::string& pdf, double pitchPoints) {
    TextLayer t;
    const Run fixed = run("pdftotext -layout -fixed " + std::to_string(pitchPoints) + " " + pdf + " -");
    const Run own = run("pdftotext -layout " + pdf + " -");
    t.ok = fixed.status == 0 && own.status == 0;
    t.columns = textLines(fixed.output);
    t.words = wordsOfLines(textLines(own.output));
    t.output = fixed.output + "\n--- -layout:\n" + own.output;
    return t;
}

}  // namespace pdftest
