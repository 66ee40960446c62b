#include "terminal/terminal_caps.h"

#include <cstdlib>
#include <string_view>

namespace term {
namespace {

// REP for any character only without a multiplexer between: tmux repeats ASCII alone.
bool repeatsAny(const TerminalCaps& caps) { return caps.sequences.repeat && !caps.multiplexer; }

}  // namespace

TerminalCaps detectCaps(const std::function<const char*(const char*)>& getEnv) {
    const auto get = [&](const char* name) -> std::string_view {
        const char* v = getEnv(name);
        return v ? std::string_view(v) : std::string_view();
    };
    const std::string_view termName = get("TERM");
    const std::string_view colorTerm = get("COLORTERM");
    TerminalCaps caps;
    const bool monoTerm = termName.empty() || termName == "dumb" || termName.find("mono") != std::string_view::npos ||
                          (termName.size() > 2 && termName.substr(termName.size() - 2) == "-m");
    caps.colour = get("NO_COLOR").empty() && !monoTerm;
    if (colorTerm == "truecolor" || colorTerm == "24bit")
        caps.colourMode = ColourMode::TrueColour;
    else if (termName.find("256color") != std::string_view::npos)
        caps.colourMode = ColourMode::Palette256;
    if (termName.starts_with("rxvt"))
        caps.family = TerminalFamily::Rxvt;
    else if (termName.starts_with("linux"))
        caps.family = TerminalFamily::Linux;
    caps.multiplexer =
        !get("TMUX").empty() || !get("STY").empty() || termName.starts_with("screen") || termName.starts_with("tmux");
    // REP as xterm's terminfo entries name it (rep), and tmux's own; erasing characters and
    // line ends in the current colours wherever the type is known, the Linux console too.
    caps.sequences.repeat = termName.starts_with("xterm") || termName.starts_with("tmux");
    caps.sequences.erase = caps.sequences.repeat || termName.starts_with("screen") || termName.starts_with("rxvt") ||
                           termName.starts_with("linux") || termName.starts_with("vt220");
    caps.sequences.repeatAny = repeatsAny(caps);
    // Scroll regions with lines deleted and inserted: every known type has them (the Linux
    // console lacks only the scroll sequences SU and SD, not used).
    caps.sequences.scroll = caps.sequences.erase;
    // Reverse video is as old as colour terminals: every type has it.
    caps.sequences.reverse = true;
    caps.askIdentity = termName.starts_with("xterm") && !caps.multiplexer;
    return caps;
}

TerminalCaps withSecondaryAttributes(TerminalCaps caps, std::span<const int> params) {
    constexpr int gnuScreen = 83, tmux = 84;
    if (params.empty() || (params[0] != gnuScreen && params[0] != tmux)) return caps;
    caps.multiplexer = true;
    if (params[0] == gnuScreen) caps.sequences.repeat = false;
    caps.sequences.repeatAny = repeatsAny(caps);
    return caps;
}

TerminalCaps detectCaps() {
    return detectCaps([](const char* name) { return std::getenv(name); });
}

}  // namespace term
