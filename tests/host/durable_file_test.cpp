// The durable writer over its paths and faults: bytes, modes at every step the temporary
// file is visible, links, attributes, backups, and an untouched original on failure.
#include "host/durable_file.h"

#include <acl/libacl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/file_bytes.h"
#include "host/file_size_limit.h"
#include "host/ordinary_user.h"
#include "host/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using host::WriteStep;
using host::WriteWay;
using hosttest::contents;
using hosttest::put;

// lstat describes a symbolic link itself, not its target. Its result is not checked: for a missing
// file the struct stays zeroed, so inode and mode read as 0.
struct stat statOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st;
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
unsigned modeOf(const fs::path& p) { return statOf(p).st_mode & 07777; }

// Lists one level, without descending. As a set it compares equal whatever order the directory
// yields.
std::set<std::string> entriesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// The mode of every temporary file the writer shows us, at each step it finished.
class ModeWatch {
public:
    explicit ModeWatch(std::string target) : target_(std::move(target)) {
        // The lambda holds this, so the object must stay where it was built until the destructor
        // clears the observer.
        host::setWriteObserver([this](WriteStep step, const std::string& path) {
            // Steps that report the target itself, or a path that is already gone, say nothing
            // about the temporary file.
            if (path == target_ || !fs::exists(path)) return;
            if (path.find(".tmp") == std::string::npos) return;  // the backup, not the new file
            seen.push_back({step, modeOf(path)});
        });
    }
    ~ModeWatch() { host::setWriteObserver(nullptr); }
    struct Seen {
        WriteStep step;
        unsigned mode;
    };
    std::vector<Seen> seen;

private:
    std::string target_;
};

// Gives each test a scratch directory and fixed permissions to start from. The umask belongs to
// the whole process, so it is put back afterwards.
class DurableFile : public ::testing::Test {
public:
    void SetUp() override {
        // With 022 a new file asked for as 0666 ends up as 0644, the mode the table below expects.
        oldMask = ::umask(022);
        // An ordinary user must be able to pass through the directory to reach the files in it.
        fs::permissions(scratch.path(), static_cast<fs::perms>(0755));
    }
    void TearDown() override { ::umask(oldMask); }

    fs::path at(const std::string& name) const { return scratch.path() / name; }

    hosttest::ScratchDirectory scratch{"durable"};
    mode_t oldMask = 0;
    const std::string original = std::string(3000, 'a') + "\n";
    const std::string oldBackup = "vorvorher\n";
    // At 12001 bytes this needs three 4 KiB pages where the original needs one; the small file
    // systems below count on that growth.
    const std::string newText = std::string(12000, 'n') + "\n";
};

// A small private file system of its own, mounted on dir while it lives.
class PrivateTmpfs {
public:
    PrivateTmpfs(const fs::path& dir, const char* options) : dir_(dir) {
        // The process first gets a mount namespace of its own, then propagation is switched off
        // from the root down. Without the second step a shared mount could carry the new one back
        // to the rest of the system. If either is refused, mounted_ stays false and the caller
        // skips.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        mounted_ = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options) == 0;
    }
    ~PrivateTmpfs() {
        // Detaching works even while something still holds a file open there. The process stays in
        // its own namespace.
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        // With MS_BIND the remount changes the flag of this one mount point; later writes through
        // it fail with EROFS.
        return ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_BIND, nullptr) == 0;
    }

private:
    fs::path dir_;
    bool mounted_ = false;
};

