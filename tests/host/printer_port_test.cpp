/*
 * Checks a printer port that sends jobs to a file, a device, a command's input, a renderer or a
 * kind added by the program. A job runs from beginJob through send to endJob; outside it nothing
 * is accepted. Failures are reported as results with a reason, and a failed job does not keep the
 * port from starting another. The tests use real files, pipes and shell commands, and set the
 * environment only for a scope. The program-wide port and renderer are shared state, so tests that
 * replace them put them back.
 */
#include "host/printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/file_bytes.h"

namespace {

namespace fs = std::filesystem;

class PrinterPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/printer_port_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    static std::string contents(const std::string& file) { return hosttest::contents(file); }

    std::string dir;
};

// Sets or unsets one variable for the scope and puts the old value back.
class ScopedVariable {
public:
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid afterwards.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that was unset is unset again rather than left empty, so the two states stay
    // distinct for later tests.
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Without a value when the variable was not set before.
    std::optional<std::string> old_;
};

TEST(PrinterTarget, ComesFromTheEnvironmentWithTheFileInTheCurrentDirectoryAsDefault) {
    {
        ScopedVariable unset("ZAK_PRINTER", std::nullopt);
        EXPECT_EQ(host::printerTargetFromEnvironment(), "LPT1.PRN");
    }
    {
        ScopedVariable empty("ZAK_PRINTER", "");
        EXPECT_EQ(host::printerTargetFromEnvironment(), "LPT1.PRN");
    }
    ScopedVariable command("ZAK_PRINTER", "|lp -d kueche -o raw");
    EXPECT_EQ(host::printerTargetFromEnvironment(), "|lp -d kueche -o raw");
}

TEST_F(PrinterPortTest, FileTargetGetsEveryByteRawAndEachJobIsAppended) {
    const std::string file = path("LPT1.PRN");
    host::PrinterPort port(file);
    // Seven bytes with a NUL, a 0xFF and a lone line feed, so text conversion or a stop at the NUL
    // would show in the file.
    const std::string first("\x1b@\r\n\0\xFF\n", 7);

    ASSERT_TRUE(port.beginJob());
    EXPECT_TRUE(port.jobRunning());
    EXPECT_TRUE(port.send(first));
    // Sending nothing within a job is a success, not a failure.
    EXPECT_TRUE(port.send(""));
    EXPECT_TRUE(port.endJob());
    EXPECT_FALSE(port.jobRunning());

    ASSERT_TRUE(port.beginJob());
    EXPECT_TRUE(port.send("\xCD\xCD"));
    EXPECT_TRUE(port.endJob());

    // The second job stands directly behind the first: opening must not empty the file, and
    // nothing is put between jobs.
    EXPECT_EQ(contents(file), first + "\xCD\xCD");
}

TEST_F(PrinterPortTest, NothingIsSentOutsideAJob) {
    const std::string file = path("out.prn");
    host::PrinterPort port(file);
    EXPECT_FALSE(port.send("vorher"));
    // Ending a job that was never begun is a failure as well.
    EXPECT_FALSE(port.endJob());
    ASSERT_TRUE(port.beginJob());
    ASSERT_TRUE(port.endJob());
    EXPECT_FALSE(port.send("nachher"));
    EXPECT_EQ(contents(file), "");
}

TEST_F(PrinterPortTest, TargetThatCannotBeOpenedIsNotReadyUntilItCanBe) {
    const std::string file = path("spool/LPT1.PRN");  // its folder is not there yet
    host::PrinterPort port(file);
    EXPECT_FALSE(port.beginJob());
    EXPECT_FALSE(port.jobRunning());
    EXPECT_FALSE(port.send("x"));
    EXPECT_FALSE(port.beginJob());

    // The same port object is used again once the folder exists, so an earlier failure to open
    // must not be remembered.
    fs::create_directory(path("spool"));
    ASSERT_TRUE(port.beginJob());
    EXPECT_TRUE(port.send("Etikett\r\n"));
    EXPECT_TRUE(port.endJob());
    EXPECT_EQ(contents(file), "Etikett\r\n");
}

