#pragma once
// Lowers the file-size limit (as ulimit -f does) while it lives: a write past it fails with
// EFBIG as on a full disk, also for the superuser. SIGXFSZ is ignored meanwhile, so that the
// write fails instead of the process ending.
#include <signal.h>
#include <sys/resource.h>

namespace hosttest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &handler_);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::sigaction(SIGXFSZ, &handler_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    struct sigaction handler_ {};
    bool active_ = false;
};

}  // namespace hosttest
