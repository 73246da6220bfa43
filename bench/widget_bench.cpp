// Speed of the main window as the user meets it: real key and mouse input on the real window,
// offscreen, on the synthetic full-size issue (the same as `cenoskop-cli synth`), each input
// timed until the event loop is idle, painting included.
//
//   LabelRepaint             a new text in a small label of the window, repainted: the trivial
//                            repaint every other figure is compared with;
//   UsedMakeFilterKeystroke  a letter typed into e_FilterMarkaOld, or taken back with Backspace;
//   UsedModelFilterKeystroke the same in e_FilterModelOld;
//   MakeClick, ModelClick    a click on another row of gMarka / gModel;
//   NewMakeFilterKeystroke,  the same on the new-vehicle tab;
//   NewModelFilterKeystroke,
//   NewMakeClick, NewModelClick
//   RefreshUnchanged         MainWindow::refresh with nothing changed.
//
// Each figure keeps every iteration's time; the summary gives the median, the 90th percentile
// and the median's ratio to LabelRepaint's, against the targets (median at most 20x the trivial
// repaint, 90th percentile at most 8 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/grid_view.h"
#include "app/main_window.h"
#include "data/grid_input.h"
#include "qt/qt_text.h"
#include "synth_issue.h"

namespace cenoskop {
namespace {
namespace fs = std::filesystem;

MainWindow* gWindow = nullptr;
QLabel* gLabel = nullptr;
std::map<std::string, std::vector<double>> gSamples;  // seconds per iteration
std::vector<std::string> gOrder;
std::map<std::string, double> gPaintsPerInput;

// A key press and release that carry `letter`, a Cyrillic one included.
void typeLetter(QWidget* w, const QString& letter) {
    if (letter.size() == 1 && letter[0].unicode() < 128) {
        QTest::keyClick(w, static_cast<char>(letter[0].unicode()));
        return;
    }
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, letter, {});
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, letter, {});
}

// Counts the paint events of the widgets it watches, to show that painting is timed.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};
PaintCounter* gPaints = nullptr;

void untilIdle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

template <typename W = QWidget>
W* find(const char* name) {
    return gWindow->findChild<W*>(QString::fromLatin1(name));
}

// Times `input(i)` until idle for every iteration i.
template <typename Input>
void timed(benchmark::State& state, const std::string& name, Input&& input) {
    untilIdle();
    auto& samples = gSamples[name];
    if (samples.empty()) gOrder.push_back(name);
    gPaints->paints = 0;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        input(i++);
        untilIdle();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        samples.push_back(elapsed.count());
    }
    gPaintsPerInput[name] = static_cast<double>(gPaints->paints) / std::max(1, i);
}

void showPage(int page) {
    QTabBar* bar = find<QTabWidget>("pcMain")->tabBar();
    if (bar->currentIndex() != page)
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    untilIdle();
}

void clickRow(const char* grid, int gridRow) {
    GridView* g = find<GridView>(grid);
    const QModelIndex index = g->model()->index(g->gridModel()->viewRow(gridRow), 0);
    g->scrollTo(index);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
}

// The make with the most rows in a list whose column 1 (or 0) keys the rows of `table`.
int largestMakeRow(const Grid& makes, int keyColumn, const Table& table, int tableColumn) {
    int best = 1;
    int bestCount = -1;
    for (int r = makes.fixedRows(); r < makes.rowCount(); ++r) {
        int n = 0;
        for (int t = 0; t < table.rowCount(); ++t)
            n += table.cell(t, tableColumn) == makes.cell(keyColumn, r) ? 1 : 0;
        if (n > bestCount) {
            bestCount = n;
            best = r;
        }
    }
    return best;
}