TEST_F(PrinterPortTest, DeviceThatRefusesWritesEndsTheJobAndTheNextJobStartsClean) {
    host::PrinterPort full("/dev/full");
    ASSERT_TRUE(full.beginJob());  // opening works; the write is refused
    // Linux lets /dev/full be opened but answers writes with "no space left", which gives a
    // failure in mid-job without filling a disk.
    EXPECT_FALSE(full.send("\x1b@"));
    EXPECT_TRUE(full.jobFailed());
    // The failure sticks: further sends are refused and endJob reports it too. Only the next
    // beginJob clears it.
    EXPECT_FALSE(full.send("more"));
    EXPECT_FALSE(full.endJob());
    EXPECT_FALSE(full.jobRunning());

    // The program goes on: the same port starts a new job, another port prints.
    ASSERT_TRUE(full.beginJob());
    EXPECT_FALSE(full.jobFailed());
    EXPECT_TRUE(full.endJob());  // nothing was refused in this one
    host::PrinterPort file(path("ok.prn"));
    ASSERT_TRUE(file.beginJob());
    EXPECT_TRUE(file.send("ok"));
    EXPECT_TRUE(file.endJob());
    EXPECT_EQ(contents(path("ok.prn")), "ok");
}

TEST_F(PrinterPortTest, NamedPipeWithoutAReaderIsNotReadyInsteadOfWaiting) {
    const std::string fifo = path("lp.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    host::PrinterPort port(fifo);
    // An ordinary open for writing would block here until a reader came.
    EXPECT_FALSE(port.beginJob());

    // With a reader it prints; the reader leaving mid-job fails the job, not the program.
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // O_NONBLOCK lets the reader open the pipe before there is a writer; a plain open would wait
    // in this single thread for good.
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(port.beginJob());
    EXPECT_TRUE(port.send("\x1b@"));
    char got[2] = {};
    EXPECT_EQ(::read(reader, got, 2), 2);
    EXPECT_EQ(std::string(got, 2), "\x1b@");
    ::close(reader);
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process.
    // Reaching the next line shows that it arrives as a failed result instead.
    EXPECT_FALSE(port.send("weiter"));
    EXPECT_FALSE(port.endJob());
}

TEST_F(PrinterPortTest, CommandGetsTheJobOnItsInputAndIsWaitedForAtTheEnd) {
    const std::string file = path("cmd.out");
    host::PrinterPort port("|cat >> '" + file + "'");
    // Two NULs, one of them the last byte, check that the job is passed by length. An octal escape
    // takes at most three digits, so the E and F after \033 are letters of their own.
    const std::string bytes("\033E fett\r\n\0\033F\0", 13);
    // The command appends, so the file holds 13 bytes after the first job and 26 after the second.
    // Checking the size right after endJob would fail now and then if the command were not waited
    // for.
    for (int job = 0; job < 2; ++job) {
        ASSERT_TRUE(port.beginJob());
        EXPECT_TRUE(port.send(bytes));
        EXPECT_TRUE(port.endJob());
        // The command has finished once endJob returns: all of this job is there.
        EXPECT_EQ(contents(file).size(), bytes.size() * (job + 1));
    }
    EXPECT_EQ(contents(file), bytes + bytes);
}

// More than any pipe buffer holds, so the writer must meet the closed reader.
const std::string bigJob(1 << 20, 'x');

TEST_F(PrinterPortTest, CommandThatStopsReadingEndsTheJobWithoutEndingTheProgram) {
    struct Case {
        const char* name;
        std::string command;
        std::string printed;
    };
    const Case cases[] = {
        {"reads nothing", "|true", ""},
        {"reads ten bytes", "|head -c 10 > '" + path("head.out") + "'", "xxxxxxxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::PrinterPort port(c.command);
        ASSERT_TRUE(port.beginJob());
        // Queued without waiting; the job fails once the writes meet the closed reader.
        port.send(bigJob);
        const host::Result ended = port.endJob();
        EXPECT_FALSE(ended);
        EXPECT_NE(ended.describe().find("before reading the whole job"), std::string::npos) << ended.describe();
        EXPECT_TRUE(port.jobFailed());
        EXPECT_FALSE(port.send("more"));
        // The command true makes no output file, so only the head case has something to compare.
        if (!c.printed.empty()) {
            EXPECT_EQ(contents(path("head.out")), c.printed);
        }
    }
}

TEST_F(PrinterPortTest, CommandThatFailsIsReportedAtTheEndOfTheJob) {
    host::PrinterPort port("|cat > /dev/null; exit 3");
    ASSERT_TRUE(port.beginJob());
    // The command reads its whole input before it fails, so sending succeeds and the exit status
    // is known only at endJob.
    EXPECT_TRUE(port.send("abc"));
    EXPECT_FALSE(port.endJob());
}

TEST_F(PrinterPortTest, CommandThatFailsGivesWhatItWroteOnItsStandardErrorAsReason) {
    struct Case {
        const char* what;
        std::string command;
        std::string reason;
    };
    const Case cases[] = {
        {"a refused queue", "|cat > /dev/null; echo 'lp: Error - The printer or class does not exist.' >&2; exit 1",
         "ended with status 1 (standard error: lp: Error - The printer or class does not exist.)"},
        // (it may end before the job is written or after)
        {"a missing program", "|no_such_printer_program_here",
         "(standard error: sh: 1: no_such_printer_program_here: not found)"},
        // far more than a pipe holds, written before the job is read: nothing waits on it
        {"a chatty command", "|seq 1 200000 >&2; cat > /dev/null; exit 2",
         "ended with status 2 (standard error: 199996 / 199997 / 199998 / 199999 / 200000)"},
        {"a command that stops reading", "|echo 'kein Papier' >&2; exit 4",
         "before reading the whole job (standard error: kein Papier)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::PrinterPort port(c.command);
        ASSERT_TRUE(port.beginJob());
        // Only a job too big for the pipe is sure to meet the closed reader. Three bytes would fit
        // into the pipe buffer, and the early stop could pass unseen, so the case that expects
        // that reason gets bigJob.
        port.send(c.reason.find("before reading") == std::string::npos ? std::string("abc") : bigJob);
        const std::string reason = port.endJob().describe();
        // Only a part is searched for, since the full text also names the command and, for the
        // missing program, may begin in two ways.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    // A command that succeeds has said nothing that matters, and the next job starts afresh.
    host::PrinterPort port("|cat > /dev/null; echo request id is Q-1 >&2; test -e '" + path("fail") + "'");
    ASSERT_TRUE(port.beginJob());
    EXPECT_FALSE(port.endJob());
    hosttest::put(path("fail"), "");
    ASSERT_TRUE(port.beginJob());
    EXPECT_TRUE(port.endJob());
    fs::remove(path("fail"));
    ASSERT_TRUE(port.beginJob());
    // The request line appears once although three jobs wrote it, so standard error from earlier
    // jobs is not carried over.
    EXPECT_EQ(port.endJob().describe(), "the command cat > /dev/null; echo request id is Q-1 >&2; test -e '" +
                                            path("fail") + "' ended with status 1 (standard error: request id is Q-1)");
}

TEST_F(PrinterPortTest, EmptyCommandIsNotReady) {
    // A bar followed by nothing or by blanks names no command, and an empty target names no file.
    for (const char* target : {"|", "|   ", ""}) {
        SCOPED_TRACE(target);
        host::PrinterPort port(target);
        EXPECT_FALSE(port.beginJob());
    }
}

TEST_F(PrinterPortTest, ProgramWidePortCanBeReplaced) {
    host::PrinterPort mine(path("mine.prn"));
    host::setPrinterPort(&mine);
    EXPECT_EQ(&host::printerPort(), &mine);
    // The port is kept by address, so it has to be taken out again before mine goes out of scope.
    // Passing nullptr brings back a port other than mine.
    host::setPrinterPort(nullptr);
    EXPECT_NE(&host::printerPort(), &mine);
}

}  // namespace

namespace {

// The renderer a program installs, replaced by one that keeps what it was given.
class RenderedPortTest : public PrinterPortTest {
protected:
    // The installed renderer holds a pointer to this fixture, so it is removed before the fixture
    // is destroyed; a later job would otherwise call into a dead object.
    void TearDown() override {
        host::setJobRenderer(nullptr);
        PrinterPortTest::TearDown();
    }
    void installRenderer(bool succeeds) {
        // The job arrives as a view and is copied, so the record does not depend on the port's
        // buffer. A FiledJob without a file name stands for failure.
        host::setJobRenderer([this, succeeds](const std::string& directory, std::string_view job) {
            jobs.push_back({directory, std::string(job)});
            return succeeds ? host::FiledJob{.file = directory + "/druck-0001.pdf"} : host::FiledJob{};
        });
    }
    // Folder and bytes of each job, in the order the renderer was called.
    std::vector<std::pair<std::string, std::string>> jobs;
};

TEST_F(RenderedPortTest, WithoutARendererThePdfFormIsNeverReady) {
    // The prefix alone decides the kind: with no renderer installed, the target is refused rather
    // than opened as a file called "pdf:...".
    host::PrinterPort port("pdf:" + dir);
    EXPECT_FALSE(port.beginJob());
    EXPECT_FALSE(port.jobRunning());
}

TEST_F(RenderedPortTest, EachWholeJobGoesToTheRendererAtItsEnd) {
    installRenderer(true);
    host::PrinterPort port("pdf:" + dir + "/out");
    ASSERT_TRUE(port.beginJob());
    EXPECT_TRUE(port.send(std::string("\x1b@", 2)));
    EXPECT_TRUE(port.send(std::string("A\0B\r\n", 5)));
    EXPECT_TRUE(jobs.empty());  // nothing is filed before the job ends
    EXPECT_TRUE(port.endJob());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].first, dir + "/out");
    // The two sends of 2 and 5 bytes reach the renderer as one job of 7, with the NUL kept.
    EXPECT_EQ(jobs[0].second, std::string("\x1b@A\0B\r\n", 7));
    EXPECT_EQ(port.renderedFile(), dir + "/out/druck-0001.pdf");
    EXPECT_FALSE(fs::exists(dir + "/out"));  // the port itself writes nothing

    ASSERT_TRUE(port.beginJob());
    // Beginning a job clears the file name of the one before, so a stale name cannot be taken for
    // the new result.
    EXPECT_EQ(port.renderedFile(), "");
    port.send("second");
    port.endJob();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].second, "second");  // a job holds only its own bytes
}

