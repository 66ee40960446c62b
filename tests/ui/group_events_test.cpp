// Events through a group: the front child first, whatever the number of children, and a
// child destroyed by another's handler is passed over.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/commands.h"
#include "ui/group.h"

using namespace ui;

namespace {

// Sends one command number through a Group, once as a broadcast and once as a command, and checks
// which children hear it and in what order. Each Probe appends its insertion number to a vector
// shared by all probes of a test, so that vector is the delivery order. A probe given a victim
// also destroys that sibling while the event is still on its way.
constexpr uint16_t cmProbe = 1000;

// Notes its number when a broadcast or command reaches it; may destroy a sibling then.
class Probe : public View {
public:
    Probe(int number, std::vector<int>& heard) : View(Rect(0, 0, 1, 1)), number_(number), heard_(heard) {
        // Every probe must hear both kinds of event, so each one signs up for broadcasts and for
        // the post-process pass.
        eventMask |= evBroadcast;
        setOptions(ofPostProcess, true);
    }
    void handleEvent(Event& e) override {
        if ((e.what == evBroadcast || e.what == evCommand) && e.message.command == cmProbe) {
            heard_.push_back(number_);
            // The exchange clears the pointer before the destruction, so a second event could not
            // destroy the same view twice.
            if (victim) owner()->destroy(std::exchange(victim, nullptr));
        }
    }
    View* victim = nullptr;

private:
    int number_;
    std::vector<int>& heard_;
};

TEST(GroupEvents, BroadcastsAndCommandsReachTheFrontChildFirstAtAnyCount) {
    for (const int count : {1, 3, 32, 33, 40}) {
        for (const uint16_t what : {evBroadcast, evCommand}) {
            // Declared before the group, so it outlives the probes that hold a reference to it.
            std::vector<int> heard;
            Group group(Rect(0, 0, 10, 10));
            for (int i = 0; i < count; ++i) group.insert(std::make_unique<Probe>(i, heard));
            Event e = Event::makeMessage(what, cmProbe, nullptr);
            group.handleEvent(e);
            std::vector<int> want;
            // The child inserted last lies in front: three children are heard as 2, 1, 0.
            for (int i = count - 1; i >= 0; --i) want.push_back(i);
            EXPECT_EQ(heard, want) << count << " children, event " << what;
        }
    }
}

TEST(GroupEvents, AChildDestroyedDuringABroadcastIsPassedOver) {
    for (const int count : {3, 40}) {
        std::vector<int> heard;
        Group group(Rect(0, 0, 10, 10));
        std::vector<Probe*> probes;
        for (int i = 0; i < count; ++i)
            probes.push_back(&static_cast<Probe&>(group.insert(std::make_unique<Probe>(i, heard))));
        // The front probe hears first, so probe 1 is gone before its turn. This needs at least
        // three children; with two, the front probe would be its own victim.
        probes[static_cast<size_t>(count - 1)]->victim = probes[1];
        Event e = Event::makeMessage(evBroadcast, cmProbe, nullptr);
        group.handleEvent(e);
        EXPECT_EQ(heard.size(), static_cast<size_t>(count - 1)) << count;
        // Ending on probe 0 shows that delivery went on past the gap: with three children, 2 then
        // 0.
        EXPECT_EQ(heard.back(), 0) << count;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 1), 0) << count;
    }
}

}  // namespace
