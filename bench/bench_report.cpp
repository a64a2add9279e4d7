// The PDF report of the shipped four-facility sample case after its
// estimate, written by its real road ("Report" on the main page's results,
// the save dialog answered with a file name), beside a bare QPdfWriter that
// writes the same content (the same tables, the same pie pictures and
// labels, the same page, fonts and layout) straight through QPainter. Both
// write into a folder on the disk; the table at the end gives the medians
// and their ratio.
//
// On Qt's offscreen platform unless QT_QPA_PLATFORM names another. Measure a
// Release build without sanitizers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>

#include "calc/ui/results_frame.h"
#include "platform/pdf_layer.h"
#include "shell/app_start.h"
#include "support/bench_shell.h"
#include "shell/frm_main_page.h"
#include "shell/mdi_main.h"

namespace {

using namespace ovix;
using ovix::bench::BenchShell;

// What the report hands its PDF layer, kept to be written again by hand.
struct Content {
    struct Table {
        QString title;
        std::vector<std::pair<QString, QString>> rows;
    };
    struct Chart {
        QString title;
        QImage image;
        std::vector<QString> labels;
        // Runs parallel to `labels`; an entry without a value is a label that was given no colour.
        std::vector<std::optional<QColor>> colours;
    };
    std::vector<Table> tables;
    std::vector<Chart> charts;
    // Joins the two lists again: each entry stands for the next table or chart not yet taken, so
    // false, true, false means tables[0], charts[0], tables[1].
    std::vector<bool> order;  // true: a chart
};

// The pair CR LF must be replaced before the lone CR, or each pair would turn into two line
// breaks.
QString text(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Takes the report's calls and records them without writing a PDF. The handles it returns are
// fixed numbers and the ones passed in are ignored: rows, titles and labels go to the table or
// chart begun last, so each must be finished before the next of its kind begins. The Content must
// outlive the layer.
class CapturingLayer : public PdfLayer {
public:
    explicit CapturingLayer(Content& c) : c_(c) {}
    int StartNewPDF(const std::string&) override { return 1; }
    int InitiateTable(int, int) override {
        c_.tables.emplace_back();
        c_.order.push_back(false);
        return 2;
    }
    int AddRowTable(int, const std::string& label, const std::string& value) override {
        c_.tables.back().rows.emplace_back(text(label), text(value));
        return 1;
    }
    int AddTitleTable(int, const std::string& title, int number) override {
        c_.tables.back().title = QString("Table %1: %2").arg(number).arg(text(title));
        return 1;
    }
    int CreateTable(int, int) override { return 1; }
    int InitChart(int, const std::uint8_t* pixels, int width, int height, int labelCount) override {
        // QImage's constructor only refers to the caller's pixels; copy() gives the chart its own,
        // which may be changed here and remain valid after the call.
        Content::Chart chart;
        // Blue, green, red, unused: the memory of this format on the
        // little-endian machines the program runs on; the unused byte opaque.
        chart.image = QImage(pixels, width, height, width * 4, QImage::Format_RGB32).copy();
        auto* px = reinterpret_cast<QRgb*>(chart.image.bits());
        for (qsizetype i = 0, n = static_cast<qsizetype>(width) * height; i < n; ++i) px[i] |= 0xff000000u;
        // Both lists get their full size now because labels and colours arrive by index. An index
        // outside labelCount makes at() throw.
        chart.labels.resize(static_cast<std::size_t>(labelCount));
        chart.colours.resize(static_cast<std::size_t>(labelCount));
        c_.charts.push_back(std::move(chart));
        c_.order.push_back(true);
        return 3;
    }
    int AddTitleChart(int, const std::string& title, int number) override {
        c_.charts.back().title = QString("Chart %1: %2").arg(number).arg(text(title));
        return 1;
    }
    int AddLblChart(int, const std::string& label, int, int index) override {
        c_.charts.back().labels.at(static_cast<std::size_t>(index)) = text(label);
        return 1;
    }
    int AddLblColourChart(int, int, int index, PdfRgb colour) override {
        c_.charts.back().colours.at(static_cast<std::size_t>(index)) = QColor(colour.r, colour.g, colour.b);
        return 1;
    }
    int AddChart(int, int) override { return 1; }
    int ClosePdf(int) override { return 1; }
    void DiscardPdf(int) override {}

private:
    Content& c_;
};

// The same page, fonts and layout as the program's report, with nothing
// in between: each text measured once and drawn in its box.
bool writeBare(const Content& c, const QString& fileName, bool safeReplace) {
    QFile plain(fileName);
    QSaveFile replacing(fileName);
    // Both objects name the same file, but only the chosen one is opened. QSaveFile writes to a
    // temporary file and takes over the name on commit().
    QFileDevice& file = safeReplace ? static_cast<QFileDevice&>(replacing) : plain;
    if (!file.open(QIODevice::WriteOnly)) return false;
    QPdfWriter writer(&file);
    // Resolution and layout are set before the painter starts, so they hold from the first page.
    // One unit is 1/300 inch: the 170 mm between the margins of an A4 page are about 2008 units.
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("OVIX"));
    writer.setTitle(QStringLiteral("OVIX report"));
    QPainter p(&writer);
    auto mm = [](double v) { return v * 300 / 25.4; };
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setStyleHint(QFont::SansSerif);
    body.setPointSizeF(10);
    body.setStyleStrategy(QFont::PreferNoShaping);
    QFont title = body;
    title.setPointSizeF(12);
    title.setBold(true);
    const double w = writer.width(), pageH = writer.height(), pad = mm(1.5), gap = mm(6);
    // The top of whatever is drawn next, shared by the lambdas below. Only reserve() resets it;
    // draw() reads it and leaves moving on to the caller.
    double y = 0;
    // Begins a new page when the next piece does not fit. The test for y > 0 stops a piece taller
    // than a page from leaving an empty page before it.
    auto reserve = [&](double needed) {
        if (y > 0 && y + needed > pageH) {
            writer.newPage();
            y = 0;
        }
    };
    // The height of 1e7 stands for no limit, so only the width makes the text wrap.
    auto measure = [&](const QFont& f, double width, const QString& s) {
        p.setFont(f);
        return p.boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, s).height();
    };
    auto draw = [&](const QFont& f, double x, double width, double h, const QString& s) {
        p.setFont(f);
        p.drawText(QRectF(x, y, width, h), Qt::TextWordWrap, s);
    };
    std::size_t t = 0, ch = 0;
    for (bool isChart : c.order) {
        if (!isChart) {
            const Content::Table& table = c.tables[t++];
            const double labelW = w * 0.45, valueW = w - labelW;
            std::vector<std::pair<double, double>> hs;
            // All rows are measured before anything is drawn, because the title needs the first
            // row's height to decide on a page break.
            for (const auto& [l, v] : table.rows)
                hs.emplace_back(measure(body, labelW - 2 * pad, l), measure(body, valueW - 2 * pad, v));
            const double titleH = measure(title, w, table.title);
            // Title and first row are reserved together, so a title is not left alone at the foot
            // of a page.
            reserve(titleH + pad + (hs.empty() ? 0 : std::max(hs[0].first, hs[0].second) + 2 * pad));
            draw(title, 0, w, titleH, table.title);
            y += titleH + pad;
            p.setPen(QPen(Qt::black, mm(0.2)));
            for (std::size_t i = 0; i < hs.size(); ++i) {
                const double h = std::max(hs[i].first, hs[i].second) + 2 * pad;
                // A table can break between rows but not within one, and its title is not repeated
                // on the new page.
                reserve(h);
                p.drawRect(QRectF(0, y, labelW, h));
                p.drawRect(QRectF(labelW, y, valueW, h));
                // The row's top is remembered because y is moved down by the padding for the two
                // texts and then set from `top` to the row's lower edge.
                const double top = y;
                y += pad;
                draw(body, pad, labelW - 2 * pad, hs[i].first, table.rows[i].first);
                draw(body, labelW + pad, valueW - 2 * pad, hs[i].second, table.rows[i].second);
                y = top + h;
            }
            y += gap;
        } else {
            const Content::Chart& chart = c.charts[ch++];
            const double imageW = std::min(mm(70), w / 2);
            const double imageH = imageW * chart.image.height() / chart.image.width();
            const double labelsX = imageW + gap, side = mm(3);
            // One coloured label is enough to indent the text of all of them, by 3 mm for the
            // square and 1.5 mm of padding, so the texts stay aligned.
            const bool squares =
                std::any_of(chart.colours.begin(), chart.colours.end(), [](const auto& k) { return k.has_value(); });
            const double textX = labelsX + (squares ? side + pad : 0), textW = w - textX;
            std::vector<double> hs;
            double labelsH = 0;
            for (const QString& l : chart.labels) {
                hs.push_back(std::max(measure(body, textW, l), squares ? side : 0.0));
                labelsH += hs.back() + pad;
            }
            const double titleH = measure(title, w, chart.title);
            // A chart is kept whole: picture and labels stand side by side, so the taller of the
            // two decides the space needed.
            reserve(titleH + pad + std::max(imageH, labelsH));
            draw(title, 0, w, titleH, chart.title);
            y += titleH + pad;
            const double top = y;
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, top, imageW, imageH), chart.image);
            const double lineH = QFontMetricsF(body, &writer).height();
            for (std::size_t i = 0; i < hs.size(); ++i) {
                if (chart.colours[i]) {
                    p.save();
                    p.setPen(QPen(Qt::black, mm(0.2)));
                    p.setBrush(*chart.colours[i]);
                    // Centres the square on the label's first line. When the line is lower than
                    // the square, the offset is held at 0 so the square does not rise above the
                    // label.
                    p.drawRect(QRectF(labelsX, y + std::max(0.0, (lineH - side) / 2), side, side));
                    p.restore();
                }
                draw(body, textX, textW, hs[i], chart.labels[i]);
                y += hs[i] + pad;
            }
            // The loop has moved y past the labels, so the end is worked out again from the top,
            // in case the picture reaches lower.
            y = top + std::max(imageH, labelsH) + gap;
        }
    }
    // The painter must end first, since that completes the PDF; only then may the temporary file
    // replace the old one. If end() fails, commit() is not reached and the old file stays.
    return p.end() && (!safeReplace || replacing.commit());
}

