// escp2pdf: an Epson ESC/P print job printed as the 9-pin printer would, into a PDF or PNG pictures.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/output_file.h"
#include "escp/page_image.h"
#include "escp/paper_size.h"
#include "escp/pdf_writer.h"
#include "escp/sheet_placer.h"
#include "host/durable_file.h"
#include "host/host_file.h"
#include "host/program_state.h"
#include "sheet_list.h"
#include "sheets/template_library.h"

namespace {

// The two statuses let a script tell a job that failed (1) from a command line that was refused
// (2). fail() returns the first unless it is given another, usageError() the second, and main
// hands either straight back to the shell.
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
// usageText and the --dpi message spell out their numbers as plain text, so a change here has to
// be made in the help as well.
constexpr int defaultDpi = 300;

constexpr const char* usageText = "Usage: escp2pdf [OPTION]... [FILE]\n"
                                  "Prints an Epson ESC/P print job (FILE, or standard input when FILE is missing\n"
                                  "or -) the way a 9-pin dot-matrix printer puts it on paper: into a PDF, written\n"
                                  "page by page as the job is read and with text that can be searched and copied,\n"
                                  "or into PNG pictures.\n"
                                  "\n"
                                  "  -o, --output FILE   write the PDF to FILE (default: standard output)\n"
                                  "      --paper PAPER   continuous (the default): continuous paper 8 inches wide,\n"
                                  "                      one PDF page per printed page at its true size; a4,\n"
                                  "                      letter: sheets of that size, the print at their top left\n"
                                  "                      at its true size, never scaled or turned, a longer job\n"
                                  "                      going on on the next sheet (escp2pdf --paper a4 | lp)\n"
                                  "      --png DIR       one PNG picture per page into DIR (page-001.png, ...)\n"
                                  "      --dpi N         resolution of the PNG pictures, 1 to 1200 (default 300);\n"
                                  "                      the pictures show the pages of continuous paper\n"
                                  "      --list-sheets [WxH]\n"
                                  "                      list the label sheets of the installed database (Debian\n"
                                  "                      package glabels-data) with paper, label count, label size\n"
                                  "                      and waste, least waste first; with WxH (millimetres, e.g.\n"
                                  "                      89x36) only the sheets whose labels take a label that\n"
                                  "                      large, the waste being what it leaves empty\n"
                                  "      --sheet \"BRAND PART\"\n"
                                  "                      a label sheet of that database instead of PAPER: each\n"
                                  "                      label of the job on the next label of the sheet, at its\n"
                                  "                      true size at the label's top left, or made smaller the\n"
                                  "                      same way across and down until it fits; a full sheet\n"
                                  "                      goes on on the next\n"
                                  "      --start N       begin at label N of the sheet (default 1)\n"
                                  "      --label WxH     the job's labels are W x H millimetres, a new one every\n"
                                  "                      H down the continuous paper (without it the whole job is\n"
                                  "                      one label)\n"
                                  "      --copies LIST   where the job's labels begin, for programs that know it\n"
                                  "                      (zak's sheet: form): OFFSET:WxH,... byte offsets in the\n"
                                  "                      job with each label's size in millimetres (0x0: as large\n"
                                  "                      as it prints); each of them takes a label\n"
                                  "      --outline       draw the sheet's label outlines in light grey, for a test\n"
                                  "                      print on plain paper\n"
                                  "  -h, --help          show this help and exit\n"
                                  "      --version       show the version and exit\n"
                                  "\n"
                                  "Exit status: 0 when the job was printed, 1 when it could not be read, printed\n"
                                  "or written, 2 for a wrong command line.\n";

// What parse() read from the command line. An empty optional means that the option was not given,
// which the checks between options and the choice of outputs in main depend on.
struct Options {
    std::string input = "-";
    std::optional<std::string> pdf;
    std::optional<std::string> pngDirectory;
    int dpi = defaultDpi;
    escp::PaperKind paper = escp::PaperKind::continuous;
    bool help = false;
    bool version = false;
    bool listSheets = false;
    std::optional<sheets::LabelSize> listSize;
    // paper has a default, so its value cannot show whether --paper was given; this flag lets
    // parse() refuse even "--paper continuous" beside --sheet.
    bool paperGiven = false;
    std::optional<std::string> sheet;
    // Kept as text because its upper limit is the label count of the chosen sheet, which is known
    // only once chooseSheet() has read the database.
    std::optional<std::string> start;
    std::optional<sheets::LabelSize> label;
    bool outline = false;
    std::optional<std::vector<std::pair<uint64_t, sheets::LabelSize>>> copies;
};

// "OFFSET:WxH,...": where each label begins among the job's bytes, and its size in mm.
std::optional<std::vector<std::pair<uint64_t, sheets::LabelSize>>> parseCopies(const std::string& text) {
    // Cuts the list at the commas and checks each item whole; one bad item refuses the entire
    // list. "0:89x36,512:0x0" gives two entries, offset 0 with 89x36 and offset 512 with no size
    // of its own.
    std::vector<std::pair<uint64_t, sheets::LabelSize>> copies;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        const size_t colon = item.find(':');
        // The first character that is not a digit has to be the colon: "512:89x36" has both at 3,
        // while "5a:89x36" has 1 against 2 and is refused. A colon at 0 and a missing colon need
        // tests of their own, because ":89x36" gives 0 for both searches and "512" gives npos for
        // both.
        if (colon == 0 || colon == std::string::npos || item.find_first_not_of("0123456789") != colon)
            return std::nullopt;
        const uint64_t offset = std::strtoull(item.c_str(), nullptr, 10);
        // Offsets may repeat but not fall, so the list stays in the order in which the job's bytes
        // are read.
        if (!copies.empty() && offset < copies.back().first) return std::nullopt;
        // 0x0: a kind without a size of its own.
        const std::string size = item.substr(colon + 1);
        sheets::LabelSize mm{};
        if (size != "0x0") {
            std::optional<sheets::LabelSize> parsed = sheets::parseLabelSizeMm(size);
            if (!parsed) return std::nullopt;
            mm = *parsed;
        }
        copies.emplace_back(offset, mm);
        // Steps over the comma. After the last item end is text.size(), so start lands beyond the
        // text and the loop ends.
        start = end + 1;
    }
    // An empty text never enters the loop and is refused here, so a list that is returned has at
    // least one entry.
    if (copies.empty()) return std::nullopt;
    return copies;
}

