/*
 * Gathers a whole print job in memory and passes it, with a folder, to the run's renderer when the
 * job ends. setJobRenderer() must come before open(), which otherwise refuses the job; finish()
 * calls the renderer without asking again. Nothing is filed before finish(), so abandon() only
 * drops the bytes.
 */
#include "host/port_targets.h"
#include "host/printer_port.h"
#include "host/program_state.h"

namespace host {
namespace {

struct Renderer {
    JobRenderer render;
};

JobRenderer& renderer() { return programState().part<Renderer>().render; }

class RenderTarget : public PortTarget {
public:
    explicit RenderTarget(std::string directory) : directory_(std::move(directory)) {}

    Result open() override {
        if (directory_.empty()) return Result::failure("no folder named for pdf: jobs");
        if (!renderer()) return Result::failure("no job renderer for pdf: jobs");
        return {};
    }
    Result write(std::string_view bytes, size_t& taken) override {
        job_.append(bytes);
        taken = bytes.size();
        return {};
    }
    Result finish(bool& finished) override {
        // True even when filing fails: the renderer has run and there is nothing left to wait for.
        finished = true;
        const FiledJob filed = renderer()(directory_, job_);
        job_.clear();
        // clear() alone usually keeps the buffer; this asks for a big job's memory back.
        job_.shrink_to_fit();
        if (!filed)
            return Result::failure("the job could not be filed in " + directory_ +
                                   (filed.reason.empty() ? std::string() : ": " + filed.reason));
        filed_ = filed.file;
        return {};
    }
    void abandon() override { job_.clear(); }
    std::string filedAs() const override { return filed_; }

private:
    std::string directory_;
    std::string job_;
    std::string filed_;
};

}  // namespace

void setJobRenderer(JobRenderer r) { renderer() = std::move(r); }

std::unique_ptr<PortTarget> makeRenderTarget(const std::string& target) {
    // The target must begin with the prefix; when nothing follows it, the folder is empty and
    // open() refuses.
    return std::make_unique<RenderTarget>(target.substr(PrinterPort::renderPrefix.size()));
}

}  // namespace host
