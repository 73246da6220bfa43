/*
 * Prints the broken rule's text to stderr, then aborts the process.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"

namespace cenoskop::fuzz {

void broken(const char* rule) {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}

}  // namespace cenoskop::fuzz
