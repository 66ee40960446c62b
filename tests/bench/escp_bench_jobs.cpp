// Writes the jobs the escp2pdf benchmark prints into a folder: every kind and style of zak's
// labels and forms as zak sends them (zak-NN.prn), 1000 passes of ESC L graphics
// (graphics.prn) and 10 MB of text in pages of 66 lines (text.prn). Not a test (make bench).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "escp/zak_jobs.h"
#include "host/program_state.h"
#include "text/cp437_literal.h"

namespace {

using namespace cp437::literals;

class JobWriter : public zakjobs::ZakJobs {
public:
    void TestBody() override {}
    using ZakJobs::everyKind;
    using ZakJobs::SetUp;
    using ZakJobs::TearDown;
};

bool write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

std::string graphicsJob() {
    std::string job = "\x1b@";
    for (int pass = 0; pass < 1000; ++pass) {
        job += "\x1bL\xc0\x03";  // 960 columns at 120 dpi, the paper's width
        for (int i = 0; i < 960; ++i) job += char((i * 7 + pass * 13) & 0xff);
        job += "\r\x1bJ\x18";  // the next band, 8 dots down
    }
    return job;
}

std::string textJob() {
    const std::string line = "Rechnung Nr. 4711 vom 12.01.1993 üäöß │ Schreibtisch  100,00 DM │ x\r\n"_cp.data();
    std::string job = "\x1b@";
    while (job.size() < 10u * 1024 * 1024) {
        for (int i = 0; i < 66; ++i) job += line;
        job += "\f";
    }
    return job;
}

}  // namespace

int main(int argc, char** argv) {
    host::ProgramRun programRun;
    if (argc != 2) {
        std::fputs("usage: escp_bench_jobs DIR\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    JobWriter writer;
    writer.SetUp();
    const std::vector<zakjobs::NamedJob> jobs = writer.everyKind();
    writer.TearDown();
    bool ok = write(dir + "/graphics.prn", graphicsJob()) && write(dir + "/text.prn", textJob());
    for (size_t i = 0; i < jobs.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/zak-%02zu.prn", i + 1);
        ok = ok && write(dir + name, jobs[i].bytes);
    }
    std::printf("%zu zak jobs\n", jobs.size());
    return ok ? 0 : 1;
}
