/*
 * Connects the kit to members of the test object: it draws into the buffer, takes keys from a
 * queue and reports to lists the test can compare. The hooks outlive a single test, so they are
 * reset before the setup and again after the test.
 */
#pragma once
// A fresh kit on an 80x25 buffer with scripted keys and recorded tones, exits and refreshes.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kit/kit.h"
#include "terminal/key_codes.h"
#include "terminal/screen_buffer.h"

namespace kit_test {

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kit::resetKit();
        kit::resetHooks();
        kit::attachScreen(buffer);
        kit::setKeySource([this] {
            // Throwing makes a test with too short a script fail at once instead of hanging.
            if (keys.empty()) throw std::runtime_error("the kit waited for a key the script does not have");
            uint16_t key = keys.front();
            keys.pop_front();
            return key;
        });
        kit::setToneHandler([this](int hz, int ms) { tones.emplace_back(hz, ms); });
        // The handler returns, so a kit function that asks for the program's end carries on after
        // it.
        kit::setExitHandler([this](int code) { exitCodes.push_back(code); });
        // Stores a full copy, since the buffer goes on changing.
        kit::setRefresh([this] { shown.push_back(buffer); });
        kit::setHeapMeasure([this] { return freeBytes; });
    }

    // The handlers capture this object and the kit draws into its buffer; both ties must be cut
    // before it is destroyed.
    void TearDown() override {
        kit::resetKit();
        kit::resetHooks();
        kit::detachScreen();
    }

    // Adds behind keys still waiting, so several calls build one script.
    void script(std::initializer_list<uint16_t> codes) { keys.insert(keys.end(), codes); }

    // 1-based cell of the buffer, as the kit counts.
    const term::Cell& cell(const term::ScreenBuffer& screen, int column, int row) {
        return screen.at(column - 1, row - 1);
    }
    std::string text(const term::ScreenBuffer& screen, int column, int row, int length) {
        return screen.rowText(row - 1).substr(static_cast<size_t>(column - 1), static_cast<size_t>(length));
    }

    term::ScreenBuffer buffer{80, 25};
    std::deque<uint16_t> keys;
    std::vector<std::pair<int, int>> tones;
    std::vector<int> exitCodes;
    std::vector<term::ScreenBuffer> shown;  // the screen at every refresh
    // Read anew at each measurement, so a test can change it at any time.
    uint64_t freeBytes = 1 << 20;
};

}  // namespace kit_test