// Typing a letter, then taking it back: every iteration changes the text once.
void keystrokes(benchmark::State& state, const std::string& name, int page, const char* box,
                const QString& letter) {
    showPage(page);
    auto* edit = find<QLineEdit>(box);
    edit->setFocus();
    edit->clear();
    timed(state, name, [&](int i) {
        if (i % 2 == 0) {
            typeLetter(edit, letter);
        } else {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
    });
    edit->clear();
    untilIdle();
}

void LabelRepaint(benchmark::State& state) {
    timed(state, "LabelRepaint",
          [](int i) { gLabel->setText(i % 2 == 0 ? QStringLiteral("0") : QStringLiteral("1")); });
}

// The first letter of the largest make's name, and of its first model's.
QString usedMakeLetter() {
    const UsedCarsForm& used = gWindow->form().used;
    return qs(used.gMarka.cell(0,
                               largestMakeRow(used.gMarka, 1, gWindow->form().store.ModelData, 0)))
        .left(1);
}
QString newMakeLetter() {
    const NewCarsForm& newCars = gWindow->form().newCars;
    return qs(newCars.gNCMarka.cell(
                  0, largestMakeRow(newCars.gNCMarka, 0, gWindow->form().store.NCData, 0)))
        .left(1);
}

void UsedMakeFilterKeystroke(benchmark::State& state) {
    keystrokes(state, "UsedMakeFilterKeystroke", 0, "e_FilterMarkaOld", usedMakeLetter());
}

void UsedModelFilterKeystroke(benchmark::State& state) {
    keystrokes(state, "UsedModelFilterKeystroke", 0, "e_FilterModelOld",
               qs(gWindow->form().used.gModel.cell(0, 1)).left(1));
}

void NewMakeFilterKeystroke(benchmark::State& state) {
    keystrokes(state, "NewMakeFilterKeystroke", 1, "e_FilterMarka2", newMakeLetter());
}

void NewModelFilterKeystroke(benchmark::State& state) {
    keystrokes(state, "NewModelFilterKeystroke", 1, "e_FilterModel2",
               qs(gWindow->form().newCars.gNCModel.cell(0, 1)).left(1));
}

void MakeClick(benchmark::State& state) {
    showPage(0);
    UsedCarsForm& used = gWindow->form().used;
    const int largest = largestMakeRow(used.gMarka, 1, gWindow->form().store.ModelData, 0);
    const int other = largest == 1 ? 2 : 1;
    timed(state, "MakeClick", [&](int i) { clickRow("gMarka", i % 2 == 0 ? largest : other); });
}

// The form model's share of a make click: the same clicks on the grid itself, the window not
// told (it catches up once afterwards).
void MakeClickFormModelOnly(benchmark::State& state) {
    showPage(0);
    UsedCarsForm& used = gWindow->form().used;
    const int largest = largestMakeRow(used.gMarka, 1, gWindow->form().store.ModelData, 0);
    const int other = largest == 1 ? 2 : 1;
    timed(state, "MakeClickFormModelOnly",
          [&](int i) { used.gMarka.clickRow(i % 2 == 0 ? largest : other); });
    gWindow->refresh();
    untilIdle();
}

void ModelClick(benchmark::State& state) {
    showPage(0);
    UsedCarsForm& used = gWindow->form().used;
    clickRow("gMarka", largestMakeRow(used.gMarka, 1, gWindow->form().store.ModelData, 0));
    timed(state, "ModelClick", [&](int i) { clickRow("gModel", i % 2 == 0 ? 2 : 3); });
}

void NewMakeClick(benchmark::State& state) {
    showPage(1);
    NewCarsForm& newCars = gWindow->form().newCars;
    const int largest = largestMakeRow(newCars.gNCMarka, 0, gWindow->form().store.NCData, 0);
    const int other = largest == 1 ? 2 : 1;
    timed(state, "NewMakeClick",
          [&](int i) { clickRow("gNCMarka", i % 2 == 0 ? largest : other); });
}

void NewModelClick(benchmark::State& state) {
    showPage(1);
    NewCarsForm& newCars = gWindow->form().newCars;
    clickRow("gNCMarka", largestMakeRow(newCars.gNCMarka, 0, gWindow->form().store.NCData, 0));
    timed(state, "NewModelClick", [&](int i) { clickRow("gNCModel", i % 2 == 0 ? 2 : 3); });
}

void RefreshUnchanged(benchmark::State& state) {
    showPage(0);
    timed(state, "RefreshUnchanged", [](int) { gWindow->refresh(); });
}

constexpr int kIterations = 200;
BENCHMARK(LabelRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(UsedMakeFilterKeystroke)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(UsedModelFilterKeystroke)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(MakeClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(MakeClickFormModelOnly)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(ModelClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(NewMakeFilterKeystroke)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(NewModelFilterKeystroke)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);
BENCHMARK(NewMakeClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(NewModelClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kIterations);
BENCHMARK(RefreshUnchanged)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i =
        std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

// Medians, 90th percentiles, ratios and the targets. False when a target is missed.
bool printSummary() {
    const auto base = gSamples.find("LabelRepaint");
    if (base == gSamples.end()) return true;
    const double trivial = percentile(base->second, 0.5);
    bool allMet = true;
    std::printf("\nSummary: %d inputs each, wall clock until the event loop is idle\n",
                kIterations);
    std::printf("%-26s %9s %9s %8s %7s  %s\n", "figure", "median ms", "p90 ms", "ratio", "paints",
                "met");
    for (const std::string& name : gOrder) {
        const double median = percentile(gSamples[name], 0.5);
        const double p90 = percentile(gSamples[name], 0.9);
        const bool input =
            name.find("Keystroke") != std::string::npos || name.find("Click") != std::string::npos;
        const bool met = !input || (median <= 20 * trivial && p90 <= 0.008);
        allMet = allMet && met;
        std::printf("%-26s %9.3f %9.3f %8.1f %7.1f  %s\n", name.c_str(), median * 1e3, p90 * 1e3,
                    median / trivial, gPaintsPerInput[name], input ? (met ? "yes" : "NO") : "");
    }
    return allMet;
}

}  // namespace
}  // namespace cenoskop

int main(int argc, char** argv) {
    using namespace cenoskop;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const fs::path folder =
        fs::temp_directory_path() / ("cenoskop-widget-bench-" + std::to_string(::getpid()));
    int status = 0;
    try {
        writeSyntheticIssue(folder);
        DataStore store;
        store.folder = folder;
        {
            MainWindow window(store);
            gWindow = &window;
            // The size the window takes on a 1280 x 1024 screen.
            window.form().FormShow({0, 0, 1280, 1024});
            window.resize(window.form().geometry.width, window.form().geometry.height);
            window.refresh();
            window.show();
            // The trivial repaint: a small label of the window itself, over the window's own
            // background, flushed like every other change of the window.
            auto* labelWidget = new QLabel(QStringLiteral("0"), window.centralWidget());
            labelWidget->setGeometry(0, 0, 40, 14);
            labelWidget->show();
            labelWidget->raise();
            QLabel& label = *labelWidget;
            gLabel = &label;
            // Paint events of the label and of every widget of the window, per input.
            PaintCounter paints;
            gPaints = &paints;
            label.installEventFilter(&paints);
            for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(&paints);
            untilIdle();
            benchmark::RunSpecifiedBenchmarks();
            status = printSummary() ? 0 : 1;
            gWindow = nullptr;
            gLabel = nullptr;
            gPaints = nullptr;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 2;
    }
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return status;
}