TEST_F(RenderedPortTest, ARendererThatFilesNothingFailsTheJob) {
    installRenderer(false);
    host::PrinterPort port("pdf:" + dir);
    ASSERT_TRUE(port.beginJob());
    port.send("x");
    // The send only collects bytes, so the renderer's failure first shows here.
    EXPECT_FALSE(port.endJob());
    EXPECT_EQ(port.renderedFile(), "");
}

TEST_F(RenderedPortTest, AnEmptyFolderNameIsNotReady) {
    installRenderer(true);
    // The folder is what follows the prefix, here nothing. The renderer is installed, so the
    // missing folder is the only reason left to refuse.
    host::PrinterPort port("pdf:");
    EXPECT_FALSE(port.beginJob());
}

// Without the program's label-sheet kind, "sheet:DIR" is never ready, and never a file of that name.
TEST_F(RenderedPortTest, WithoutASheetKindTheSheetFormIsNeverReady) {
    host::PrinterPort port("sheet:" + dir + "/bogen");
    // What the target is can be read from its text even though no job can be started on it.
    EXPECT_TRUE(port.placesOnSheets());
    EXPECT_TRUE(port.rendersJobs());
    EXPECT_EQ(port.renderDirectory(), dir + "/bogen");
    const host::Result opened = port.beginJob();
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.describe(), "no label-sheet renderer for sheet: jobs");
    EXPECT_FALSE(port.jobRunning());
    EXPECT_FALSE(fs::exists("sheet:" + dir + "/bogen"));
    EXPECT_FALSE(fs::exists(dir + "/bogen"));
}

