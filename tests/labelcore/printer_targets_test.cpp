// Printer targets that fail in each way a user met them, through the whole print command:
// the failure is shown as the printer failure, the screen stays live meanwhile, and once the
// target is good again the retry prints the whole label.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "disk_label_job.h"
#include "host/file_bytes.h"
#include "host/file_size_limit.h"
#include "host/printer_port.h"
#include "host/scratch_directory.h"
#include "host/tone.h"
#include "labelcore/command_procedures.h"
#include "printer/print_job.h"
#include "printer/printer_command_table.h"
#include "records/records.h"
#include "shell/shell_fixture.h"
#include "ui/desktop.h"

namespace labelcore {
namespace {

namespace fs = std::filesystem;
using namespace labelcoretest;

const std::string readyLabel = "Ist der Drucker bereit ein Etikett zu drucken ?";
const std::string notReady = "Drucker ist nicht betriebsbereit!  Druck abbrechen? ";
const std::string job = esc::reset + nlqBefore + diskLabelCopy + nlqAfter;

using hosttest::contents;

// Whether the process runs: a process ended but not yet reaped (the inner shell of a pipeline
// is reaped by whoever adopts it) does not.
bool running(pid_t pid) {
    const std::string stat = contents("/proc/" + std::to_string(pid) + "/stat");
    const size_t name = stat.rfind(')');
    if (name == std::string::npos || name + 2 >= stat.size()) return false;
    const char state = stat[name + 2];
    return state != 'Z' && state != 'X';
}

// A grandchild sent SIGTERM ends when the kernel next runs it; a loaded machine may take a moment.
bool endsSoon(pid_t pid) {
    for (int i = 0; i < 200 && running(pid); ++i) ::usleep(10000);
    return !running(pid);
}

// Reads a named pipe on a thread of its own: nothing while paused, everything otherwise.
class PipeReader {
public:
    PipeReader(const fs::path& fifo, size_t readFirst) {
        fd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        thread_ = std::thread([this, readFirst] {
            size_t allowed = readFirst;
            char buf[4096];
            while (!done_) {
                const size_t want = reading_ ? sizeof buf : std::min(sizeof buf, allowed);
                const ssize_t n = want ? ::read(fd_, buf, want) : 0;
                if (n > 0) {
                    got_.append(buf, static_cast<size_t>(n));
                    if (!reading_) allowed -= static_cast<size_t>(n);
                } else {
                    ::usleep(2000);
                }
            }
        });
    }
    ~PipeReader() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    void readEverything() { reading_ = true; }
    // What it read, once the writer has closed its end.
    std::string got() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
        return got_;
    }

private:
    int fd_ = -1;
    std::atomic<bool> reading_{false}, done_{false};
    std::string got_;
    std::thread thread_;
};

// One print command for the 3½-inch disk label on a target; the test makes the target fail
// and, at the printer failure, good again.
class PrinterTargets : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        dir = scratch.emplace("printer_targets").path();
        printer::resetPrinterCommands();
        records::setStartupDefaults();
        fillDiskLabel();
        host::setBellHook([this](int, int) { ++tones; });
        // The port's waits take real time (pipes and commands run for real), on the
        // program's clock too, with the idle pass the application makes while it waits.
        printer::setJobWaitHook([this](int ms) {
            ::usleep(static_cast<useconds_t>(ms) * 1000);
            t.clock().advance(ms);
            app->idle();
            app->flushScreen();
            return false;
        });
    }
    void TearDown() override {
        printer::setJobWaitHook(nullptr);
        unsetenv("ZAK_PRINTER_TIMEOUT");
        host::setBellHook(nullptr);
        host::setPrinterPort(nullptr);
        port.reset();
        scratch.reset();
        records::setStartupDefaults();
        ShellFixture::TearDown();
    }
    // A port that takes nothing for a second counts as stalled.
    static void shortTimeout() { setenv("ZAK_PRINTER_TIMEOUT", "1", 1); }
    void usePort(const std::string& target) {
        port = std::make_unique<host::PrinterPort>(target);
        host::setPrinterPort(port.get());
    }
    void writeScript(const std::string& body) { hosttest::put(dir / "printer.sh", body + "\n"); }
    // The command: dialog, question, the failure (where fix() makes the target good), then
    // no (try again), and the dialog once more, left with no.
    void printExpectingFailure(const std::function<void()>& fix) {
        script().key(term::kbEsc);  // the dialog as it is
        script().key('j');          // ready
        script()
            .call([&] {
                EXPECT_TRUE(onScreen(notReady)) << t.dump();
                EXPECT_TRUE(onScreen("Fehler"));
                fix();
            })
            .key('n');
        script().call([&] { EXPECT_TRUE(onScreen("Disketten Etikett 3.5")) << t.dump(); }).key(term::kbEsc);
        script().call([&] { EXPECT_TRUE(onScreen(readyLabel)) << t.dump(); }).key('n');
        printDiskLabel35();
        EXPECT_TRUE(script().empty());
        EXPECT_GE(tones, 1);
    }

    std::optional<hosttest::ScratchDirectory> scratch;
    fs::path dir;
    std::unique_ptr<host::PrinterPort> port;
    int tones = 0;
};