// Returns the status it is given, so that a caller can report and leave in one statement: return
// fail(...).
int fail(const std::string& message, int status = exitFailure) {
    std::fprintf(stderr, "escp2pdf: %s\n", message.c_str());
    return status;
}

int usageError(const std::string& message) {
    fail(message, exitUsage);
    std::fputs("Try 'escp2pdf --help' for more information.\n", stderr);
    return exitUsage;
}

// At most five digits get as far as atoi, which keeps the number well inside an int. Leading zeros
// count as digits: "00300" is 300, but "000300" is refused for its length.
std::optional<int> parseDpi(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int dpi = std::atoi(text.c_str());
    if (dpi < 1 || dpi > escp::PageImage::maxDpi) return std::nullopt;
    return dpi;
}

// The options; a message (and nullopt) when the command line is wrong.
std::optional<Options> parse(int argc, char** argv, std::string& error) {
    // One pass from left to right: an option given twice keeps its last value, and the first error
    // ends the reading. Each option branch asks for !optionsDone, so after "--" every argument
    // falls through to the two operand branches at the end. Rules between options wait until the
    // loop is over, so that the order on the command line does not matter to them.
    Options o;
    bool haveInput = false;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option or a job. The value may itself begin with a dash: "-o -x"
        // names the output "-x". At the end of the line it sets error, and the caller only has to
        // return.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string("option ") + name + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (!optionsDone && (arg == "-h" || arg == "--help")) {
            o.help = true;
        } else if (!optionsDone && arg == "--version") {
            o.version = true;
        } else if (!optionsDone && (arg == "-o" || arg == "--output")) {
            if (!(o.pdf = value(arg.c_str()))) return std::nullopt;
        } else if (!optionsDone && arg.rfind("--output=", 0) == 0) {
            // 9 is the length of "--output="; the other "--name=" branches cut off their own
            // prefix in the same way, so the number has to follow the name if that changes.
            o.pdf = arg.substr(9);
        } else if (!optionsDone && arg == "--png") {
            if (!(o.pngDirectory = value("--png"))) return std::nullopt;
        } else if (!optionsDone && arg.rfind("--png=", 0) == 0) {
            o.pngDirectory = arg.substr(6);
        } else if (!optionsDone && (arg == "--dpi" || arg.rfind("--dpi=", 0) == 0)) {
            std::optional<std::string> text = arg == "--dpi" ? value("--dpi") : std::optional(arg.substr(6));
            if (!text) return std::nullopt;
            std::optional<int> dpi = parseDpi(*text);
            if (!dpi) {
                error = "--dpi wants a whole number from 1 to 1200, not '" + *text + "'";
                return std::nullopt;
            }
            o.dpi = *dpi;
        } else if (!optionsDone && (arg == "--list-sheets" || arg.rfind("--list-sheets=", 0) == 0)) {
            o.listSheets = true;
            std::optional<std::string> size;
            // The size is optional here, so value() will not do: with a space between them, the
            // next argument is taken only if it does not begin with a dash. "--list-sheets
            // --outline" therefore leaves the size unset, while any other word that follows
            // directly is read as a size and not as a job.
            if (arg != "--list-sheets")
                size = arg.substr(14);
            else if (i + 1 < argc && argv[i + 1][0] != '-')
                size = argv[++i];
            if (size && !(o.listSize = sheets::parseLabelSizeMm(*size))) {
                error = "--list-sheets wants a label size in millimetres such as 89x36, not '" + *size + "'";
                return std::nullopt;
            }
        } else if (!optionsDone && (arg == "--paper" || arg.rfind("--paper=", 0) == 0)) {
            std::optional<std::string> text = arg == "--paper" ? value("--paper") : std::optional(arg.substr(8));
            if (!text) return std::nullopt;
            std::optional<escp::PaperKind> paper = escp::paperKindNamed(*text);
            if (!paper) {
                error = std::string("--paper wants one of ") + escp::paperKindNames() + ", not '" + *text + "'";
                return std::nullopt;
            }
            o.paper = *paper;
            o.paperGiven = true;
        } else if (!optionsDone && (arg == "--sheet" || arg.rfind("--sheet=", 0) == 0)) {
            if (!(o.sheet = arg == "--sheet" ? value("--sheet") : std::optional(arg.substr(8)))) return std::nullopt;
        } else if (!optionsDone && (arg == "--start" || arg.rfind("--start=", 0) == 0)) {
            if (!(o.start = arg == "--start" ? value("--start") : std::optional(arg.substr(8)))) return std::nullopt;
        } else if (!optionsDone && (arg == "--label" || arg.rfind("--label=", 0) == 0)) {
            std::optional<std::string> text = arg == "--label" ? value("--label") : std::optional(arg.substr(8));
            if (!text) return std::nullopt;
            if (!(o.label = sheets::parseLabelSizeMm(*text))) {
                error = "--label wants a size in millimetres such as 89x36, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (!optionsDone && (arg == "--copies" || arg.rfind("--copies=", 0) == 0)) {
            std::optional<std::string> text = arg == "--copies" ? value("--copies") : std::optional(arg.substr(9));
            if (!text) return std::nullopt;
            if (!(o.copies = parseCopies(*text))) {
                error = "--copies wants OFFSET:WxH,... in ascending offsets, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (!optionsDone && arg == "--outline") {
            o.outline = true;
        } else if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else if (haveInput) {
            error = "only one job at a time, '" + arg + "' is one too many";
            return std::nullopt;
        } else {
            // A lone "-" arrives here too, as the unknown-option branch wants more than one
            // character; main reads it as standard input.
            o.input = arg;
            haveInput = true;
        }
    }
    // Tested after the loop so that both spellings, -o "" and --output=, are caught in one place.
    if ((o.pdf && o.pdf->empty()) || (o.pngDirectory && o.pngDirectory->empty())) {
        error = "an output name must not be empty";
        return std::nullopt;
    }
    // These four only matter to chooseSheet() and the sheet placer, which main uses for --sheet
    // alone. The message names just the first one in the order tested: --start together with
    // --outline reports --start.
    if (!o.sheet && (o.start || o.label || o.outline || o.copies)) {
        error = std::string(o.start    ? "--start"
                            : o.label  ? "--label"
                            : o.copies ? "--copies"
                                       : "--outline") +
                " needs --sheet";
        return std::nullopt;
    }
    if (o.label && o.copies) {
        error = "--label and --copies both say where the labels are; give one of them";
        return std::nullopt;
    }
    if (o.sheet && o.paperGiven) {
        error = "--sheet and --paper both name the paper; give one of them";
        return std::nullopt;
    }
    return o;
}