TEST(PrinterTimeout, SecondsFromTheEnvironmentWithThirtyAsDefault) {
    struct Case {
        std::optional<std::string> value;
        int seconds;
    };
    // Only a whole positive number within range counts. Zero, a negative value, trailing letters
    // as in "5s" and an oversized 999999 fall back to 30.
    const Case cases[] = {{std::nullopt, 30}, {"", 30},  {"5", 5},   {"120", 120},  {"0", 30},
                          {"-3", 30},         {"x", 30}, {"5s", 30}, {"999999", 30}};
    for (const Case& c : cases) {
        ScopedVariable v("ZAK_PRINTER_TIMEOUT", c.value);
        EXPECT_EQ(host::printerTimeoutSeconds(), c.seconds) << c.value.value_or("(unset)");
    }
}

// A kind of its own: takes three bytes at a time and finishes on the second call.
class TrickleTarget : public host::PortTarget {
public:
    // The sink is held by reference and must outlive the target.
    explicit TrickleTarget(std::string& sink) : sink_(sink) {}
    host::Result open() override { return {}; }
    // Reports through taken how much was accepted, which may be less than offered; the caller has
    // to offer the rest again. Nine bytes therefore need three calls.
    host::Result write(std::string_view bytes, size_t& taken) override {
        taken = std::min<size_t>(3, bytes.size());
        sink_.append(bytes.substr(0, taken));
        return {};
    }
    // The first call answers "not yet" without failing, so the port must ask again before the job
    // counts as done.
    host::Result finish(bool& finished) override {
        finished = ++finishCalls_ >= 2;
        return {};
    }
    void abandon() override {}

private:
    std::string& sink_;
    int finishCalls_ = 0;
};

