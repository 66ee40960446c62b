// Every test program is one program run, as zak and mur are; a test that needs a fresh start
// makes a run of its own (host::ProgramRun) around what it does.
#include <gtest/gtest.h>

#include "host/program_state.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    host::ProgramRun run;
    return RUN_ALL_TESTS();
}
