#pragma once

#include <cstdio>
#include <cstdlib>

namespace kestrova::fuzz {

// A broken invariant is a finding: it stops the run like a crash, so libFuzzer keeps the input
// and the corpus run fails.
inline void require(bool holds, const char *invariant) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

} // namespace kestrova::fuzz