TEST(PrinterPaper, FromTheEnvironmentWithContinuousPaperAsDefault) {
    struct Case {
        std::optional<std::string> value;
        const char* paper;
    };
    // Case does not matter but the rest must match exactly: "A4" is a4, while " a4" with its blank
    // falls back to continuous, as do unknown sizes.
    const Case cases[] = {
        {std::nullopt, "continuous"}, {"", "continuous"},           {"a4", "a4"},         {"A4", "a4"},
        {"Letter", "letter"},         {"continuous", "continuous"}, {"a5", "continuous"}, {" a4", "continuous"},
        {"legal", "continuous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        ScopedVariable paper("ZAK_PAPER", c.value);
        EXPECT_EQ(host::printerPaperFromEnvironment(), c.paper);
    }
}

TEST(PrinterTargetKinds, AnAddedKindServesItsTargetsAndThePortNeverWaitsForIt) {
    // Static because the lambda below uses it without a capture and the added kind is not removed
    // at the end of the test.
    static std::string received;
    host::addTargetKind({[](const std::string& t) { return t.rfind("trickle:", 0) == 0; },
                         [](const std::string&) { return std::make_unique<TrickleTarget>(received); }});
    host::PrinterPort port("trickle:x");
    ASSERT_TRUE(port.beginJob());
    ASSERT_TRUE(port.send("ESC-P job"));
    EXPECT_EQ(received, "ESC");  // what it took at once
    // Of the nine bytes in "ESC-P job" the target took three, so six wait in the port. send still
    // reports success, since queued bytes are not a failure.
    EXPECT_EQ(port.queued(), 6u);
    // finishJob only asks for the end and returns with the job still running. The pumps that
    // follow move the remaining six bytes, three at a time, and then the target still needs its
    // second finish call, which the last pump brings.
    port.finishJob();
    port.pump();
    port.pump();
    EXPECT_EQ(received, "ESC-P job");
    EXPECT_TRUE(port.jobRunning()) << "the target has not finished yet";
    port.pump();
    EXPECT_FALSE(port.jobRunning());
    EXPECT_FALSE(port.jobFailed());
}

TEST(PrinterPortReasons, FailuresCarryTheirReason) {
    host::PrinterPort missing("/nonexistent-folder/LPT1.PRN");
    const host::Result opened = missing.beginJob();
    EXPECT_FALSE(opened);
    // The system's error number is kept beside the text, so callers can tell causes apart without
    // parsing the message.
    EXPECT_EQ(opened.error(), ENOENT);
    EXPECT_EQ(opened.describe(), "opening /nonexistent-folder/LPT1.PRN: No such file or directory");

    host::PrinterPort full("/dev/full");
    ASSERT_TRUE(full.beginJob());
    const host::Result sent = full.send("x");
    EXPECT_EQ(sent.error(), ENOSPC);
    // endJob repeats the reason of the send that failed, so a caller that ignored the result of
    // send still learns the cause.
    EXPECT_EQ(full.endJob().describe(), "writing to /dev/full: No space left on device");

    host::PrinterPort failing("|cat > /dev/null; exit 3");
    ASSERT_TRUE(failing.beginJob());
    // The command wrote nothing on standard error, so the reason ends without the bracketed part.
    EXPECT_EQ(failing.endJob().describe(), "the command cat > /dev/null; exit 3 ended with status 3");
}

}  // namespace
