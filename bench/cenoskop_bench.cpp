// Speed of loading and of the filter keystrokes on a synthetic issue at the full reserved sizes.
//
// The program first writes the synthetic issue (the same as `cenoskop-cli synth`) into a
// temporary folder, then measures against it:
//
//   Baseline                 reads the six data files, XORs every byte with its key and counts
//                            every "#": the work no loader can avoid, storing nothing;
//   LoadAllTables            the main window's creation (all six tables, both tabs' first lists);
//   UsedMakeFilterKeystroke  one keystroke in e_FilterMarkaOld (Data\0.dat read again, GetMarka,
//                            the make click with its model list, characteristics and prices);
//   UsedModelFilterKeystroke one keystroke in e_FilterModelOld, once with a text that some
//                            models begin with and once with one that none does (every make
//                            then looks through the whole of ModelData);
//   NewMakeFilterKeystroke,  one keystroke in e_FilterMarka2 / e_FilterModel2 (Data\5.dat read
//   NewModelFilterKeystroke  again, GetNC, the make click);
//   ModelClick               a click on another model of the largest make;
//   ExpandOptionCodes        the longest option text of the issue expanded.
//
// After the runs a summary gives each figure's median wall-clock time and its ratio to the
// baseline's median of the same run, with the target each one has.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/main_form.h"
#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/data_store.h"
#include "equipment/option_codes.h"
#include "synth_issue.h"

namespace cenoskop {
namespace {
namespace fs = std::filesystem;

fs::path gIssueFolder;  // holds Data/
// The six data files' size and their number of field ends, for the summary.
size_t gIssueBytes = 0;
size_t gIssueFieldEnds = 0;
constexpr size_t kPageBytes = 4096;
constexpr size_t kProbePages = 256;

// --- Baseline -------------------------------------------------------------------------------

// Reads one data file in blocks, deciphers every byte after a line's four tag bytes and counts
// the field ends. The body of a line is XORed with the two keys in turn, two bytes at a step,
// so that the loop is as tight as the compiler makes it.
size_t countFieldEnds(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(path.string() + ": cannot be opened");
    static unsigned char block[1 << 16];
    size_t fieldEnds = 0;
    size_t position = 0;  // bytes of the current line seen so far
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n <= 0) break;
        const unsigned char* p = block;
        const unsigned char* const end = block + n;
        while (p < end) {
            const auto* newline = static_cast<const unsigned char*>(std::memchr(p, '\n', end - p));
            const unsigned char* const lineEnd = newline ? newline : end;
            // The tag.
            while (position < 4 && p < lineEnd) {
                ++p;
                ++position;
            }
            // The body: odd positions from 1 with one key, even ones with the other.
            if ((position - 4) % 2 == 1 && p < lineEnd) {
                fieldEnds += (*p++ ^ kEvenKey) == '#';
                ++position;
            }
            size_t count = 0;
            const size_t pairs = static_cast<size_t>(lineEnd - p) / 2;
            for (size_t i = 0; i < pairs; ++i) {
                count += (p[2 * i] ^ kOddKey) == '#';
                count += (p[2 * i + 1] ^ kEvenKey) == '#';
            }
            p += 2 * pairs;
            position += 2 * pairs;
            if (p < lineEnd) {
                count += (*p++ ^ kOddKey) == '#';
                ++position;
            }
            fieldEnds += count;
            if (newline) {
                p = newline + 1;
                position = 0;
            }
        }
    }
    ::close(fd);
    return fieldEnds;
}

std::vector<fs::path> dataFiles() {
    std::vector<fs::path> files;
    for (int f = 0; f < 6; ++f)
        files.push_back(gIssueFolder / "Data" / (std::to_string(f) + ".dat"));
    return files;
}

void Baseline(benchmark::State& state) {
    const std::vector<fs::path> files = dataFiles();
    for (auto _ : state) {
        size_t fieldEnds = 0;
        for (const fs::path& file : files) fieldEnds += countFieldEnds(file);
        benchmark::DoNotOptimize(fieldEnds);
    }
}

