/*
 * Checks how 16-bit key values, with the scan code in the high byte and the character in the low
 * byte, become the kit's own codes, and how the kit waits for one of them. Keys without a kit code
 * translate to 0.
 */
#include "kit/key_table.h"

#include <gtest/gtest.h>

#include <set>

#include "kit_fixture.h"
#include "terminal/key_codes.h"

namespace {

using namespace term;

TEST(KeyTable, TranslatesKeysToKitCodes) {
    struct Case {
        uint16_t key;
        int code;
    };
    const Case cases[] = {
        {kbEsc, 164},      {kbF1, 250},        {kbF10, 241},      {kbCtrlF5, 226},    {kbCtrlF6, 224},
        {kbCtrlF10, 220},  {kbAltQ, 209},      {kbAltP, 200},     {kbAltA, 199},      {kbAltL, 191},
        {kbAltZ, 190},     {kbAltM, 184},      {kbHome, 173},     {kbUp, 161},        {kbPgUp, 172},
        {kbLeft, 158},     {kbRight, 159},     {kbEnd, 171},      {kbDown, 160},      {kbPgDn, 170},
        {kbIns, 163},      {kbDel, 162},       {kbShiftF1, 240},  {kbShiftF10, 231},  {kbAltF1, 219},
        {kbAltF10, 210},   {kbCtrlPrtSc, 165}, {kbCtrlLeft, 169}, {kbCtrlRight, 168}, {kbCtrlEnd, 167},
        {kbCtrlPgDn, 166}, {kbCtrlHome, 157},  {kbAlt1, 183},     {kbAlt0, 174},      {0x1E61, 'a'},
        {kbEnter, 13},     {0x48E0, 161},  // grey Up of an extended keyboard
        {0x00E0, 0xE0},                    // the character alpha typed with Alt and the keypad
        {kbCtrlPgUp, 0},   {kbAltMinus, 0},    {kbShiftTab, 0},   {kbNoKey, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::translateKey(c.key), c.code) << std::hex << c.key;
}

TEST(KeyTable, ExtendedKeysFill157To250ExceptEscAnd225) {
    std::set<int> results;
    int mapped = 0;
    for (int scan = 0; scan < 256; ++scan) {
        // A low byte of 0 makes this an extended key; Esc carries a character, so its 164 cannot
        // turn up here.
        int code = kit::translateKey(static_cast<uint16_t>(scan << 8));
        if (code == 0) continue;
        ++mapped;
        results.insert(code);
    }
    std::set<int> expected;
    // 157 to 250 are 94 codes; without the two exceptions 92 remain.
    for (int code = 157; code <= 250; ++code)
        if (code != 164 && code != 225) expected.insert(code);
    EXPECT_EQ(results, expected);
    // The set drops duplicates, so equal counts prove that no code is produced twice.
    EXPECT_EQ(mapped, static_cast<int>(results.size())) << "two scan codes share a result";
}

class KeyWait : public kit_test::KitFixture {};

TEST_F(KeyWait, ReadsUntilTheWantedCodeAndNoFurther) {
    script({0x1E61, kbF1, kbEsc, 0x3062});
    kit::waitForKey(kit::kitKeyEsc);
    // The letter, F1 and Esc are used up, and the b is left for the next read.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(kit::readKeyCode(), 'b');
}

TEST_F(KeyWait, WithoutKeyboardNothingWaits) {
    kit::setKeySource(nullptr);
    // 250 is not the code a missing keyboard delivers, so waiting for an exact match would loop
    // forever.
    kit::waitForKey(250);
    EXPECT_EQ(kit::readKeyCode(), kit::kitKeyEsc);
}

}  // namespace
