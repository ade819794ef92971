// The paint the user waits for. Every screen state opened as the program opens it and
// painted in full through QtSurface into its window's canvas, against its floor (the same
// operations recorded once and replayed at their least, paint_floor.h) on the same canvas,
// after checking that both give the same pixels; every private redraw through the path a
// click or a button takes; both on the built-in history and on a synthetic one of 9,000
// draws written as a history file and read back through the program's reader, the two
// histories' cases of a screen in alternate rounds, so that their ratio (the median of
// the rounds' ratios) measures the history and not the machine's drift; then the canvas
// blit into a shown window's backing store over many canvas allocations; then the end of
// the program with a save on a slow disk and the question of a dropped file of every
// draw (wait_bench.h).
// Prints one machine-readable line per case, then how the figures stand against their
// goals. Runs on the offscreen platform. --smoke: one round of each case and the pixel
// checks, printing nothing timed, only whether every check passed. --state N: that screen
// state's paint alone (for a profiler).
#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analyses/patterns.h"
#include "app/analyzer_app.h"
#include "app/screen_table.h"
#include "archive/draw_entry.h"
#include "bench/paint_floor.h"
#include "bench/random_draw.h"
#include "bench/wait_bench.h"
#include "history/history_file.h"
#include "qt/files/qt_history_store.h"
#include "qt/startup/size_hint_warnings.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"
#include "shell/command_ids.h"
#include "surface/recording_surface.h"

namespace duzor {
namespace {

using Clock = std::chrono::steady_clock;

bool smoke = false;
int onlyState = -1;  // --state N: that screen state alone, without the redraws and blit
int failures = 0;

// The goals of the paint on this machine class.
constexpr double ratioGoal = 1.25;
constexpr double paintGoalUs = 2000;
constexpr double redrawGoalUs = 500;
constexpr double longHistoryGoal = 1.1;
constexpr double blitGoal = 2.0;
constexpr int slowSyncMs = 300;
constexpr double endBlockGoalMs = 50;
constexpr double questionGoalMs = 16;

void fail(const std::string& what) {
    std::printf("FAIL %s\n", what.c_str());
    ++failures;
}

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double timeOnce(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return microseconds(Clock::now() - start);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Rounds enough for about a quarter of a second per case, within bounds.
int roundsFor(double usPerRound) {
    return std::clamp(static_cast<int>(250000 / std::max(usPerRound, 1.0)), 41, 3001);
}

// The times of `cases` run in interleaved rounds, one list a case, round by round, so
// that a slower stretch of the machine falls on all of them alike.
std::vector<std::vector<double>> interleavedSamples(
    const std::vector<std::function<void()>>& cases) {
    std::vector<std::vector<double>> samples(cases.size());
    if (smoke) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
            cases[c]();
            samples[c].push_back(1.0);
        }
        return samples;
    }
    double warm = 0;
    for (int i = 0; i < 5; ++i) {
        for (const auto& run : cases) {
            warm += timeOnce(run) / 5;
        }
    }
    const int rounds = roundsFor(warm);
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
            samples[c].push_back(timeOnce(cases[c]));
        }
    }
    return samples;
}

std::vector<double> mediansOf(const std::vector<std::vector<double>>& samples) {
    std::vector<double> result;
    for (const auto& s : samples) {
        result.push_back(median(s));
    }
    return result;
}

std::vector<double> interleavedMedians(const std::vector<std::function<void()>>& cases) {
    return mediansOf(interleavedSamples(cases));
}

// The median over the rounds of one case's time against another's in the same round.
double medianRatio(const std::vector<double>& over, const std::vector<double>& under) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < over.size() && r < under.size(); ++r) {
        ratios.push_back(over[r] / under[r]);
    }
    return median(ratios);
}

// One screen state opened as the program opens it, with every pending repaint served.
class OpenScreen {
  public:
    OpenScreen(const DrawHistory& history, ScreenState state)
        : windows_(nullptr, HostVisibility::offScreen), app_(windows_, history) {
        windows_.setEvents(&app_);
        app_.start();
        // The same random set on every run and history, so that the Random Numbers
        // Generator draws the same digits.
        app_.shared().randomNumbers = {1, 9, 17, 25, 28, 33};
        for (const int command : launchPath(state)) {
            app_.command(app_.topWindow(), command);
        }
        serveRepaints();
    }
    void serveRepaints() {
        for (AnalyzerWindow* window : app_.openWindows()) {
            windows_.hostOf(*window)->flushPendingPaint();
        }
    }
    AnalyzerApp& app() { return app_; }
    AnalyzerWindow& window() { return app_.topWindow(); }
    QtWindowHost& host() { return *windows_.hostOf(app_.topWindow()); }
    // The floor is replayed on the host's own canvas: nothing else holds that image, so
    // painting on it changes it in place, as the host's own paint does.
    QImage& canvas() { return const_cast<QImage&>(host().canvasImage()); }

