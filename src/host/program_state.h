#pragma once
// Everything a program run changes lives in its ProgramState: each module keeps its own part
// there (a struct of its own type), made on first use and gone with the run. The program's
// main makes the run (ProgramRun); code reaches the current run's state through
// programState() alone, so a second run in the same process starts as a fresh program does.
#include <vector>

namespace host {

class ProgramState {
public:
    ProgramState() = default;
    ~ProgramState();  // the parts, newest first: a part may use one made before it
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    // This run's Part, value-initialised the first time it is asked for.
    template <class Part>
    Part& part() {
        if (Part* found = find<Part>()) return *found;
        return *static_cast<Part*>(adopt(key<Part>(), new Part(), [](void* p) { delete static_cast<Part*>(p); }));
    }
    // The part when it was made, else nullptr; makes nothing (safe in a signal handler).
    template <class Part>
    Part* find() const {
        for (const Slot& s : slots_)
            if (s.key == key<Part>()) return static_cast<Part*>(s.object);
        return nullptr;
    }

private:
    struct Slot {
        const void* key;
        void* object;
        void (*destroy)(void*);
    };
    template <class Part>
    static const void* key() {
        static constexpr char tag = 0;  // one address per part type
        return &tag;
    }
    void* adopt(const void* key, void* object, void (*destroy)(void*));

    std::vector<Slot> slots_;
};

// The current run's state. Outside every run the program is broken: it ends with a message.
ProgramState& programState();
// The current run's state or nullptr, for what may run after the run (a signal's handler).
ProgramState* runningProgramState();

// One program run: its state is the current one from construction to destruction; the run
// around it, if any, is current again afterwards.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    ProgramState& state() { return state_; }

private:
    ProgramState state_;
    ProgramState* outer_;
};

}  // namespace host