TEST_F(DurableFile, EveryWayKeepsBytesModesLinksAndTheBackup) {
    // One row describes the starting files, the name written through and what must be true
    // afterwards. For a link, written and real differ: bytes, mode and backup are checked at real.
    struct Case {
        const char* what;
        std::function<void(DurableFile&)> prepare;  // makes "f.txt" (or what it links to)
        const char* written;                        // the name written through
        const char* real;                           // the file that takes the bytes
        WriteWay way;
        unsigned mode;  // afterwards
        bool asNobody;
        bool hasBackup;
    };
    auto existing = [](unsigned mode) {
        // The mode is captured by value because the returned function runs after existing() has
        // ended.
        return [mode](DurableFile& t) {
            put(t.at("f.txt"), t.original);
            fs::permissions(t.at("f.txt"), static_cast<fs::perms>(mode));
        };
    };
    const Case cases[] = {
        {"a new file", [](DurableFile&) {}, "f.txt", "f.txt", WriteWay::replaced, 0644, false, false},
        {"mode 0600", existing(0600), "f.txt", "f.txt", WriteWay::replaced, 0600, false, true},
        {"mode 0640", existing(0640), "f.txt", "f.txt", WriteWay::replaced, 0640, false, true},
        {"mode 0755", existing(0755), "f.txt", "f.txt", WriteWay::replaced, 0755, false, true},
        {"a symbolic link",
         [](DurableFile& t) {
             fs::create_directory(t.at("echt"));
             put(t.at("echt/f.txt"), t.original);
             // The target is relative, so it resolves from the directory of the link, and reading
             // the link later must give this same text.
             fs::create_symlink("echt/f.txt", t.at("link.txt"));
         },
         "link.txt", "echt/f.txt", WriteWay::replaced, 0644, false, true},
        {"two hard links",
         [](DurableFile& t) {
             put(t.at("f.txt"), t.original);
             fs::create_hard_link(t.at("f.txt"), t.at("h2.txt"));
         },
         "f.txt", "f.txt", WriteWay::inPlace, 0644, false, true},
        {"a writable file in a read-only directory",
         [](DurableFile& t) {
             fs::create_directory(t.at("zu"));
             put(t.at("zu/f.txt"), t.original);
             fs::permissions(t.at("zu/f.txt"), static_cast<fs::perms>(0666));
             // Closed last, since an ordinary user could not create the file in it afterwards.
             // With 0555 no temporary file fits beside f.txt, which leaves writing in place.
             fs::permissions(t.at("zu"), static_cast<fs::perms>(0555));
         },
         "zu/f.txt", "zu/f.txt", WriteWay::inPlace, 0666, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(scratch.path())) {
            // The read-only directory of an earlier row must be opened again before it can be
            // emptied. is_directory follows links, hence the extra test that keeps a link's target
            // untouched.
            if (e.is_directory() && !e.is_symlink()) fs::permissions(e.path(), static_cast<fs::perms>(0755));
            fs::remove_all(e.path());
        }
        c.prepare(*this);
        const fs::path real = at(c.real);
        const bool existed = fs::exists(real);
        // For the new file this is 0, which does no harm as the inode is compared for in-place
        // rows alone.
        const ino_t inode = statOf(real).st_ino;
        const std::set<std::string> before = entriesIn(real.parent_path());

        host::WriteOptions options;
        // The backup belongs beside the real file: for link.txt that is echt/f.BAK.
        options.backup = (real.parent_path() / "f.BAK").string();
        ModeWatch watch(real.string());
        host::WriteOutcome out;
        {
            // The switch lasts for this block, so the checks below do not run under the ordinary
            // user's limits.
            std::optional<hosttest::AsOrdinaryUser> user;
            if (c.asNobody && !user.emplace().switched()) GTEST_SKIP() << "cannot switch to an ordinary user";
            out = host::writeFileDurably(at(c.written).string(), newText, options);
        }
        fs::permissions(real.parent_path(), static_cast<fs::perms>(0755));
        ASSERT_TRUE(out) << out.describe();
        EXPECT_EQ(out.way, c.way);
        EXPECT_EQ(contents(real), newText);
        EXPECT_EQ(modeOf(real), c.mode);
        if (c.way == WriteWay::inPlace) {
            // A hard link shares the inode. Were a new file put under this name, h2.txt would keep
            // the old text.
            EXPECT_EQ(statOf(real).st_ino, inode) << "the same file, written in place";
        }
        if (fs::exists(at("h2.txt"))) {
            EXPECT_EQ(contents(at("h2.txt")), newText) << "both links see the new text";
        }
        if (fs::is_symlink(at("link.txt"))) {
            EXPECT_EQ(fs::read_symlink(at("link.txt")), "echt/f.txt");
        }
        // Never more open than the file: 0600 for a new one until its bytes are on disk.
        for (const ModeWatch::Seen& s : watch.seen) {
            // The expression leaves the bits that go beyond the final mode. For a 0600 file, a
            // step showing 0644 leaves 044 and fails; for a 0640 file, a step showing 0600 leaves
            // 0 and passes.
            EXPECT_EQ(s.mode & ~c.mode, 0u) << "step " << int(s.step) << " mode " << std::oct << s.mode;
            if (!existed && s.step == WriteStep::creating) {
                EXPECT_EQ(s.mode, 0600u);
            }
        }
        // Without this the loop above would also pass when the observer was not called once.
        EXPECT_FALSE(watch.seen.empty() && c.way == WriteWay::replaced) << "the new file was seen";
        // The expected listing is the old one plus the target and, where the row has one, the
        // backup. A forgotten temporary file makes the sets differ. In the read-only directory no
        // backup can be created, and the write still succeeds.
        std::set<std::string> after = before;
        after.insert(real.filename().string());
        if (c.hasBackup) {
            after.insert("f.BAK");
            EXPECT_EQ(contents(real.parent_path() / "f.BAK"), original);
        }
        EXPECT_EQ(entriesIn(real.parent_path()), after) << "nothing else left behind";
    }
}

