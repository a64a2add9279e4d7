// Time to the first complete paint of each detail screen, opened by its real
// road on the shipped four-facility sample case read as a user reads it:
// the menu entry of the main window (the screen shown before is the main
// page), and the general cost screen by its button on the time schedule
// screen. Beside them the main page: reached from a detail screen by the
// menu, and first shown by "Read existing case" on the start-up screen.
// Each figure runs from the click to the end of the window update that
// first paints the new screen. The table at the end gives each road's
// median, its first (cold) opening and marks those above 100 ms.
//
// On Qt's offscreen platform unless QT_QPA_PLATFORM names another (for
// example xcb on a virtual X display). Measure a Release build without
// sanitizers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QAction>
#include <QPushButton>

#include "shell/app_start.h"
#include "support/bench_shell.h"
#include "shell/mdi_main.h"
#include "shell/screen_switch.h"

namespace {

using namespace ovix;
using ovix::bench::BenchShell;

struct Road {
    std::string name;
    std::string menuEntry;      // the entry that opens the screen
    std::string thenButton;     // a button on that screen to click next, timed instead
};

std::vector<Road> roads() {
    std::vector<Road> r;
    for (const FacilityMenuEntry& e : kFacilityMenuEntries) r.push_back({e.menuName, e.menuName, {}});
    r.push_back({"mnuTS", "mnuTS", {}});
    r.push_back({"CmdGoNextSymbol_0 (general cost)", "mnuTS", "CmdGoNextSymbol_0"});
    return r;
}

BenchShell* g_shell = nullptr;
double g_readCaseMs = -1;
std::map<std::string, double> g_coldMs;
std::map<std::string, std::vector<double>> g_ms;

bool trigger(const std::string& entry) {
    QAction* a = g_shell->mainWindow() ? g_shell->mainWindow()->menuEntry(entry) : nullptr;
    if (!a) return false;
    a->trigger();
    return true;
}

QPushButton* buttonOnScreen(const std::string& name) {
    QWidget* s = g_shell->mainWindow()->currentScreen();
    return s ? s->findChild<QPushButton*>(QString::fromStdString(name)) : nullptr;
}

void backToMainPage() {
    trigger("mnuMainPage");
    BenchShell::settle();
}

// One opening of the road from the main page; milliseconds, or < 0.
double openOnce(const Road& road) {
    double ms = -1;
    if (road.thenButton.empty()) {
        ms = g_shell->timeToFirstPaint([&] { trigger(road.menuEntry); });
    } else {
        trigger(road.menuEntry);
        BenchShell::settle();
        QPushButton* b = buttonOnScreen(road.thenButton);
        if (b) ms = g_shell->timeToFirstPaint([&] { b->click(); });
    }
    BenchShell::settle();
    backToMainPage();
    return ms;
}

void openScreen(benchmark::State& state, const Road& road) {
    for (auto _ : state) {
        const double ms = openOnce(road);
        if (ms < 0) {
            state.SkipWithError("the screen was not painted");
            return;
        }
        g_ms[road.name].push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
}

void mainPageFromMenu(benchmark::State& state) {
    for (auto _ : state) {
        trigger("mnuTDNPP");
        BenchShell::settle();
        const double ms = g_shell->timeToFirstPaint([] { trigger("mnuMainPage"); });
        BenchShell::settle();
        if (ms < 0) {
            state.SkipWithError("the main page was not painted");
            return;
        }
        g_ms["mnuMainPage (main page)"].push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    ovix::bench::startApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchShell shell;
    g_shell = &shell;
    g_readCaseMs = shell.readSampleCase();
    if (g_readCaseMs < 0 || !shell.mainWindow()) {
        std::fprintf(stderr, "the sample case could not be read\n");
        return 1;
    }
    // Each screen's first opening, before any of them is timed again.
    for (const Road& road : roads()) g_coldMs[road.name] = openOnce(road);

    constexpr int kOpenings = 15;
    benchmark::RegisterBenchmark("MainPage/mnuMainPage", mainPageFromMenu)
        ->UseManualTime()
        ->Iterations(kOpenings)
        ->Unit(benchmark::kMillisecond);
    for (const Road& road : roads())
        benchmark::RegisterBenchmark(("Screen/" + road.name).c_str(), openScreen, road)
            ->UseManualTime()
            ->Iterations(kOpenings)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nTime to the first complete paint, ms (%d openings each; first = the first opening in the "
                "process)\n",
                kOpenings);
    std::printf("  %-36s %9s %9s\n", "road", "median", "first");
    std::printf("  %-36s %9s %9.1f\n", "cmdReadCase (main page, sample case)", "", g_readCaseMs);
    int slow = 0;
    auto row = [&](const std::string& name) {
        const double m = median(g_ms[name]);
        const auto cold = g_coldMs.find(name);
        const bool over = m > 100 || (cold != g_coldMs.end() && cold->second > 100);
        slow += over;
        if (cold != g_coldMs.end())
            std::printf("  %-36s %9.1f %9.1f%s\n", name.c_str(), m, cold->second, over ? "  above 100 ms" : "");
        else
            std::printf("  %-36s %9.1f %9s%s\n", name.c_str(), m, "", over ? "  above 100 ms" : "");
    };
    row("mnuMainPage (main page)");
    for (const Road& road : roads()) row(road.name);
    std::printf("%d road(s) above 100 ms\n", slow);
    g_shell = nullptr;
    return 0;
}
