#pragma once
// A printer target that keeps a job's bytes and its copy marks, served for "recording:".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/printer_port.h"

namespace printertest {

struct Recording {
    std::string bytes;
    std::vector<host::CopyMark> marks;
};

inline Recording& recording() {
    static Recording r;
    return r;
}

class RecordingTarget : public host::PortTarget {
public:
    host::Result open() override {
        recording() = {};
        return {};
    }
    host::Result write(std::string_view bytes, size_t& taken) override {
        recording().bytes.append(bytes);
        taken = bytes.size();
        return {};
    }
    host::Result finish(bool& finished) override {
        finished = true;
        return {};
    }
    void abandon() override {}
    void markCopy(const host::CopyMark& mark) override { recording().marks.push_back(mark); }
};

inline constexpr std::string_view recordingPrefix = "recording:";

// Once per program: the port serves "recording:" with a RecordingTarget.
inline void serveRecordingTargets() {
    static const bool served = [] {
        host::addTargetKind({[](const std::string& t) { return t.rfind(recordingPrefix, 0) == 0; },
                             [](const std::string&) { return std::make_unique<RecordingTarget>(); }});
        return true;
    }();
    (void)served;
}

}  // namespace printertest