TEST_F(DurableFile, OwnerAndGroupAreKeptWhereTheProcessMay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
    put(at("f.txt"), original);
    ASSERT_EQ(::chown(at("f.txt").c_str(), hosttest::nobodyId, hosttest::nobodyId), 0);
    ASSERT_TRUE(host::writeFileDurably(at("f.txt").string(), newText));
    // A file that root creates belongs to root, so a replacement shows these ids only if they were
    // carried over.
    EXPECT_EQ(statOf(at("f.txt")).st_uid, hosttest::nobodyId);
    EXPECT_EQ(statOf(at("f.txt")).st_gid, hosttest::nobodyId);
}

TEST_F(DurableFile, AclAndExtendedAttributesAreKept) {
    put(at("f.txt"), original);
    const std::string note = "vom Chef";
    if (::setxattr(at("f.txt").c_str(), "user.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system: " << std::strerror(errno);
    // An entry for a named user requires a mask entry, m::, or the list would not be valid.
    acl_t acl = ::acl_from_text("u::rw-,u:nobody:rw-,g::r--,m::rw-,o::---");
    ASSERT_NE(acl, nullptr);
    const int set = ::acl_set_file(at("f.txt").c_str(), ACL_TYPE_ACCESS, acl);
    ::acl_free(acl);
    if (set != 0) GTEST_SKIP() << "no ACLs on this file system: " << std::strerror(errno);

    for (const char* way : {"replaced", "in place"}) {
        SCOPED_TRACE(way);
        // The second link turns the next write into one in place. This round starts from the file
        // the first one left, so a loss there would carry over.
        if (std::string(way) == "in place") fs::create_hard_link(at("f.txt"), at("h2.txt"));
        const host::WriteOutcome out = host::writeFileDurably(at("f.txt").string(), newText);
        ASSERT_TRUE(out) << out.describe();
        EXPECT_EQ(contents(at("f.txt")), newText);
        char value[64] = {};
        const ssize_t n = ::getxattr(at("f.txt").c_str(), "user.note", value, sizeof value);
        // A failed read returns -1 and is turned into an empty string, so it shows up as a
        // difference from the note.
        EXPECT_EQ(std::string(value, n > 0 ? static_cast<size_t>(n) : 0), note);
        acl_t kept = ::acl_get_file(at("f.txt").c_str(), ACL_TYPE_ACCESS);
        ASSERT_NE(kept, nullptr);
        // The text is allocated by the library and has to be released with acl_free, as does the
        // list itself.
        char* text = ::acl_to_any_text(kept, nullptr, ',', TEXT_ABBREVIATE);
        EXPECT_STREQ(text, "u::rw-,u:nobody:rw-,g::r--,m::rw-,o::---");
        ::acl_free(text);
        ::acl_free(kept);
    }
}

TEST_F(DurableFile, NeverReplaceTakesOnlyAFreeName) {
    host::WriteOptions options;
    options.neverReplace = true;
    // Replaces the 0644 that the umask would otherwise give a new file.
    options.newFileMode = 0600;
    ASSERT_TRUE(host::writeFileDurably(at("neu.pdf").string(), "erst", options));
    EXPECT_EQ(modeOf(at("neu.pdf")), 0600u);
    const host::WriteOutcome taken = host::writeFileDurably(at("neu.pdf").string(), "zweit", options);
    EXPECT_EQ(taken.error, EEXIST);
    // The refused write must leave the first text alone, and the listing below shows that its
    // temporary file is gone too.
    EXPECT_EQ(contents(at("neu.pdf")), "erst");
    EXPECT_EQ(entriesIn(scratch.path()), std::set<std::string>{"neu.pdf"});
}

// Each fault leaves the original, its old backup and nothing else.
TEST_F(DurableFile, FaultsNameTheirStepAndLeaveEverythingAsItWas) {
    // A row sets up one obstacle and names the step that must report it with its errno.
    struct Case {
        const char* what;
        const char* mountOptions;  // a private tmpfs on the directory; nullptr: none
        bool readOnlyFileSystem;
        bool hardLink;
        bool asNobody;
        bool fillDiskAfterCreating;
        WriteStep step;
        int error;
    };
    // With 4 KiB pages the original and the old backup take one page each and the new text needs
    // three. Of 16k, two pages are left, so writing runs out; of 8k, none are left, so growing the
    // file in place already fails while reserving. 64k would be enough, which is why that row
    // needs the filler.
    const Case cases[] = {
        {"a read-only file", nullptr, false, false, true, false, WriteStep::inspecting, EACCES},
        {"a full file system before the write", "size=16k", false, false, false, false, WriteStep::writing, ENOSPC},
        {"a full file system during the write", "size=64k", false, false, false, true, WriteStep::writing, ENOSPC},
        {"a full file system, written in place", "size=8k", false, true, false, false, WriteStep::reserving, ENOSPC},
        {"a read-only file system", "size=64k", true, false, false, false, WriteStep::inspecting, EROFS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance from the start of the table is the row number, giving fall0, fall1 and so
        // on.
        const fs::path dir = at(std::string("fall") + std::to_string(&c - cases));
        fs::create_directory(dir);
        std::optional<PrivateTmpfs> tmpfs;
        if (c.mountOptions) {
            // The mount hides what the directory held before, so it has to come ahead of the
            // files.
            tmpfs.emplace(dir, c.mountOptions);
            if (!tmpfs->mounted()) GTEST_SKIP() << "no private tmpfs here";
        }
        put(dir / "f.txt", original);
        put(dir / "f.BAK", oldBackup);
        if (c.hardLink) fs::create_hard_link(dir / "f.txt", dir / "h2.txt");
        if (c.readOnlyFileSystem) {
            // The files must exist by now, as nothing can be created afterwards.
            ASSERT_TRUE(tmpfs->makeReadOnly());
        }
        const std::set<std::string> before = entriesIn(dir);

        if (c.fillDiskAfterCreating)
            host::setWriteObserver([&](WriteStep step, const std::string&) {
                // The temporary file exists at this step but has no new bytes yet. 64 KiB of
                // filler asks for more than is left, so the space is gone when the writing starts.
                if (step == WriteStep::creating) put(dir / "filler", std::string(64 * 1024, 'z'));
            });
        host::WriteOptions options;
        options.backup = (dir / "f.BAK").string();
        host::WriteOutcome out;
        {
            std::optional<hosttest::AsOrdinaryUser> user;
            // Permission bits do not stop the superuser, so EACCES can be seen only as someone
            // else.
            if (c.asNobody && !user.emplace().switched()) GTEST_SKIP() << "cannot switch to an ordinary user";
            out = host::writeFileDurably((dir / "f.txt").string(), newText, options);
        }
        // The observer refers to dir, which ends with this round, so it must be cleared first.
        host::setWriteObserver(nullptr);
        std::error_code none;
        // The filler is the test's own and would spoil the listing. The error code keeps rows
        // without one from throwing.
        fs::remove(dir / "filler", none);
        EXPECT_FALSE(out);
        EXPECT_EQ(out.step, c.step) << out.describe();
        EXPECT_EQ(out.error, c.error) << out.describe();
        EXPECT_EQ(contents(dir / "f.txt"), original);
        EXPECT_EQ(contents(dir / "f.BAK"), oldBackup);
        EXPECT_EQ(entriesIn(dir), before);
    }
}

TEST_F(DurableFile, ANewFileWhereTheDirectoryRefusesIsACreateFailure) {
    fs::create_directory(at("zu"));
    fs::permissions(at("zu"), static_cast<fs::perms>(0555));
    host::WriteOutcome out;
    {
        hosttest::AsOrdinaryUser user;
        // A process that is not root is refused by the directory anyway, so the test can run
        // without a switch.
        if (!user.switched() && ::geteuid() == 0) GTEST_SKIP() << "cannot switch to an ordinary user";
        out = host::writeFileDurably(at("zu/neu.txt").string(), "x");
    }
    EXPECT_EQ(out.step, WriteStep::creating);
    EXPECT_EQ(out.error, EACCES);
    // The message names the file that was asked for, not a temporary name.
    EXPECT_EQ(out.describe(), "creating " + at("zu/neu.txt").string() + ": Permission denied");
    EXPECT_TRUE(fs::is_empty(at("zu")));
}

TEST_F(DurableFile, PiecesAreWrittenOneAfterAnotherWhereverTheyBreak) {
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
    };
    std::vector<std::string> many;
    // The lengths run 1, 2, 3 and start over: a, bb, ccc, d. A piece that is skipped or written
    // twice changes the joined text.
    for (char c = 'a'; c <= 'z'; ++c) many.emplace_back(std::string(1 + (c - 'a') % 3, c));
    // more than one call takes, no two places alike within a call's reach
    std::string big(9 * 1024 * 1024 + 5, '\0');
    // The byte depends on the place within 7 and on the 4 KiB block: position 0 gives '0',
    // position 4096 gives '2' (4096 % 7 is 1, plus block 1). Bytes resumed at a wrong offset
    // therefore do not match.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('0' + i % 7 + i / 4096 % 61);
    const Case cases[] = {
        {"nothing at all", {}},
        {"one empty piece", {""}},
        {"both sides empty", {"", ""}},
        {"a gap at the start", {"", "die ganze Zeile\n"}},
        {"a gap at the end", {"die ganze Zeile\n", ""}},
        {"a gap in the middle", {"vor der L\xc3\xbc", "cke\n"}},
        {"empty pieces between", {"", "abc", "", "", "defg", ""}},
        {"more pieces than one call takes", many},
        {"a piece larger than one call takes, broken inside", {"anfang", big, "mitte", big, "ende"}},
    };
    struct Way {
        const char* what;
        bool hardLink;
        WriteWay way;
    };
    const Way ways[] = {{"replaced", false, WriteWay::replaced}, {"in place", true, WriteWay::inPlace}};
    for (const Way& w : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.what) + ", " + c.what);
            put(at("f.txt"), original);
            std::error_code none;
            // A link left by an earlier round would force the in-place way, and would also make
            // creating it again fail.
            fs::remove(at("h2.txt"), none);
            if (w.hardLink) fs::create_hard_link(at("f.txt"), at("h2.txt"));
            // The views own nothing; they point into c.pieces, which outlives the write.
            const std::vector<std::string_view> views(c.pieces.begin(), c.pieces.end());
            std::string whole;
            for (const std::string& piece : c.pieces) whole += piece;
            const host::WriteOutcome out = host::writePiecesDurably(at("f.txt").string(), views);
            ASSERT_TRUE(out) << out.describe();
            EXPECT_EQ(out.way, w.way);
            // Comparing inside EXPECT_TRUE keeps megabytes of text out of a failure message.
            EXPECT_TRUE(contents(at("f.txt")) == whole) << "the pieces joined, nothing more";
        }
    }
}

