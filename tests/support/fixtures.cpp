// Small fixtures for tests.
#include "fixtures.h"

namespace duzor {

// Turns a few numbers into draws and histories, and drives a started application through its top
// window, looked up afresh for each press or paint.
Draw drawOf(std::initializer_list<int> numbers) {
    Draw draw;
    std::size_t j = 0;
    for (const int n : numbers) {
        // Surplus numbers make at() throw; the cast wraps values above 255, so 256 is stored as 0.
        draw.numbers.at(j++) = static_cast<std::uint8_t>(n);
    }
    return draw;
}

DrawHistory historyOf(const std::vector<Draw>& archive) {
    return loadDrawHistory(recordsOfArchive(archive));
}

DrawHistory plainHistory(int count, const std::vector<std::pair<int, Draw>>& overrides) {
    std::vector<Draw> archive(static_cast<std::size_t>(count), drawOf({1, 2, 3, 4, 5, 6}));
    for (const auto& [index, draw] : overrides) {
        // A repeated index keeps its last draw; a negative one becomes huge and throws like any
        // index past the end.
        archive.at(static_cast<std::size_t>(index)) = draw;
    }
    return historyOf(archive);
}

TestApp::TestApp(DrawHistory history)
    : app(std::make_unique<AnalyzerApp>(windows, std::move(history))) {
    app->start();
}

void TestApp::press(int command) {
    app->command(app->topWindow(), command);
}

RecordingSurface TestApp::paintTop() {
    RecordingSurface surface;
    app->paint(app->topWindow(), surface);
    return surface;
}

}  // namespace duzor
