// The info a command or broadcast carries: one kind at a time, read only as that kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/event.h"
#include "ui/view.h"

using namespace ui;

namespace {

// Covers each way of building an info. The rows are looked up by index after the loop, so a row
// inserted anywhere but at the end shifts cases[2] to cases[5].
TEST(MessageInfo, EachKindReadsBackAsItselfAndNoOtherKind) {
    View view(Rect(0, 0, 1, 1));
    View other(Rect(0, 0, 1, 1));
    const std::string text = "A.ZAK";
    const std::vector<std::string> texts{"EINS", "ZWEI"};
    struct Case {
        const char* name;
        MessageInfo info;
        MessageInfo::Kind kind;
    } cases[] = {
        {"none", MessageInfo(), MessageInfo::Kind::none},
        {"nullptr", MessageInfo(nullptr), MessageInfo::Kind::none},
        {"view", MessageInfo(&view), MessageInfo::Kind::view},
        {"text", MessageInfo(&text), MessageInfo::Kind::text},
        {"texts", MessageInfo(&texts), MessageInfo::Kind::texts},
        {"number", MessageInfo::ofNumber(-7), MessageInfo::Kind::number},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.kind(), c.kind) << c.name;
        EXPECT_EQ(c.info.isNone(), c.kind == MessageInfo::Kind::none) << c.name;
        EXPECT_EQ(c.info.refersTo(&view), c.kind == MessageInfo::Kind::view) << c.name;
        // `other` has the same bounds as `view`, so a match has to come from the address and not
        // from equal contents.
        EXPECT_FALSE(c.info.refersTo(&other)) << c.name;
        // Holds for the empty infos too: asking about a null pointer does not match an info that
        // carries nothing.
        EXPECT_FALSE(c.info.refersTo(nullptr)) << c.name;
    }
    EXPECT_EQ(cases[2].info.view(), &view);
    EXPECT_EQ(&cases[3].info.text(), &text);  // the sender's own text, not a copy
    EXPECT_EQ(cases[4].info.texts(), texts);
    EXPECT_EQ(cases[5].info.number(), -7);
    // A number 0 is still a number, not nothing.
    EXPECT_EQ(MessageInfo::ofNumber(0).kind(), MessageInfo::Kind::number);
}

TEST(MessageInfo, NullTextsReadAsEmpty) {
    // The casts choose the constructor. A bare nullptr would build kind none, and reading that as
    // a text aborts in debug builds.
    EXPECT_EQ(MessageInfo(static_cast<const std::string*>(nullptr)).text(), "");
    EXPECT_TRUE(MessageInfo(static_cast<const std::vector<std::string>*>(nullptr)).texts().empty());
    EXPECT_EQ(MessageInfo(static_cast<View*>(nullptr)).view(), nullptr);
}

TEST(MessageInfo, ReadingTheWrongKindFailsLoudlyInDebugBuilds) {
    const std::string text = "A.ZAK";
    const MessageInfo info(&text);
#ifndef NDEBUG
    // The 2 is the numeric value of Kind::text, so reordering the enum changes this message.
    // EXPECT_DEATH runs the call in a child process, which lets the following checks still run.
    EXPECT_DEATH(info.number(), "message info read as a number, but it holds kind 2");
    EXPECT_DEATH(info.view(), "read as a view");
    EXPECT_DEATH(MessageInfo().text(), "read as a text");
#else
    // Without the check the wrong kind reads as the empty value, never as a reinterpreted one.
    EXPECT_EQ(info.number(), 0);
    EXPECT_EQ(info.view(), nullptr);
    EXPECT_EQ(MessageInfo::ofNumber(3).text(), "");
#endif
}

TEST(MessageInfo, TheViewThatClearsAMessageIsWhatMessageReturns) {
    struct Taker : View {
        Taker() : View(Rect(0, 0, 1, 1)) {}
        void handleEvent(Event& e) override {
            // The command is tested before the number is read, because number() on an info of
            // another kind aborts in debug builds. Command 78 falls through uncleared, so
            // message() returns null and `seen` stays 12.
            if (e.what == evBroadcast && e.message.command == 77) {
                seen = e.message.info.number();
                clearEvent(e);
            }
        }
        long seen = 0;
    } taker;
    EXPECT_EQ(message(&taker, evBroadcast, 77, MessageInfo::ofNumber(12)), &taker);
    EXPECT_EQ(taker.seen, 12);
    EXPECT_EQ(message(&taker, evBroadcast, 78, MessageInfo::ofNumber(5)), nullptr);
    EXPECT_EQ(taker.seen, 12);
}

}  // namespace