TEST_F(DurableFile, AWriteCutShortByTheFileSizeLimitIsAWritingFailure) {
    // The kernel takes the bytes up to the limit (a short write), then refuses the rest: in
    // the first call, or after several calls of a large file.
    struct Case {
        const char* what;
        size_t pieceSize;
        rlim_t limit;
    };
    // Each row writes two pieces. The small one reaches its limit 1096 bytes into the second piece
    // (3000 + 1096 = 4096), the large one about halfway through the first.
    const Case cases[] = {
        {"a small file", 3000, 4096},
        {"a large file", 10 * 1024 * 1024 + 1, 5 * 1024 * 1024 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(at("f.txt"), original);
        const std::string first(c.pieceSize, 'x');
        const std::string second(c.pieceSize, 'y');
        const std::vector<std::string_view> pieces{first, second};
        const std::set<std::string> before = entriesIn(scratch.path());
        host::WriteOutcome out;
        {
            // The limit covers the write alone; it is set after the original is in place and ends
            // with the block.
            hosttest::FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.active());
            out = host::writePiecesDurably(at("f.txt").string(), pieces);
        }
        EXPECT_EQ(out.step, WriteStep::writing) << out.describe();
        EXPECT_EQ(out.error, EFBIG);
        // The old text survives because the bytes cut short went to a temporary file, which must
        // be gone as well.
        EXPECT_EQ(contents(at("f.txt")), original);
        EXPECT_EQ(entriesIn(scratch.path()), before) << "no temporary file left";
    }
}

TEST(DirectoryOf, BareNamesRootAndNested) {
    // A bare name gives "." and a file in the root gives "/", so the result is never empty here
    // and can be used as a directory. Otherwise the trailing slash is dropped.
    EXPECT_EQ(host::directoryOf("brief.txt"), ".");
    EXPECT_EQ(host::directoryOf("/brief.txt"), "/");
    EXPECT_EQ(host::directoryOf("/home/u/brief.txt"), "/home/u");
    EXPECT_EQ(host::directoryOf("texte/brief.txt"), "texte");
    EXPECT_EQ(host::baseNameOf("/home/u/brief.txt"), "brief.txt");
}

}  // namespace