BenchShell* g_shell = nullptr;
Content g_content;

// Wall and CPU milliseconds of each run, by what ran.
struct Figures {
    std::vector<double> wall, cpu;
};
std::map<std::string, Figures> g_figures;

// Counts the calling thread only: time spent waiting for the disk, or used by other threads, shows
// up in the wall time alone.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs `write` once per iteration, timed; false from it stops with `failure`.
template <class Write>
void timed(benchmark::State& state, const char* name, const char* failure, Write write) {
    // Benchmarks registered several times under one name add to the same entry, which is how the
    // rounds come together in one median. References into a std::map stay valid when other names
    // are added.
    Figures& f = g_figures[name];
    for (auto _ : state) {
        const double cpu = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = write();
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!ok) {
            // The failed run is left out of the figures, and the return ends the loop, as the
            // benchmark library requires after an error.
            state.SkipWithError(failure);
            return;
        }
        f.wall.push_back(wall);
        f.cpu.push_back(threadCpuMs() - cpu);
        // The library wants seconds, while the figures are kept in milliseconds.
        state.SetIterationTime(wall / 1000);
    }
}

// Null when another screen than the main page is current. main() checks this once before the runs,
// and reportButton() relies on it.
ResultsFrame* results() {
    auto* page = dynamic_cast<FrmMainPage*>(g_shell->mainWindow()->currentScreen());
    return page ? page->resultsFrame() : nullptr;
}