  private:
    QtWindowSystem windows_;
    AnalyzerApp app_;
};

std::string differenceOf(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return "the canvases differ in size";
    }
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (count++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
    }
    if (count == 0) {
        return {};
    }
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(first.x()) +
           ", " + std::to_string(first.y()) + ")";
}

struct PaintFigure {
    int state = 0;
    double realUs = 0;
    double floorUs = 0;
    double layoutUs = 0;  // the paint's own computation, on a surface that draws nothing
};

// A surface that draws nothing: a paint on it costs its statistics and layout alone.
class NullSurface final : public DrawingSurface {
  public:
    void drawLine(Point, Point, Pen) override {}
    void drawBox(Point, Point, int, Rgb) override {}
    void fillBox(Point, Point, int, Rgb) override {}
    void putText(Point, std::string_view, Rgb) override {}
    void copyBitmap(Point, Bitmap) override {}
    void moveTo(Point) override {}
    void lineTo(Point, Pen) override {}
};

struct RedrawFigure {
    int command = 0;
    double us = 0;
};

struct HistoryFigures {
    int draws = 0;
    std::vector<PaintFigure> paints;
    std::vector<RedrawFigure> redraws;
};

// The growth of each screen state's paint from the base history to the longer one.
struct GrowthFigure {
    int state = 0;
    double ratio = 0;
};

// One screen state on one history, ready to be painted for real, at its floor and on a
// surface that draws nothing; the pixels of the real paint and the floor checked alike.
class PaintCase {
  public:
    PaintCase(const DrawHistory& history, ScreenState state)
        : screen_(history, state), draws_(history.drawCount()) {
        RecordingSurface recording;
        screen_.app().paint(screen_.window(), recording);
        floor_.emplace(recording.ops(), screen_.canvas());
        paintReal();
        const QImage real = screen_.canvas().copy();
        paintFloor();
        const std::string difference = differenceOf(real, screen_.canvas());
        if (!difference.empty()) {
            fail("paint state=" + std::to_string(stateNumber(state)) + " history=" +
                 std::to_string(draws_) + ": the floor and the real paint differ: " + difference);
        }
    }
    void paintReal() { screen_.host().paintWhole(); }
    // The same start as the host's full paint: a painter on the canvas, erased light grey.
    void paintFloor() {
        QPainter painter(&screen_.canvas());
        painter.fillRect(QRect(0, 0, clientWidth, clientHeight), QColor(0xC0, 0xC0, 0xC0));
        floor_->replay(painter);
    }
    void paintLayout() { screen_.app().paint(screen_.window(), nothing_); }

  private:
    OpenScreen screen_;
    int draws_;
    std::optional<PaintFloor> floor_;
    NullSurface nothing_;
};

struct PaintPair {
    PaintFigure base;
    PaintFigure longer;
    double growth = 0;  // the longer history's real paint against the base's, by rounds
};

// A screen state's cases on both histories, all in the same interleaved rounds.
PaintPair measurePaints(const DrawHistory& base, const DrawHistory& longer, ScreenState state) {
    PaintCase a(base, state);
    PaintCase b(longer, state);
    const auto samples = interleavedSamples({
        [&a] { a.paintReal(); },
        [&a] { a.paintFloor(); },
        [&a] { a.paintLayout(); },
        [&b] { b.paintReal(); },
        [&b] { b.paintFloor(); },
        [&b] { b.paintLayout(); },
    });
    const std::vector<double> m = mediansOf(samples);
    const int number = stateNumber(state);
    return {{number, m[0], m[1], m[2]},
            {number, m[3], m[4], m[5]},
            medianRatio(samples[3], samples[0])};
}

