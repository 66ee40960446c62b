// escp2pdf: an Epson ESC/P print job printed as the 9-pin printer would, into a PDF or PNG pictures.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "escp/console_fonts.h"
#include "escp/interpreter.h"
#include "escp/output_file.h"
#include "escp/page_image.h"
#include "escp/paper_size.h"
#include "escp/pdf_writer.h"

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
constexpr int defaultDpi = 300;

constexpr const char* usageText =
    "Usage: escp2pdf [OPTION]... [FILE]\n"
    "Prints an Epson ESC/P print job (FILE, or standard input when FILE is missing or -) the way\n"
    "a 9-pin dot-matrix printer puts it on paper: into a PDF, or into PNG pictures. The PDF is\n"
    "written page by page as the job is read, and its text can be searched and copied.\n"
    "\n"
    "  -o, --output FILE   write the PDF to FILE (default: standard output)\n"
    "      --paper PAPER   continuous (the default): continuous paper 8 inches wide, one PDF\n"
    "                      page per printed page at its true size; a4, letter: sheets of that\n"
    "                      size, the print at the top left at its true size, never scaled or\n"
    "                      turned, a longer job going on on the next sheet (for printing with\n"
    "                      lp: escp2pdf --paper a4 | lp)\n"
    "      --png DIR       write one PNG picture per page into DIR (page-001.png, ...)\n"
    "      --dpi N         resolution of the PNG pictures, 1 to 1200 (default 300); the pictures\n"
    "                      show the printed pages of continuous paper\n"
    "  -h, --help          show this help and exit\n"
    "\n"
    "Exit status: 0 when the job was printed, 1 when it could not be read, printed or\n"
    "written, 2 for a wrong command line.\n";

struct Options {
    std::string input = "-";
    std::optional<std::string> pdf;
    std::optional<std::string> pngDirectory;
    int dpi = defaultDpi;
    escp::PaperKind paper = escp::PaperKind::continuous;
    bool help = false;
};

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int fail(const std::string& message, int status = exitFailure) {
    std::fprintf(stderr, "escp2pdf: %s\n", message.c_str());
    return status;
}

int usageError(const std::string& message) {
    fail(message, exitUsage);
    std::fputs("Try 'escp2pdf --help' for more information.\n", stderr);
    return exitUsage;
}

std::optional<int> parseDpi(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int dpi = std::atoi(text.c_str());
    if (dpi < 1 || dpi > escp::PageImage::maxDpi) return std::nullopt;
    return dpi;
}

// The options; a message (and nullopt) when the command line is wrong.
std::optional<Options> parse(int argc, char** argv, std::string& error) {
    Options o;
    bool haveInput = false;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string("option ") + name + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (!optionsDone && (arg == "-h" || arg == "--help")) {
            o.help = true;
        } else if (!optionsDone && (arg == "-o" || arg == "--output")) {
            if (!(o.pdf = value(arg.c_str()))) return std::nullopt;
        } else if (!optionsDone && arg.rfind("--output=", 0) == 0) {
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
        } else if (!optionsDone && (arg == "--paper" || arg.rfind("--paper=", 0) == 0)) {
            std::optional<std::string> text = arg == "--paper" ? value("--paper") : std::optional(arg.substr(8));
            if (!text) return std::nullopt;
            std::optional<escp::PaperKind> paper = escp::paperKindNamed(*text);
            if (!paper) {
                error = std::string("--paper wants one of ") + escp::paperKindNames() + ", not '" + *text + "'";
                return std::nullopt;
            }
            o.paper = *paper;
        } else if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else if (haveInput) {
            error = "only one job at a time, '" + arg + "' is one too many";
            return std::nullopt;
        } else {
            o.input = arg;
            haveInput = true;
        }
    }
    if ((o.pdf && o.pdf->empty()) || (o.pngDirectory && o.pngDirectory->empty())) {
        error = "an output name must not be empty";
        return std::nullopt;
    }
    return o;
}

// The job as it comes from a file or a pipe.
class DescriptorSource final : public escp::JobSource {
public:
    explicit DescriptorSource(int fd) : fd_(fd) {}
    size_t read(char* buffer, size_t size) override {
        for (;;) {
            ssize_t n = ::read(fd_, buffer, size);
            if (n >= 0) return static_cast<size_t>(n);
            if (errno == EINTR) continue;
            error = errno;
            return 0;
        }
    }
    int error = 0;

private:
    int fd_;
};

