/*
 * Holds the pointer to the current run's state, which each ProgramRun sets and puts back like a
 * stack, so nested runs must end in reverse order.
 */
#include "host/program_state.h"

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

// The one pointer to program state: which run is current.
ProgramState* running = nullptr;

}  // namespace

ProgramState::~ProgramState() {
    while (!slots_.empty()) {
        const Slot last = slots_.back();
        // Popped first, so that find() no longer sees a part being destroyed.
        slots_.pop_back();
        last.destroy(last.object);
    }
}

void* ProgramState::adopt(const void* key, void* object, void (*destroy)(void*)) {
    slots_.push_back({key, object, destroy});
    return object;
}

ProgramState& programState() {
    if (!running) {
        std::fputs("program state asked for outside a program run\n", stderr);
        std::abort();
    }
    return *running;
}

ProgramState* runningProgramState() { return running; }

ProgramRun::ProgramRun() : outer_(running) { running = &state_; }

// This body runs before state_ is destroyed, so the parts' destructors already find the outer run
// current, or none.
ProgramRun::~ProgramRun() { running = outer_; }

}  // namespace host
