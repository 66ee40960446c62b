#pragma once
// The headless application over a small prepared tree on two mapped drives:
//   C:\  (base/c)  TEXT\ with BRIEF.TXT (1234 bytes, 5 Mar 1993 14:07), notiz.txt, alpha.doc,
//                  .versteckt, ALT\ (1 Dec 2026 9:05), neu\;  .hidden
//   D:\  (base/d)  empty
// The program starts in C:\TEXT; history lists start empty.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/drive_map.h"
#include "host/drive_state.h"
#include "ui/app_fixture.h"
#include "ui/history.h"
#include "ui/view.h"

namespace uitest {

namespace fs = std::filesystem;

class DirTreeFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        savedCwd_ = fs::current_path();
        char pattern[] = "/tmp/ui_filesXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base = fs::canonical(pattern).string();
        for (const char* dir : {"c/TEXT/ALT", "c/TEXT/neu", "d", "other/sub"}) fs::create_directories(base + "/" + dir);
        makeFile("c/TEXT/BRIEF.TXT", std::string(1234, 'x'));
        makeFile("c/TEXT/notiz.txt", "n");
        makeFile("c/TEXT/alpha.doc", "a");
        makeFile("c/TEXT/.versteckt", "v");
        makeFile("c/.hidden", "h");
        setTime("c/TEXT/BRIEF.TXT", 1993, 3, 5, 14, 7);
        setTime("c/TEXT/ALT", 2026, 12, 1, 9, 5);
        fs::current_path(base + "/c");
        host::DriveMap map;
        map.setRoot('C', base + "/c");
        map.setRoot('D', base + "/d");
        host::useDriveMap(map);
        ASSERT_TRUE(host::changeDirectory("C:\\TEXT"));
        ui::historyClear();
    }
    void TearDown() override {
        AppFixture::TearDown();
        fs::current_path(savedCwd_);
        std::error_code ignored;
        fs::remove_all(base, ignored);
        host::useDriveMap(host::DriveMap{});
        ui::historyClear();
    }

    void makeFile(const std::string& rel, const std::string& bytes) {
        std::ofstream(base + "/" + rel, std::ios::binary) << bytes;
    }
    // Modification time in local time, as the information line shows it.
    void setTime(const std::string& rel, int year, int month, int day, int hour, int minute) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_isdst = -1;
        const std::time_t t = std::mktime(&tm);
        const struct timespec times[2] = {{t, 0}, {t, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (base + "/" + rel).c_str(), times, 0), 0);
    }
    // Screen text of a view's cells from local column x on local row y, w cells.
    std::string textAt(const ui::View& v, int x, int y, int w) {
        const ui::Point g = v.makeGlobal({x, y});
        return row(g.y).substr(static_cast<size_t>(g.x), static_cast<size_t>(w));
    }
    // Whether some screen row holds text.
    bool onScreen(const std::string& text) {
        for (int y = 0; y < 25; ++y)
            if (row(y).find(text) != std::string::npos) return true;
        return false;
    }

    std::string base;

private:
    fs::path savedCwd_;
};

}  // namespace uitest