QPushButton* reportButton() { return results()->findChild<QPushButton*>(QStringLiteral("cmdReport")); }

std::string reportFile(const char* name) { return g_shell->programFolder() + "/" + name; }

// "Report" as the user clicks it, the save dialog answered with the file.
bool reportByItsRoad(PdfLayer* layer, const char* file) {
    results()->setPdfLayer(layer);
    g_shell->prompter().savePath = reportFile(file);
    // Messages are cleared before the click because success is judged by their absence: any
    // message during the report counts as a failure.
    g_shell->prompter().messages.clear();
    reportButton()->click();
    // The layer is taken back at once, since a CapturingLayer lives only as long as its caller's
    // scope.
    results()->setPdfLayer(nullptr);
    return g_shell->prompter().messages.empty();
}

void ovixReport(benchmark::State& state) {
    timed(state, "OVIX report", "the report was not written", [] { return reportByItsRoad(nullptr, "ovix.pdf"); });
}

// The report's own work without the PDF: the same road into a layer that
// only keeps what it is handed.
void contentOnly(benchmark::State& state) {
    timed(state, "its content alone", "the report failed", [] {
        // A fresh Content for each run keeps the runs alike and leaves g_content, which the bare
        // writer draws from, untouched.
        Content content;
        CapturingLayer capture(content);
        return reportByItsRoad(&capture, "captured.pdf");
    });
}

void bareReport(benchmark::State& state) {
    const QString file = QString::fromStdString(reportFile("bare.pdf"));
    timed(state, "bare QPdfWriter", "the bare report could not be written",
          [&] { return writeBare(g_content, file, false); });
}

