#pragma once
// Root may write anywhere; permission checks need an ordinary user (nobody) for a while.
#include <unistd.h>

#include <cstdlib>

namespace hosttest {

inline constexpr uid_t nobodyId = 65534;

class AsOrdinaryUser {
public:
    AsOrdinaryUser() : switched_(::geteuid() == 0) {
        if (switched_) switched_ = ::setegid(nobodyId) == 0 && ::seteuid(nobodyId) == 0;
    }
    ~AsOrdinaryUser() {
        if (!switched_) return;
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // False when we are an ordinary user already (nothing to switch) or may not switch.
    bool switched() const { return switched_; }

private:
    bool switched_;
};

}  // namespace hosttest