// The private redraws, each run as the user starts it, in the screen it belongs to; on
// both histories in the same rounds.
std::pair<RedrawFigure, RedrawFigure> measureRedraws(const DrawHistory& base,
                                                     const DrawHistory& longer, int command) {
    struct Path {
        ScreenState state;
        std::function<void(OpenScreen&, int)> start;  // the round's number
    };
    const Path path = [command]() -> Path {
        switch (command) {
            case cmdRefreshDatePanel:
                // "Draw Back" and "Draw Ahead" by turns.
                return {ScreenState::frequencyChartDate, [](OpenScreen& s, int round) {
                            s.app().command(s.window(),
                                            round % 2 == 0 ? cmdDrawBack : cmdDrawAhead);
                        }};
            case cmdDrawPatternMap:
                // A click on the band of a number, a different one each round.
                return {ScreenState::patterns, [](OpenScreen& s, int round) {
                            s.app().leftButtonDown(
                                s.window(),
                                {patternColumnX(1), patternBandTop(round % 33 + 1) + 5});
                        }};
            case cmdDrawSkippingTable:
                // "Number UP".
                return {ScreenState::skippingHabit,
                        [](OpenScreen& s, int) { s.app().command(s.window(), cmdNumberUp); }};
            default: {
                // A click on 17 of the entry grid: selected, then deselected.
                return {ScreenState::drawEntry, [](OpenScreen& s, int) {
                            const EntryMark mark = entryMarkOf(17);
                            s.app().leftButtonDown(s.window(), {(mark.from.x + mark.to.x) / 2,
                                                                (mark.from.y + mark.to.y) / 2});
                        }};
            }
        }
    }();
    OpenScreen a(base, path.state);
    OpenScreen b(longer, path.state);
    int roundA = 0;
    int roundB = 0;
    const std::vector<double> medians =
        interleavedMedians({[&] { path.start(a, roundA++); }, [&] { path.start(b, roundB++); }});
    return {{command, medians[0]}, {command, medians[1]}};
}

void printPaint(const PaintFigure& paint, int draws) {
    std::printf("paint state=%d history=%d real_us=%.1f floor_us=%.1f ratio=%.2f\n", paint.state,
                draws, paint.realUs, paint.floorUs, paint.realUs / paint.floorUs);
}

// Every screen state and every redraw on both histories; the growth of each paint.
void measureHistories(const DrawHistory& base, const DrawHistory& longer, HistoryFigures& a,
                      HistoryFigures& b, std::vector<GrowthFigure>& growth) {
    a.draws = base.drawCount();
    b.draws = longer.drawCount();
    for (const ScreenDefinition& row : screenTable()) {
        const int state = stateNumber(row.identity.state);
        if (onlyState >= 0 && state != onlyState) {
            continue;
        }
        const PaintPair pair = measurePaints(base, longer, static_cast<ScreenState>(state));
        a.paints.push_back(pair.base);
        b.paints.push_back(pair.longer);
        growth.push_back({state, pair.growth});
        if (!smoke) {
            printPaint(pair.base, a.draws);
            printPaint(pair.longer, b.draws);
            std::printf("growth state=%d history=%d/%d ratio=%.2f\n", state, b.draws, a.draws,
                        pair.growth);
            std::fflush(stdout);
        }
    }
    for (const int command :
         {cmdRefreshDatePanel, cmdDrawPatternMap, cmdDrawSkippingTable, cmdToggleEntryNumber}) {
        if (onlyState >= 0) {
            break;
        }
        const auto [ra, rb] = measureRedraws(base, longer, command);
        a.redraws.push_back(ra);
        b.redraws.push_back(rb);
        if (!smoke) {
            std::printf("redraw id=%d history=%d us=%.1f\n", ra.command, a.draws, ra.us);
            std::printf("redraw id=%d history=%d us=%.1f\n", rb.command, b.draws, rb.us);
            std::fflush(stdout);
        }
    }
}

// A valid history of `draws` draws (seeded, so every run gets the same), written as a
// history file and read back as the program reads its data file.
std::optional<DrawHistory> syntheticHistory(int draws, const QTemporaryDir& folder) {
    std::mt19937 generator(20240613);
    std::vector<Draw> archive;
    for (int i = 0; i < draws; ++i) {
        archive.push_back(randomDraw(generator));
    }
    const QString path = QDir(folder.path()).filePath(QStringLiteral("draws.csv"));
    if (const auto written =
            replaceFileAtomically(path, historyToCsv(loadDrawHistory(recordsOfArchive(archive))));
        !written) {
        fail("cannot write the synthetic history: " + written.error().toStdString());
        return std::nullopt;
    }
    Expected<StartupHistory, QString> read = readStartupHistory(path);
    if (!read || !read->fromFile || read->history.drawCount() != draws) {
        fail("the synthetic history does not read back: " +
             (read ? std::string() : read.error().toStdString()));
        return std::nullopt;
    }
    return std::move(read->history);
}