TEST_F(PrinterTargets, CommandsThatFailAreShownAndTheRetrySendsTheWholeJob) {
    struct Case {
        const char* what;
        const char* script;
        bool slow;
    };
    const Case cases[] = {
        {"missing command", "no_such_printer_command_here", false},
        {"early exit", "head -c 10 > /dev/null", false},
        {"non-zero exit", "cat > /dev/null; exit 3", false},
        {"slow failure", "sleep 1; exit 1", true},
    };
    usePort("|sh ./printer.sh");
    // The user sees the program's text; the reason goes to the debug log.
    const fs::path log = dir / "debug.log";
    setenv("ZAK_DEBUG_LOG", log.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tones = 0;
        fs::remove(dir / "out.prn");
        writeScript(c.script);
        const std::string clockBefore = row(0).substr(61, 8);
        printExpectingFailure([&] {
            // while the command took its time, the clock went on
            if (c.slow) {
                EXPECT_NE(t.rowText(0).substr(61, 8), clockBefore) << t.dump();
            }
            writeScript("cat >> out.prn");
        });
        EXPECT_EQ(contents(dir / "out.prn"), job);
    }
    unsetenv("ZAK_DEBUG_LOG");
    const std::string reasons = contents(log);
    // (a missing command may end before the printer check or after it: either is a failure)
    // The command's own words come with it.
    for (const char* reason : {": the command sh ./printer.sh ended with status 127",
                               "(standard error: ./printer.sh: 1: no_such_printer_command_here: not found)\n",
                               "ended with status 0 with 4", "ended with status 3", "ended with status 1 with"})
        EXPECT_NE(reasons.find(reason), std::string::npos) << reason << " in\n" << reasons;
    EXPECT_EQ(std::count(reasons.begin(), reasons.end(), '\n'), 4) << reasons;
}

TEST_F(PrinterTargets, FilesThatRefuseBytesAreShownAndTheRetrySendsTheWholeJob) {
    // /dev/full refuses the printer check itself
    fs::create_symlink("/dev/full", dir / "lpt");
    usePort((dir / "lpt").string());
    printExpectingFailure([&] {
        fs::remove(dir / "lpt");
        hosttest::put(dir / "lpt", "");
    });
    EXPECT_EQ(contents(dir / "lpt"), job);

    // a file system that fills up in the middle of the job (a file-size limit here)
    fs::remove(dir / "lpt");
    std::optional<hosttest::FileSizeLimit> limit(100);
    printExpectingFailure([&] { limit.reset(); });
    limit.reset();
    EXPECT_EQ(contents(dir / "lpt"), job.substr(0, 100) + job);
}

TEST_F(PrinterTargets, AReaderThatStallsIsAskedAboutWhileTheClockGoesOnAndNoContinuesTheJob) {
    struct Case {
        const char* what;
        size_t readFirst;
    };
    const Case cases[] = {{"a reader that stalls", 10}, {"a reader that never reads", 0}};
    shortTimeout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path fifo = dir / "lp.fifo";
        fs::remove(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        PipeReader reader(fifo, c.readFirst);
        usePort(fifo.string());
        const std::string clockBefore = row(0).substr(61, 8);
        printExpectingFailure([&] {
            // a second of nothing taken: the question came, and the clock kept going meanwhile
            EXPECT_NE(t.rowText(0).substr(61, 8), clockBefore) << t.dump();
            reader.readEverything();
        });
        // the retry went on with what the port had not taken: every byte once
        EXPECT_EQ(reader.got(), job);
    }
}

TEST_F(PrinterTargets, GivingUpOnAStalledReaderEndsTheJobAndItsCommand) {
    shortTimeout();
    // takes nothing, would end late; a shell of its own below the port's, as in a pipeline
    writeScript("echo $$ > command.pid; exec sleep 30");
    usePort("|sh ./printer.sh");
    pid_t command = -1;
    script().key(term::kbEsc).key('j');
    script()
        .call([&] {
            EXPECT_TRUE(onScreen(notReady)) << t.dump();
            std::ifstream(dir / "command.pid") >> command;
            EXPECT_TRUE(running(command)) << "the command runs while the question stands";
        })
        .key('j');
    script()
        .call([&] {
            EXPECT_TRUE(onScreen("Disketten Etikett 3.5")) << t.dump();
            // given up: the command is ended, not waited for (sleep 30 would still run)
            EXPECT_TRUE(endsSoon(command));
        })
        .key(term::kbEsc);
    script().key('n');
    printDiskLabel35();
    EXPECT_TRUE(script().empty());
    EXPECT_GT(command, 0);
}

