// Helpers over the options that several commands share.
#include "cli.h"

namespace cenoskop::cli {

std::string requiredText(const Options& o, const char* name) {
    if (!o.has(name) || o.raw(name).empty()) {
        throw UsageError(std::string("--") + name + " is required");
    }
    return o.text(name);
}

}  // namespace cenoskop::cli
