/*
 * Checks how free memory is written into a fixed width and that the view redraws only when the
 * amount changes. The view asks a function passed to it for the amount, so the test controls it
 * through a local variable.
 */
#include "accessories/heap_view.h"

#include <gtest/gtest.h>

#include "ui/app_fixture.h"

namespace accessories {
namespace {

TEST(FreeMemoryText, RightAlignedInNineColumnsWithKOrMWhenTooWide) {
    struct Case {
        uint64_t bytes;
        const char* text;
    };
    // K and M divide by 1024 steps and cut the fraction: 1000000000 / 1024 = 976562.5 gives
    // 976562K. 200 GiB would be 209715200K, ten columns, so it moves on to M.
    const Case cases[] = {
        {0, "        0"},
        {655360, "   655360"},
        {999999999, "999999999"},
        {1000000000, "  976562K"},  // ten digits: in K
        {1234567890, " 1205632K"},
        {102399999999ull, "99999999K"},  // still fits as K
        {214748364800ull, "  204800M"},  // 200 GiB: too wide as K
    };
    for (const Case& c : cases) EXPECT_EQ(formatFreeMemory(c.bytes, 9), c.text) << c.bytes;
}

class CountingHeapView : public HeapView {
public:
    using HeapView::HeapView;
    void draw() override {
        ++draws;
        HeapView::draw();
    }
    int draws = 0;
};

class HeapOnTheStatusRow : public uitest::AppFixture {};

TEST_F(HeapOnTheStatusRow, RedrawsOnlyWhenTheFreeMemoryChanged) {
    uint64_t free = 123456;
    // The lambda holds free by reference, so assigning to it below changes what the next update()
    // reads.
    auto* view = &app->insert(std::make_unique<CountingHeapView>(ui::Rect(70, 24, 79, 25), [&] { return free; }));
    EXPECT_EQ(row(24).substr(70, 9), "   123456");
    EXPECT_EQ(attr(70, 24), 0x74);  // palette entry 4
    const int afterInsert = view->draws;
    view->update();
    view->update();
    EXPECT_EQ(view->draws, afterInsert);
    free = 99;
    view->update();
    EXPECT_EQ(view->draws, afterInsert + 1);
    EXPECT_EQ(view->lastFree, 99u);
    EXPECT_EQ(row(24).substr(70, 9), "       99");
    view->update();
    EXPECT_EQ(view->draws, afterInsert + 1);
}

}  // namespace
}  // namespace accessories