void bareSafeReport(benchmark::State& state) {
    const QString file = QString::fromStdString(reportFile("bare_safe.pdf"));
    timed(state, "bare, through QSaveFile", "the bare report could not be written",
          [&] { return writeBare(g_content, file, true); });
}

// Takes a copy, so sorting leaves the recorded order alone. For 4, 1, 3, 2 the result is (2 + 3) /
// 2 = 2.5; no runs at all give -1.
double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // --keep_report=FILE: a copy of the last report written by the program,
    // to look at or to compare byte for byte.
    std::string keep;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--keep_report=")) {
            keep = std::string(argv[i]).substr(std::string_view("--keep_report=").size());
            // Closes the gap left by the option, so that neither startApplication() nor the
            // benchmark library sees it. Only the first such option is taken.
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    // Has to come before the shell is built, because Qt widgets need an existing application
    // object.
    ovix::bench::startApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchShell shell;
    g_shell = &shell;
    if (shell.readSampleCase() < 0 || !shell.mainWindow()) {
        std::fprintf(stderr, "the sample case could not be read\n");
        return 1;
    }
    auto* estimate = shell.mainWindow()->currentScreen()->findChild<QPushButton*>(QStringLiteral("CmdQuickEst"));
    // A missing button is not reported here; the check for visible results below catches it.
    if (estimate) estimate->click();
    BenchShell::settle();
    if (!results() || !results()->resultsVisible()) {
        std::fprintf(stderr, "the sample case gave no results\n");
        return 1;
    }
    // The content of the report, once, for the bare writer.
    CapturingLayer capture(g_content);
    // Run before any timing, since the bare benchmarks and the table's heading both use what this
    // fills in.
    if (!reportByItsRoad(&capture, "captured.pdf") || g_content.charts.empty()) {
        std::fprintf(stderr, "the report held no chart\n");
        return 1;
    }

    // Alternately, a few runs at a time, so a drift of the machine's speed
    // touches each alike.
    constexpr int kRounds = 6;
    constexpr int kRunsPerRound = 5;
    // Six rounds of five runs give 30 runs for each name. The library runs them in the order of
    // registration, so the four kinds take turns.
    for (int round = 0; round < kRounds; ++round) {
        for (auto [name, fn] : {std::pair{"Report/OVIX", &ovixReport}, std::pair{"Report/bare_QPdfWriter", &bareReport},
                                std::pair{"Report/bare_through_QSaveFile", &bareSafeReport},
                                std::pair{"Report/content_alone", &contentOnly}})
            benchmark::RegisterBenchmark(name, fn)
                ->UseManualTime()
                ->Iterations(kRunsPerRound)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const Figures& ovix = g_figures["OVIX report"];
    const Figures& bare = g_figures["bare QPdfWriter"];
    std::printf("\nReport of the four-facility sample case (%zu tables, %zu charts), medians of %d runs, ms\n",
                g_content.tables.size(), g_content.charts.size(), kRounds * kRunsPerRound);
    std::printf("  %-26s %9s %9s %12s %12s\n", "", "wall", "cpu", "wall / bare", "cpu / bare");
    for (const char* name : {"OVIX report", "bare QPdfWriter", "bare, through QSaveFile", "its content alone"}) {
        // These names must be the ones passed to timed(); an unknown name would create an empty
        // entry, whose medians are -1.
        const Figures& f = g_figures[name];
        std::printf("  %-26s %9.2f %9.2f %12.2f %12.2f\n", name, median(f.wall), median(f.cpu),
                    median(f.wall) / median(bare.wall), median(f.cpu) / median(bare.cpu));
    }
    std::printf("  (OVIX replaces the file as QSaveFile does: a temporary file, synced, renamed over the old one;\n"
                "   its content alone: the same road into a layer that keeps what it is handed, no PDF)\n");
    (void)ovix;
    if (!keep.empty()) {
        // Each run overwrites ovix.pdf, so this is the last one. With an error code given, a
        // failed copy is printed and does not throw, and the exit code stays 0.
        std::error_code error;
        std::filesystem::copy_file(reportFile("ovix.pdf"), keep, std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (error) std::fprintf(stderr, "no copy of the report: %s\n", error.message().c_str());
    }
    // The shell is a local of main(), so the global pointer is cleared before it is destroyed.
    g_shell = nullptr;
    return 0;
}