TEST_F(PrinterTargets, StopAskedForWhileThePrinterTakesNothingBringsTheQuestionAtOnce) {
    // The default time-out of 30 s; the reader takes nothing, so the copy in hand never ends.
    const fs::path fifo = dir / "lp.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    PipeReader reader(fifo, 0);
    usePort(fifo.string());
    records::record<records::DiskLabel35Data>().copies = "5000";  // far more than the pipe holds
    int64_t stuckSince = -1;
    printer::setJobWaitHook([&](int ms) {
        ::usleep(static_cast<useconds_t>(ms) * 1000);
        t.clock().advance(ms);
        app->idle();
        app->flushScreen();
        // Esc once, on the port's first wait
        if (stuckSince >= 0) return false;
        stuckSince = t.clock().monotonicMs();
        return true;
    });
    script().key(term::kbEsc).key('j');
    script()
        .call([&] {
            EXPECT_TRUE(onScreen(notReady)) << t.dump();
            const int64_t waited = t.clock().monotonicMs() - stuckSince;
            EXPECT_GE(waited, 1000);
            EXPECT_LT(waited, 30000) << "asked only at the time-out";
        })
        .key('j');
    script().call([&] { EXPECT_TRUE(onScreen("Disketten Etikett 3.5")) << t.dump(); }).key(term::kbEsc);
    script().key('n');
    printDiskLabel35();
    EXPECT_TRUE(script().empty());
    EXPECT_GE(stuckSince, 0) << "the port never made the job wait";
}

// A reader that never reads, the default time-out of 30 s, and the program's own waits:
// Esc on the stuck job brings the question at once.
class TypedAhead : public PrinterTargets {
protected:
    void SetUp() override {
        PrinterTargets::SetUp();
        fifo = dir / "lp.fifo";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        reader.emplace(fifo, 0);
        usePort(fifo.string());
        records::record<records::DiskLabel35Data>().copies = "5000";  // far more than the pipe holds
        printer::setJobWaitHook([this](int ms) { return app->pollWhileBusy(ms); });
    }
    void TearDown() override {
        reader.reset();
        PrinterTargets::TearDown();
    }
    // The dialog as it is, ready, two seconds of the printer taking nothing, then Esc and
    // what else was typed before the question could show.
    void stopStuckJob(const std::vector<uint16_t>& typedAhead) {
        script().key(term::kbEsc).key('j').wait(2000).key(term::kbEsc);
        for (uint16_t key : typedAhead) script().key(key);
        script().call([&] {
            // shown on the terminal, and still waiting for its answer
            EXPECT_TRUE(t.screenContains(notReady)) << t.dump();
        });
    }
    // Gives up at the question: the dialog comes back, and no ends the command.
    void giveUp() {
        script().wait(100).key('j');
        script().call([&] { EXPECT_TRUE(onScreen("Disketten Etikett 3.5")) << t.dump(); }).key(term::kbEsc);
        script().key('n');
    }

    fs::path fifo;
    std::optional<PipeReader> reader;
};

TEST_F(TypedAhead, KeysTypedBeforeThePrinterQuestionShowsDoNotAnswerIt) {
    struct Case {
        const char* what;
        std::vector<uint16_t> typedAhead;
    };
    const Case cases[] = {
        {"Esc once", {}},
        {"Esc twice", {term::kbEsc}},
        {"Esc three times", {term::kbEsc, term::kbEsc}},
        {"Esc, then Enter", {term::kbEnter}},
        {"Esc, then n and j", {'n', 'j'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tones = 0;
        stopStuckJob(c.typedAhead);
        giveUp();
        printDiskLabel35();
        EXPECT_TRUE(script().empty());
        EXPECT_EQ(tones, 1);
    }
}

TEST_F(TypedAhead, TheQuestionsOwnKeysKeepTheirMeaning) {
    // Esc once the question shows is no: the job waits on, asked again only at the time-out.
    stopStuckJob({term::kbEsc});
    script().wait(100).key(term::kbEsc);
    script().wait(20000).call([&] { EXPECT_FALSE(onScreen(notReady)) << t.dump(); });
    script().wait(11000).call([&] { EXPECT_TRUE(t.screenContains(notReady)) << t.dump(); });
    giveUp();
    printDiskLabel35();
    EXPECT_TRUE(script().empty());
    EXPECT_EQ(tones, 2);
}

}  // namespace
}  // namespace labelcore