std::string pngName(size_t page) {
    char name[32];
    std::snprintf(name, sizeof name, "page-%03zu.png", page);
    return name;
}

// Each printed page as a picture in the folder, written as soon as it is printed.
class PngPages final : public escp::PageSink {
public:
    PngPages(std::string directory, const escp::PrinterFonts& fonts, int dpi, escp::PageSink* next)
        : directory_(std::move(directory)), fonts_(fonts), dpi_(dpi), next_(next) {}
    bool page(escp::Page&& page) override {
        ++pages_;
        escp::PageImage image(page, fonts_, dpi_);
        std::optional<std::string> png = image.png();
        if (!png) return fail("page " + std::to_string(pages_) + " is too large for a picture at this resolution");
        const std::string path = (std::filesystem::path(directory_) / pngName(pages_)).string();
        escp::OutputFile file(directory_);
        if (!file.write(*png) || !file.commit(path))
            return fail("cannot write '" + path + "': " + std::strerror(file.error()));
        return !next_ || next_->page(std::move(page));
    }
    std::string error;

private:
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
    bool page(escp::Page&&) override { return true; }
};

void reportCodes(const escp::JobCounts& counts) {
    if (counts.unknownCodes > 0)
        std::fprintf(stderr, "escp2pdf: %d unknown code%s skipped\n", counts.unknownCodes,
                     counts.unknownCodes == 1 ? "" : "s");
    if (counts.truncatedCodes > 0) std::fputs("escp2pdf: the job ends inside a code\n", stderr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = parse(argc, argv, error);
    if (!options) return usageError(error);
    if (options->help) {
        std::fputs(usageText, stdout);
        return 0;
    }
    const bool pdfToStandardOutput = !options->pdf && !options->pngDirectory;
    if (pdfToStandardOutput && isatty(STDOUT_FILENO))
        return usageError("will not write a PDF to the terminal; use -o FILE or a pipe");

    if (options->input == "-" && isatty(STDIN_FILENO)) return usageError("no job given: name a FILE or pipe one in");

    const escp::PrinterFonts* fonts = escp::consolePrinterFonts();
    if (!fonts) return fail("no console font to print with (Debian package console-setup-linux)");

    int input = STDIN_FILENO;
    if (options->input != "-") {
        input = ::open(options->input.c_str(), O_RDONLY | O_CLOEXEC);
        if (input < 0) return fail("cannot read '" + options->input + "': " + std::strerror(errno));
    }
    DescriptorSource source(input);

    if (options->pngDirectory) {
        std::error_code ec;
        std::filesystem::create_directories(*options->pngDirectory, ec);
        if (!std::filesystem::is_directory(*options->pngDirectory, ec))
            return fail("cannot make the folder '" + *options->pngDirectory + "'");
    }
    const bool wantPdf = options->pdf || pdfToStandardOutput;
    const std::string pdfName = options->pdf.value_or("standard output");
    std::optional<escp::OutputFile> file;
    std::optional<escp::DescriptorSink> standardOutput;
    escp::ByteSink* out = nullptr;
    if (options->pdf) {
        out = &file.emplace(directoryOf(*options->pdf));
    } else {
        out = &standardOutput.emplace(STDOUT_FILENO);
    }
    escp::PdfWriter writer(*out, *fonts);
    escp::SheetFeeder feeder(options->paper, writer);
    NoPages nowhere;
    escp::PageSink* pdfPages = wantPdf ? static_cast<escp::PageSink*>(&feeder) : &nowhere;
    std::optional<PngPages> pictures;
    if (options->pngDirectory) pictures.emplace(*options->pngDirectory, *fonts, options->dpi, pdfPages);
    escp::PageSink& first = pictures ? static_cast<escp::PageSink&>(*pictures) : *pdfPages;

    const escp::JobCounts counts = escp::interpretJob(source, first);
    const bool fed = feeder.finish();
    reportCodes(counts);
    if (source.error) return fail("cannot read '" + options->input + "': " + std::strerror(source.error));
    if (pictures && !pictures->error.empty()) return fail(pictures->error);
    if (counts.pages == 0) return fail("the job prints nothing");
    if (wantPdf) {
        bool ok = fed && !counts.stopped && writer.finish();
        ok = ok && (file ? file->commit(*options->pdf) : standardOutput->flush());
        if (!ok) {
            const int why = file ? file->error() : errno;
            return fail("cannot write '" + pdfName + "'" + (why ? std::string(": ") + std::strerror(why) : ""));
        }
    }
    return 0;
}