// A failure leaves the previous file or none, never half a picture.
std::optional<std::string> writeFile(const std::string& path, const std::string& bytes) {
    // Mind the sense of the result: an empty optional is success, and a text is the reason for the
    // failure.
    const host::WriteOutcome written = host::writeFileDurably(path, bytes);
    if (written) return std::nullopt;
    return written.describe();
}

// The flush comes before the test because a full disk or a closed pipe may show only when the
// buffered bytes really go out.
bool writeStandardOutput(const std::string& bytes) {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    return static_cast<bool>(std::cout);
}

// The sheet --sheet names and the label --start names (0-based); a message when there is none.
struct ChosenSheet {
    // sheet is what library.find() returned, so the library is kept beside it for as long as the
    // sheet is in use.
    sheets::TemplateLibrary library;
    const sheets::SheetTemplate* sheet = nullptr;
    int first = 0;
};
std::optional<ChosenSheet> chooseSheet(const Options& o, std::string& error) {
    // Needs o.sheet to be set, since it is dereferenced without a test; main calls this only then.
    // Without --start, first stays 0, the sheet's first label.
    const std::string folder = sheets::installedTemplateFolder();
    if (folder.empty()) {
        error = "the label-sheet database is not installed (Debian package glabels-data)";
        return std::nullopt;
    }
    ChosenSheet chosen{sheets::TemplateLibrary::readFolder(folder)};
    chosen.sheet = chosen.library.find(*o.sheet);
    if (!chosen.sheet) {
        error = "no label sheet '" + *o.sheet + "' in the label-sheet database (escp2pdf --list-sheets lists them)";
        return std::nullopt;
    }
    if (o.start) {
        const std::string& n = *o.start;
        const int count = chosen.sheet->labelCount();
        // Fewer than seven digits keep atoi inside an int. Text that is no number becomes -1, just
        // as "0" does, so the one range test below refuses both. On a sheet of 24 labels "24"
        // becomes 23 and passes, while "25" becomes 24 and is refused.
        const bool digits = !n.empty() && n.size() < 7 && n.find_first_not_of("0123456789") == std::string::npos;
        chosen.first = digits ? std::atoi(n.c_str()) - 1 : -1;
        if (chosen.first < 0 || chosen.first >= count) {
            error = "--start wants a label of " + chosen.sheet->name() + ", 1 to " + std::to_string(count) + ", not '" +
                    n + "'";
            return std::nullopt;
        }
    }
    return chosen;
}