// The first touch of pages of memory that the process has not used before: in a program that
// has just started, every page the tables fill costs this on top of the work itself.
void FreshMemoryPages(benchmark::State& state) {
    const size_t bytes = kProbePages * kPageBytes;
    for (auto _ : state) {
        void* block =
            ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) {
            state.SkipWithError("no memory");
            break;
        }
        auto* pages = static_cast<volatile char*>(block);
        for (size_t i = 0; i < kProbePages; ++i) pages[i * kPageBytes] = 1;
        ::munmap(block, bytes);
    }
    state.SetLabel(std::to_string(kProbePages) + " pages of 4 KB");
}

// --- The program's own work -----------------------------------------------------------------

// A main window that has completed its creation on the synthetic issue.
struct Session {
    DataStore store;
    std::unique_ptr<MainForm> form;

    Session() {
        store.folder = gIssueFolder;
        form = std::make_unique<MainForm>(store);
        form->FormCreate();
    }

    // The listed used-vehicle make with the most models: its gMarka row and name.
    std::pair<int, std::string> largestMake() const {
        std::map<std::string_view, int> models;
        for (int r = 0; r < store.ModelCount(); ++r) ++models[store.ModelData.cell(r, 0)];
        const Grid& gMarka = form->used.gMarka;
        int best = 1;
        for (int r = 1; r < gMarka.rowCount(); ++r) {
            if (models[gMarka.cell(1, r)] > models[gMarka.cell(1, best)]) best = r;
        }
        return {best, gMarka.cell(0, best)};
    }

    // The new-vehicle make with the most rows.
    std::string largestNewMake() const {
        std::map<std::string, int> rows;
        for (int r = 0; r < store.NCCount(); ++r) ++rows[std::string(store.NCData.cell(r, 0))];
        return std::max_element(rows.begin(), rows.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }
};

// The text typed so far and the text one keystroke later: the first one and two characters.
std::pair<std::string, std::string> keystroke(const std::string& text) {
    return {text.substr(0, 1), text.substr(0, 2)};
}

// Runs `type` alternately with the two texts: every iteration is one change of the text.
template <typename Type>
void alternate(benchmark::State& state, const std::pair<std::string, std::string>& texts,
               Type&& type) {
    bool second = false;
    for (auto _ : state) {
        type(second ? texts.second : texts.first);
        second = !second;
    }
}

// With `fresh` set, the memory freed by the previous creation is handed back to the system
// before each one, so that the tables land in pages the process has not touched yet, as in
// the one creation of a program that has just started. Without it the allocator hands the
// same pages out again.
void LoadAllTables(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            ::malloc_trim(0);
            state.ResumeTiming();
        }
        DataStore store;
        store.folder = gIssueFolder;
        MainForm form(store);
        form.FormCreate();
        benchmark::DoNotOptimize(store.NCCount());
    }
}

void UsedMakeFilterKeystroke(benchmark::State& state) {
    Session s;
    FilterControls& f = s.form->filters;
    alternate(state, keystroke(s.largestMake().second),
              [&](const std::string& text) { f.e_FilterMarkaOld.setText(text); });
}

void UsedModelFilterKeystroke(benchmark::State& state) {
    Session s;
    std::pair<std::string, std::string> texts;
    if (state.range(0) == 0) {
        // The beginning of a model name of the largest make.
        s.form->used.gMarka.clickRow(s.largestMake().first);
        texts = keystroke(s.form->used.gModel.cell(0, 1));
    } else {
        // No model name begins with a hard sign.
        texts = {cp(u8"Ъ"), cp(u8"ЪЪ")};
    }
    FilterControls& f = s.form->filters;
    alternate(state, texts, [&](const std::string& text) { f.e_FilterModelOld.setText(text); });
}

void NewMakeFilterKeystroke(benchmark::State& state) {
    Session s;
    FilterControls& f = s.form->filters;
    alternate(state, keystroke(s.largestNewMake()),
              [&](const std::string& text) { f.e_FilterMarka2.setText(text); });
}

void NewModelFilterKeystroke(benchmark::State& state) {
    Session s;
    // The beginning of the first description of the largest make.
    const std::string make = s.largestNewMake();
    std::string description;
    for (int r = 0; r < s.store.NCCount() && description.empty(); ++r) {
        if (s.store.NCData.cell(r, 0) == make) description = s.store.NCData.cell(r, 1);
    }
    FilterControls& f = s.form->filters;
    alternate(state, keystroke(description),
              [&](const std::string& text) { f.e_FilterModel2.setText(text); });
}