struct BlitFigures {
    double minUs = 0;
    double maxUs = 0;
    int allocations = 0;
};

// The blit of paintEvent, into the backing store of a shown window, each round with a
// canvas and a window allocated anew among allocations of other sizes, as a running
// program's heap places them.
BlitFigures measureBlit() {
    constexpr int allocations = 64;
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> otherSize(1, 4096);
    std::vector<std::unique_ptr<char[]>> others;
    std::vector<double> medians;
    for (int a = 0; a < allocations; ++a) {
        for (int i = 0; i < 8; ++i) {
            others.push_back(
                std::make_unique<char[]>(static_cast<std::size_t>(otherSize(generator) * 16)));
        }
        const QImage canvas = allocateCanvas(1.0);
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.setFixedSize(clientWidth, clientHeight + 20);  // a menu bar above the canvas
        window.show();
        window.repaint();
        QBackingStore* store = window.backingStore();
        auto* target = store != nullptr ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        if (target == nullptr) {
            fail("the window has no image to blit into");
            return {};
        }
        const std::vector<double> round = interleavedMedians({[&] {
            QPainter painter(target);
            painter.drawImage(QPoint(0, 20), canvas);
        }});
        medians.push_back(round[0]);
    }
    const auto [low, high] = std::minmax_element(medians.begin(), medians.end());
    return {*low, *high, allocations};
}

// One line per goal: met, or MISSED with a "miss" line per case that misses it, which
// says how much of the paint is its own computation (layout_us: statistics and layout,
// timed on a surface that draws nothing) rather than drawing.
std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

struct WaitFigures {
    EndFigure end;
    CopyFigures copies;
    double toQuestionMs = 0;  // the median of the runs
};

// The end with a save whose sync takes slowSyncMs, and the drop of a file of every draw
// the calendar holds on the built-in history (the median of a few drops).
WaitFigures measureWaits(const DrawHistory& builtIn, const QTemporaryDir& folder) {
    WaitFigures figures;
    figures.end = measureEnd(builtIn, folder.path(), slowSyncMs);
    if (!figures.end.ended) {
        fail("end: the program did not end with its save written");
    }
    figures.copies = measureCopies(builtIn, folder.path(), slowSyncMs);
    if (!figures.copies.saveAs.written || !figures.copies.recovery.written) {
        fail("save as: the copy or the recovery file does not hold the history");
    }
    const QString dropped = writeEveryDrawFile(builtIn, folder.path());
    if (dropped.isEmpty()) {
        fail("drop: cannot write the file of every draw");
        return figures;
    }
    std::vector<double> drops;
    for (int i = 0; i < (smoke ? 1 : 7); ++i) {
        drops.push_back(measureDropToQuestion(builtIn, dropped));
        if (drops.back() < 0) {
            fail("drop: no import question showed, or it did not leave the history as it was");
            return figures;
        }
    }
    figures.toQuestionMs = median(drops);
    return figures;
}