// Rounds to the nearest unit, since a bare cast would cut a product of 9.9999 down to 9.
escp::Units inUnits(double points) { return static_cast<escp::Units>(std::lround(points * escp::unitsPerPoint)); }

// Templates that could not be read are reported on standard error and do not end the listing, so
// the table on standard output stays clear of messages when it is piped. A size that no sheet can
// take ends with status 1 and prints no table heading.
int listSheets(std::optional<sheets::LabelSize> size) {
    const std::string folder = sheets::installedTemplateFolder();
    if (folder.empty()) return fail("the label-sheet database is not installed (Debian package glabels-data)");
    const sheets::TemplateLibrary library = sheets::TemplateLibrary::readFolder(folder);
    for (const sheets::ReadProblem& p : library.problems())
        std::fprintf(stderr, "escp2pdf: left out: %s\n", p.describe().c_str());
    const std::vector<sheets::SheetChoice> choices = sheets::sheetsFor(library, size);
    if (choices.empty()) return fail("no sheet has labels that large");
    return writeStandardOutput(sheetTable(choices)) ? 0 : fail("cannot write standard output");
}

// The job as it comes from a file or a pipe.
class DescriptorSource final : public escp::JobSource {
public:
    explicit DescriptorSource(host::ReadFile& file) : file_(file) {}
    // The size_t result has no room for a failure, so a failed read returns 0, as the end of the
    // input does, and leaves errno in error. main has to look at error after interpretJob(), or a
    // job cut short by a read error would pass for a complete one.
    size_t read(char* buffer, size_t size) override {
        const long n = file_.read(buffer, size);
        if (n >= 0) return static_cast<size_t>(n);
        error = errno;
        return 0;
    }
    int error = 0;

private:
    host::ReadFile& file_;
};

// The zeros keep the names in page order up to 999: page 7 is page-007.png, while page 1000 simply
// grows to page-1000.png. The longest size_t has 20 digits, which makes 29 characters and still
// fits the buffer.
std::string pngName(size_t page) {
    char name[32];
    std::snprintf(name, sizeof name, "page-%03zu.png", page);
    return name;
}

