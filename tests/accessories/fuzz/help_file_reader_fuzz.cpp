// Feeds arbitrary bytes to the help-file reader and lays every topic it gives out at a few
// widths. Whatever the bytes: no crash, no read outside them, every cross reference inside
// its topic's text, and every laid-out line showing exactly the bytes of the text it claims.
// Built for libFuzzer when clang is there, else driven by a pseudo-random byte stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "accessories/help_file.h"
#include "accessories/help_layout.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void exercise(const accessories::HelpFile& file, uint16_t context) {
    const accessories::HelpTopic topic = file.topic(context);
    const std::string text = topic.text();
    for (const accessories::HelpCrossRef& r : topic.crossRefs)
        check(r.length > 0 && size_t{r.position} + r.length <= text.size());
    for (int width : {1, 7, 48}) {
        for (const accessories::HelpLine& l : accessories::layoutHelpTopic(topic, width)) {
            check(l.position + l.text.size() <= text.size());
            check(text.compare(l.position, l.text.size(), l.text) == 0);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const accessories::HelpFile file(std::string(reinterpret_cast<const char*>(data), size));
    const size_t n = file.contextCount();
    for (size_t c = 0; c < n && c < 64; ++c) exercise(file, static_cast<uint16_t>(c));
    exercise(file, static_cast<uint16_t>(n));
    exercise(file, 0xFFFF);
    return 0;
}

#ifdef HELP_FUZZ_STANDALONE
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

// Without libFuzzer: the seed file itself, then many mutations of it.
int main(int argc, char** argv) {
    std::vector<uint8_t> seed;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        seed.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    LLVMFuzzerTestOneInput(seed.data(), seed.size());
    std::mt19937 random(12345);
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> bytes = seed;
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0: bytes[at] = static_cast<uint8_t>(random()); break;
            case 1: bytes.resize(at); break;
            default: bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(random())); break;
            }
        }
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return 0;
}
#endif