void ModelClick(benchmark::State& state) {
    Session s;
    s.form->used.gMarka.clickRow(s.largestMake().first);
    Grid& gModel = s.form->used.gModel;
    if (gModel.rowCount() < 3) {
        state.SkipWithError("the largest make has fewer than two models");
        return;
    }
    int row = 1;
    for (auto _ : state) {
        row = row == 1 ? 2 : 1;
        gModel.clickRow(row);
    }
}

void ExpandLongOptionText(benchmark::State& state) {
    Session s;
    std::string longest;
    const auto consider = [&](std::string_view text) {
        if (text.size() > longest.size()) longest = text;
    };
    for (int r = 0; r < s.store.ObCount(); ++r) consider(s.store.ObData.cell(r, 1));
    for (int r = 0; r < s.store.NCCount(); ++r) consider(s.store.NCData.cell(r, 1));
    state.SetLabel(std::to_string(longest.size()) + " characters");
    for (auto _ : state) benchmark::DoNotOptimize(ExpandOptionCodes(longest, 0));
}

BENCHMARK(Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FreshMemoryPages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadAllTables)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(UsedMakeFilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UsedModelFilterKeystroke)
    ->ArgName("nomatch")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(NewMakeFilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NewModelFilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ModelClick)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExpandLongOptionText)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- Summary --------------------------------------------------------------------------------

// Shows the runs as the console reporter does and keeps every repetition's wall-clock time.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            if (times_.find(name) == times_.end()) order_.push_back(name);
            times_[name].push_back(seconds);
        }
    }

    // Medians, ratios to the baseline and the targets. Returns false when a target is missed.
    bool printSummary() const {
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            const size_t n = v.size();
            return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        };
        const auto base = times_.find("Baseline");
        if (base == times_.end()) {
            std::printf("\nNo baseline was run: no ratios.\n");
            return true;
        }
        const double baseline = median(base->second);
        bool allMet = true;
        std::printf("\nSummary: medians of %zu repetition(s), wall clock\n", base->second.size());
        std::printf("%-36s %10s %8s  %-16s %s\n", "figure", "ms", "ratio", "target", "met");
        for (const std::string& name : order_) {
            const double t = median(times_.at(name));
            const double ratio = t / baseline;
            std::string target;
            bool met = true;
            if (name.rfind("LoadAllTables", 0) == 0) {
                target = "<= 3x baseline";
                met = ratio <= 3.0;
            } else if (name.find("Keystroke") != std::string::npos) {
                target = "< 2 ms";
                met = t < 0.002;
            }
            allMet = allMet && met;
            std::printf("%-36s %10.3f %8.3f  %-16s %s\n", name.c_str(), t * 1e3, ratio,
                        target.c_str(), target.empty() ? "" : (met ? "yes" : "NO"));
        }
        const auto probe = times_.find("FreshMemoryPages");
        if (probe != times_.end()) {
            // The text of the six files and four bytes per field end: what the tables hold.
            const double perPage = median(probe->second) / kProbePages;
            const size_t pages = (gIssueBytes + 4 * gIssueFieldEnds + kPageBytes - 1) / kPageBytes;
            std::printf(
                "\nOne fresh 4 KB page costs %.1f us; the tables' %zu pages (%zu bytes of "
                "text, %zu field ends) cost %.1f ms alone in a new process, %.1fx the "
                "baseline.\n",
                perPage * 1e6, pages, gIssueBytes, gIssueFieldEnds, perPage * pages * 1e3,
                perPage * pages / baseline);
        }
        return allMet;
    }

  private:
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> times_;
};

}  // namespace
}  // namespace cenoskop

int main(int argc, char** argv) {
    using namespace cenoskop;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const fs::path folder =
        fs::temp_directory_path() / ("cenoskop-bench-" + std::to_string(::getpid()));
    int status = 0;
    try {
        writeSyntheticIssue(folder);
        gIssueFolder = folder;
        for (const fs::path& file : dataFiles()) {
            gIssueBytes += fs::file_size(file);
            gIssueFieldEnds += countFieldEnds(file);
        }
        SummaryReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        status = reporter.printSummary() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 2;
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return status;
}