// Each printed page as a picture in the folder, written as soon as it is printed.
class PngPages final : public escp::PageSink {
public:
    // The fonts are held by reference and next by pointer, so both have to outlive this object.
    // next may be null, and then the pages end here.
    PngPages(std::string directory, const escp::PrinterFonts& fonts, int dpi, escp::PageSink* next)
        : directory_(std::move(directory)), fonts_(fonts), dpi_(dpi), next_(next) {}
    // The picture is drawn and written first, because the page is moved away to next_ at the end.
    // False comes back both for a picture that failed and for a page that next_ refused.
    bool page(escp::Page&& page) override {
        ++pages_;
        escp::PageImage image(page, fonts_, dpi_);
        std::optional<std::string> png = image.png();
        if (!png) return fail("page " + std::to_string(pages_) + " is too large for a picture at this resolution");
        const std::string path = (std::filesystem::path(directory_) / pngName(pages_)).string();
        if (std::optional<std::string> why = writeFile(path, *png)) return fail("cannot write '" + path + "': " + *why);
        return !next_ || next_->page(std::move(page));
    }
    // Set only by a failure of the pictures. It stays empty when next_ refuses a page, which is
    // how main tells a picture that failed from a PDF that failed.
    std::string error;

private:
    // Hides the free fail() inside this class: it prints nothing and keeps the message for main,
    // which reports it once the job is over.
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }
    std::string directory_;
    const escp::PrinterFonts& fonts_;
    int dpi_;
    escp::PageSink* next_;
    size_t pages_ = 0;
};

// Pages into nothing, for pictures alone.
class NoPages final : public escp::PageSink {
public:
    // Returning true tells the caller that the page was taken, so the job goes on to its end.
    bool page(escp::Page&&) override { return true; }
};

void reportCodes(const escp::JobCounts& counts) {
    if (counts.unknownCodes > 0)
        std::fprintf(stderr, "escp2pdf: %d unknown code%s skipped\n", counts.unknownCodes,
                     counts.unknownCodes == 1 ? "" : "s");
    if (counts.truncatedCodes > 0) std::fputs("escp2pdf: the job ends inside a code\n", stderr);
}

}  // namespace

