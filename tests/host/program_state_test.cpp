// The state of a program run: one part per type, fresh in every run, gone with the run.
#include "host/program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

struct Counter {
    int value;
};

// Notes its name in a shared log when it goes.
std::vector<std::string>* goneLog = nullptr;
struct First {
    ~First() { goneLog->push_back("first"); }
};
struct Second {
    // Asks for a part while being made: that part is older, so this one goes before it.
    Second() { programState().part<Counter>(); }
    ~Second() { goneLog->push_back("second"); }
};

TEST(ProgramState, APartIsMadeOnceValueInitialisedAndFoundAfterwards) {
    ProgramRun run;
    EXPECT_EQ(run.state().find<Counter>(), nullptr) << "finding makes nothing";
    Counter& made = programState().part<Counter>();
    EXPECT_EQ(made.value, 0);
    made.value = 7;
    EXPECT_EQ(&programState().part<Counter>(), &made);
    EXPECT_EQ(run.state().find<Counter>(), &made);
    EXPECT_EQ(runningProgramState(), &run.state());
}

TEST(ProgramState, EachRunStartsFreshAndTheOuterRunComesBackUnchanged) {
    programState().part<Counter>().value = 1;
    ProgramState* outer = runningProgramState();
    {
        ProgramRun inner;
        EXPECT_EQ(programState().part<Counter>().value, 0) << "nothing of the outer run shows";
        programState().part<Counter>().value = 2;
        {
            ProgramRun innermost;
            EXPECT_EQ(programState().part<Counter>().value, 0);
        }
        EXPECT_EQ(programState().part<Counter>().value, 2);
    }
    EXPECT_EQ(runningProgramState(), outer);
    EXPECT_EQ(programState().part<Counter>().value, 1);
}

TEST(ProgramState, PartsGoNewestFirst) {
    std::vector<std::string> log;
    goneLog = &log;
    {
        ProgramRun run;
        programState().part<First>();
        programState().part<Second>();
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    goneLog = nullptr;
}

}  // namespace
}  // namespace host