void printGoals(const HistoryFigures& base, const HistoryFigures& longer,
                const std::vector<GrowthFigure>& growth, const BlitFigures& blit,
                const WaitFigures& waits) {
    std::vector<std::string> misses;
    auto paintCase = [](const PaintFigure& p, int draws) {
        char text[160];
        std::snprintf(text, sizeof text, "state=%d history=%d real_us=%.1f layout_us=%.1f", p.state,
                      draws, p.realUs, p.layoutUs);
        return std::string(text);
    };
    auto report = [&misses](const char* goal, double worst) {
        std::printf("goal %s worst=%.2f %s\n", goal, worst, misses.empty() ? "met" : "MISSED");
        for (const std::string& miss : misses) {
            std::printf("miss %s %s\n", goal, miss.c_str());
        }
        misses.clear();
    };

    double worst = 0;
    for (const HistoryFigures* h : {&base, &longer}) {
        for (const PaintFigure& p : h->paints) {
            const double ratio = p.realUs / p.floorUs;
            worst = std::max(worst, ratio);
            if (ratio > ratioGoal) {
                misses.push_back(paintCase(p, h->draws) + " ratio=" + fixed(ratio, 2));
            }
        }
    }
    report("ratio<=1.25", worst);

    worst = 0;
    for (const HistoryFigures* h : {&base, &longer}) {
        for (const PaintFigure& p : h->paints) {
            worst = std::max(worst, p.realUs);
            if (p.realUs > paintGoalUs) {
                misses.push_back(paintCase(p, h->draws));
            }
        }
    }
    report("paint_us<=2000", worst);

    worst = 0;
    for (const HistoryFigures* h : {&base, &longer}) {
        for (const RedrawFigure& r : h->redraws) {
            worst = std::max(worst, r.us);
            if (r.us > redrawGoalUs) {
                misses.push_back("id=" + std::to_string(r.command) +
                                 " history=" + std::to_string(h->draws));
            }
        }
    }
    report("redraw_us<=500", worst);

    worst = 0;
    for (std::size_t i = 0; i < growth.size(); ++i) {
        worst = std::max(worst, growth[i].ratio);
        if (growth[i].ratio > longHistoryGoal) {
            misses.push_back(paintCase(longer.paints[i], longer.draws) + " against " +
                             paintCase(base.paints[i], base.draws) +
                             " ratio=" + fixed(growth[i].ratio, 2));
        }
    }
    report("history=9000/history=231<=1.10", worst);

    if (blit.maxUs > blitGoal * blit.minUs) {
        misses.push_back("min_us=" + fixed(blit.minUs, 1) + " max_us=" + fixed(blit.maxUs, 1));
    }
    report("blit_max/min<=2.00", blit.maxUs / blit.minUs);

    if (waits.end.blockMs >= endBlockGoalMs) {
        misses.push_back("end_ms=" + fixed(waits.end.endMs, 1));
    }
    report("end_block_ms<50", waits.end.blockMs);
    for (const auto& [name, figure] : {std::pair{"save_as", waits.copies.saveAs},
                                       std::pair{"recovery", waits.copies.recovery}}) {
        if (figure.blockMs >= endBlockGoalMs) {
            misses.push_back(std::string("write_ms=") + fixed(figure.writeMs, 1));
        }
        report((std::string(name) + "_block_ms<50").c_str(), figure.blockMs);
    }
    if (waits.toQuestionMs > questionGoalMs) {
        misses.push_back("draws=" + std::to_string(maxDrawCount));
    }
    report("drop_to_question_ms<=16", waits.toQuestionMs);
}

int run() {
    const DrawHistory builtIn = loadInitialDrawHistory();
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        fail("cannot make a temporary folder");
        return 1;
    }
    const std::optional<DrawHistory> synthetic = syntheticHistory(9000, folder);
    if (!synthetic) {
        return 1;
    }
    HistoryFigures base;
    HistoryFigures longer;
    std::vector<GrowthFigure> growth;
    measureHistories(builtIn, *synthetic, base, longer, growth);
    if (onlyState >= 0) {
        return failures == 0 ? 0 : 1;
    }
    const BlitFigures blit = measureBlit();
    const WaitFigures waits = measureWaits(builtIn, folder);
    if (smoke) {
        std::printf("%s\n",
                    failures == 0 ? "paint bench smoke: passed" : "paint bench smoke: FAILED");
        return failures == 0 ? 0 : 1;
    }
    std::printf("blit min_us=%.1f max_us=%.1f allocations=%d\n", blit.minUs, blit.maxUs,
                blit.allocations);
    std::printf("end block_ms=%.1f end_ms=%.1f sync_ms=%d\n", waits.end.blockMs, waits.end.endMs,
                slowSyncMs);
    std::printf("save_as block_ms=%.1f write_ms=%.1f sync_ms=%d\n", waits.copies.saveAs.blockMs,
                waits.copies.saveAs.writeMs, slowSyncMs);
    std::printf("recovery block_ms=%.1f write_ms=%.1f sync_ms=%d\n", waits.copies.recovery.blockMs,
                waits.copies.recovery.writeMs, slowSyncMs);
    std::printf("drop to_question_ms=%.1f draws=%d\n", waits.toQuestionMs, maxDrawCount);
    printGoals(base, longer, growth, blit, waits);
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace duzor

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            duzor::smoke = true;
        } else if (std::strcmp(argv[i], "--state") == 0 && i + 1 < argc) {
            duzor::onlyState = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--smoke] [--state N]\n", argv[0]);
            return 2;
        }
    }
    const duzor::SizeHintWarningsDropped quiet;
    QApplication application(argc, argv);
    // As the program: plain bevelled grey buttons and menus.
    QApplication::setStyle(QStringLiteral("Windows"));
    return duzor::run();
}