// Runs in stages: command line, sheet, fonts, input, output, then the job itself. Whatever can be
// refused early is refused before the picture folder or an output is made, so a job that cannot be
// opened leaves nothing behind. The pages run through a chain of sinks: interpretJob() feeds the
// pictures, if wanted, and these pass each page on to the placer or the feeder, which lead to the
// PDF writer.
int main(int argc, char** argv) {
    host::ProgramRun programRun;
    std::string error;
    std::optional<Options> options = parse(argc, argv, error);
    if (!options) return usageError(error);
    // Reached only when the whole line was read without an error, so "--help --bogus" is still a
    // usage error.
    if (options->help) {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (options->version) {
        std::fputs("escp2pdf 7.0\n", stdout);
        return 0;
    }
    if (options->listSheets) return listSheets(options->listSize);
    // Naming a picture folder alone switches the PDF off; both are made only when -o is given as
    // well.
    const bool pdfToStandardOutput = !options->pdf && !options->pngDirectory;
    if (pdfToStandardOutput && host::isTerminal(host::standardOutput))
        return usageError("will not write a PDF to the terminal; use -o FILE or a pipe");

    if (options->input == "-" && host::isTerminal(host::standardInput))
        return usageError("no job given: name a FILE or pipe one in");

    std::optional<ChosenSheet> chosen;
    if (options->sheet) {
        std::string why;
        if (!(chosen = chooseSheet(*options, why))) return fail(why);
    }

    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    if (!fonts) return fail("no console font to print with (Debian package console-setup-linux)");

    host::ReadFile input;
    if (options->input == "-") {
        input.useStandardInput();
    } else if (const host::Result opened = input.openAnyKind(options->input); !opened) {
        return fail("cannot read '" + options->input + "': " + std::strerror(opened.error()));
    }
    DescriptorSource source(input);

    if (options->pngDirectory) {
        // The error code is not looked at, since the test below decides: a folder that was there
        // before is as good as a new one, and a plain file of that name is refused.
        std::error_code ec;
        std::filesystem::create_directories(*options->pngDirectory, ec);
        if (!std::filesystem::is_directory(*options->pngDirectory, ec))
            return fail("cannot make the folder '" + *options->pngDirectory + "'");
    }
    const bool wantPdf = options->pdf || pdfToStandardOutput;
    const std::string pdfName = options->pdf.value_or("standard output");
    // Exactly one of the two is filled, and out points at it. They are declared before the writer,
    // and the writer before the feeder and the placer, because each later object uses an earlier
    // one and locals are destroyed in reverse order.
    std::optional<escp::OutputFile> file;
    std::optional<escp::DescriptorSink> pipe;
    escp::ByteSink* out = nullptr;
    if (options->pdf) {
        // Beside the file a link names, so that the rename stays on its file system.
        out = &file.emplace(host::directoryOf(host::followLinks(*options->pdf).value_or(*options->pdf)));
    } else {
        out = &pipe.emplace(host::standardOutput);
    }
    escp::PdfWriter writer(*out, *fonts);
    escp::SheetFeeder feeder(options->paper, writer);
    std::optional<escp::SheetPlacer> placer;
    // Shared by two parties: the placer gets its address through copies.marks, and interpretJob()
    // gets the same address as its last argument. It therefore stands outside the block below and
    // has to live until the job is finished.
    escp::CopyStarts starts;
    if (chosen) {
        escp::CopySource copies;
        if (options->copies) {
            // Fills two lists in step: entry i of starts.offsets and entry i of copies.kinds
            // describe the same label. "0:89x36,512:0x0" gives the offsets 0 and 512, and two
            // kinds of which the second is zero by zero.
            for (const auto& [offset, mm] : *options->copies) {
                starts.offsets.push_back(offset);
                copies.kinds.push_back({inUnits(mm.width), inUnits(mm.height)});
            }
            copies.marks = &starts;
        } else if (options->label) {
            // One kind serves for every label, and its height is also the pitch: with 89x36 a new
            // label begins every 36 mm.
            copies.kinds = {{inUnits(options->label->width), inUnits(options->label->height)}};
            copies.pitch = inUnits(options->label->height);
        }
        placer.emplace(*chosen->sheet, chosen->first, std::move(copies), writer, options->outline);
    }
    NoPages nowhere;
    escp::PageSink* paper = placer ? static_cast<escp::PageSink*>(&*placer) : &feeder;
    // For pictures alone the pages end in nowhere, while the writer and its sink exist but are
    // handed none of them.
    escp::PageSink* pdfPages = wantPdf ? paper : &nowhere;
    std::optional<PngPages> pictures;
    if (options->pngDirectory) pictures.emplace(*options->pngDirectory, *fonts, options->dpi, pdfPages);
    escp::PageSink& first = pictures ? static_cast<escp::PageSink&>(*pictures) : *pdfPages;

    const escp::JobCounts counts = escp::interpretJob(source, first, options->copies ? &starts : nullptr);
    // Comes after the whole job and before use() and writer.sheets() are read. The result is kept
    // and not tested at once, so that the more exact causes below are reported first.
    const bool fed = placer ? placer->finish() : feeder.finish();
    reportCodes(counts);
    // A scale that rounds to 100 % is not worth a message. The floor keeps the number from looking
    // better than it is: 0.949 is reported as 94 %, and 0.9949 as 99 %, not 100 %.
    if (placer && placer->use().smallestScale < 0.995)
        std::fprintf(stderr, "escp2pdf: labels made smaller (to %d %%) to fit the labels of %s\n",
                     static_cast<int>(std::floor(placer->use().smallestScale * 100)), chosen->sheet->name().c_str());
    // The order of these tests chooses the message. A read error also shortens the job and may
    // leave it without pages, so it has to come before "the job prints nothing"; a picture that
    // failed comes before the PDF, which it would cut short too.
    if (source.error) return fail("cannot read '" + options->input + "': " + std::strerror(source.error));
    if (pictures && !pictures->error.empty()) return fail(pictures->error);
    // Stands before commit(), so an empty job does not get as far as putting an output file in
    // place.
    if (counts.pages == 0 || (placer && writer.sheets() == 0)) return fail("the job prints nothing");
    if (wantPdf) {
        // Each step runs only if those before it succeeded: a refused page, a stopped job or a
        // failed finish() means that commit() or flush() is never called.
        bool ok = fed && !counts.stopped && writer.finish();
        ok = ok && (file ? file->commit(*options->pdf) : pipe->flush());
        if (!ok) {
            // Zero means that the sink itself recorded no system error, and the message then goes
            // without a reason.
            const int why = file ? file->error() : pipe->error();
            return fail("cannot write '" + pdfName + "'" + (why ? std::string(": ") + std::strerror(why) : ""));
        }
    }
    return 0;
}
