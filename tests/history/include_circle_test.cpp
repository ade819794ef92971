// The modules of history/ (a .h with its .cpp) include one another without a circle: for
// every module, the modules it reaches through its includes never lead back to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// history/ of the sources, found from this file's own place (tests/history/).
const fs::path historyFolder =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "history";

// Module (file name without extension) -> the history modules its files include.
std::map<std::string, std::set<std::string>> moduleIncludes() {
    static const std::regex includeLine(R"(^\s*#\s*include\s*"history/([^".]+)\.h")");
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& entry : fs::directory_iterator(historyFolder)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") {
            continue;
        }
        const std::string module = entry.path().stem().string();
        std::set<std::string>& targets = graph[module];
        std::ifstream in(entry.path());
        std::string text;
        while (std::getline(in, text)) {
            std::smatch m;
            if (std::regex_search(text, m, includeLine) && m[1].str() != module) {
                targets.insert(m[1].str());
            }
        }
    }
    return graph;
}

// The path from `from` back to `start`, when there is one.
bool leadsBack(const std::map<std::string, std::set<std::string>>& graph, const std::string& start,
               const std::string& from, std::set<std::string>& seen,
               std::vector<std::string>& path) {
    const auto it = graph.find(from);
    if (it == graph.end()) {
        return false;
    }
    for (const std::string& next : it->second) {
        path.push_back(next);
        if (next == start ||
            (seen.insert(next).second && leadsBack(graph, start, next, seen, path))) {
            return true;
        }
        path.pop_back();
    }
    return false;
}

TEST(HistoryModules, IncludeOneAnotherWithoutACircle) {
    const auto graph = moduleIncludes();
    ASSERT_TRUE(graph.contains("draw_history")) << "no sources under " << historyFolder;
    for (const auto& [module, targets] : graph) {
        std::set<std::string> seen;
        std::vector<std::string> path{module};
        if (leadsBack(graph, module, module, seen, path)) {
            std::string circle;
            for (const std::string& step : path) {
                circle += (circle.empty() ? "" : " -> ") + step;
            }
            ADD_FAILURE() << "include circle: " << circle;
        }
    }
}

}  // namespace
