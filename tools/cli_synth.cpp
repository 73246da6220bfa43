// The synth command: a synthetic issue at the full reserved sizes, for benchmarks and load tests.
#include "cli.h"
#include "synth_issue.h"

namespace cenoskop::cli {
namespace {

nlohmann::json synth(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (o.positional().size() != 1) throw UsageError("synth DST");
    const std::array<int, 6> counts = writeSyntheticIssue(o.positional()[0]);
    nlohmann::json files = nlohmann::json::object();
    for (size_t f = 0; f < counts.size(); ++f) files[std::to_string(f) + ".dat"] = counts[f];
    return {{"files", files}};
}

const Registrar registrar({
    {"synth", "DST (writes DST/Data/0.dat … 5.dat and VINCode.dat)", synth},
});

}  // namespace
}  // namespace cenoskop::cli
