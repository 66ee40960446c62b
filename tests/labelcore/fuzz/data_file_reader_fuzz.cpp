// Feeds arbitrary bytes, whole and in pieces, to the data file reader. Whatever the bytes,
// the reader must not crash, must read the same however the bytes are cut up, and a file it
// accepts must leave only values a dialog could hold and read back to the same values.
// Built for libFuzzer when clang is there, else driven by a pseudo-random byte stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/program_state.h"
#include "labelcore/data_files.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

template <class Records>
void exercise(std::string_view bytes, size_t pieceSize) {
    Records whole = Records::current();
    labelcore::DataFileReader wholeReader(whole.lines());
    wholeReader.feed(bytes);
    const labelcore::LoadProblem problem = wholeReader.finish();

    Records cut = Records::current();
    labelcore::DataFileReader cutReader(cut.lines());
    for (size_t at = 0; at < bytes.size(); at += pieceSize) cutReader.feed(bytes.substr(at, pieceSize));
    check(cutReader.finish() == problem);
    check(problem == labelcore::LoadProblem::none || problem == labelcore::LoadProblem::notADataFile);
    if (problem != labelcore::LoadProblem::none) return;

    const std::string written = labelcore::formatDataFile(whole.lines());
    check(labelcore::formatDataFile(cut.lines()) == written);
    for (const records::FieldRef& f : whole.lines()) {
        if (f.kind == records::FieldKind::choice) {
            check(*f.choice < f.max);
        } else {
            check(f.text->str().size() <= f.max);
            for (unsigned char c : f.text->str()) check(c >= 0x20);
        }
    }
    Records again = Records::current();
    labelcore::DataFileReader againReader(again.lines());
    againReader.feed(written);
    check(againReader.finish() == labelcore::LoadProblem::none);
    check(labelcore::formatDataFile(again.lines()) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    host::ProgramRun run;
    // First byte: which file, and the size of the pieces the bytes come in.
    const bool forms = data[0] & 0x80;
    const size_t pieceSize = 1 + (data[0] & 0x7F);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (forms)
        exercise<labelcore::FormFileRecords>(bytes, pieceSize);
    else
        exercise<labelcore::LabelFileRecords>(bytes, pieceSize);
    return 0;
}

#ifdef DATA_FILE_FUZZ_STANDALONE
#include "fuzz/random_replay.h"

int main() {
    // Mostly bytes data files are made of, so that lines and numbers get built.
    static const char letters[] = "0123456789\r\n\r\n\r\n\x1a aZ\x81\xe1\xb3\t";
    fuzztest::replayRandomInputs("data file reader", 4711, {letters, sizeof letters - 1}, 600, 8, 20000);
    return 0;
}
#endif
