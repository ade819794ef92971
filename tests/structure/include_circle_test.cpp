// Inside every source folder (history, surface, shell, analyses, archive, player, app and
// each sub-folder of qt/) the modules (a .h with its .cpp) include one another without a
// circle: no module reaches itself through the includes of its files. A circle is named by
// the includes that close it, file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of the program's sources; each folder under them is checked on its own.
const std::vector<std::string> sourceRoots{"history", "surface", "shell", "analyses",
                                           "archive", "player",  "app",   "qt"};

// The modules of one folder: module -> the modules of the same folder its files include,
// each with the first include that does, as "file:line".
using ModuleGraph = std::map<std::string, std::map<std::string, std::string>>;

ModuleGraph moduleIncludes(const fs::path& root, const std::string& folder) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)/([^"/.]+)\.h")");
    ModuleGraph graph;
    for (const auto& entry : fs::directory_iterator(root / folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        const std::string module = entry.path().stem().string();
        auto& targets = graph[module];
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (std::regex_search(text, m, includeLine) && m[1].str() == folder &&
                m[2].str() != module) {
                targets.emplace(m[2].str(), folder + "/" + entry.path().filename().string() + ":" +
                                                std::to_string(number));
            }
        }
    }
    return graph;
}

// The modules `from` reaches through its includes, itself only when a circle leads back.
std::set<std::string> reachedFrom(const ModuleGraph& graph, const std::string& from) {
    std::set<std::string> reached;
    std::vector<std::string> open{from};
    while (!open.empty()) {
        const std::string module = open.back();
        open.pop_back();
        const auto it = graph.find(module);
        if (it == graph.end()) {
            continue;
        }
        for (const auto& [target, where] : it->second) {
            if (reached.insert(target).second) {
                open.push_back(target);
            }
        }
    }
    return reached;
}

// The circles of `graph`: each a set of modules that reach one another.
std::vector<std::set<std::string>> circlesOf(const ModuleGraph& graph) {
    std::map<std::string, std::set<std::string>> reached;
    for (const auto& [module, targets] : graph) {
        reached[module] = reachedFrom(graph, module);
    }
    std::vector<std::set<std::string>> circles;
    std::set<std::string> placed;
    for (const auto& [module, from] : reached) {
        if (!from.contains(module) || placed.contains(module)) {
            continue;
        }
        std::set<std::string> circle;
        for (const std::string& other : from) {
            if (reached[other].contains(module)) {
                circle.insert(other);
            }
        }
        placed.insert(circle.begin(), circle.end());
        circles.push_back(circle);
    }
    return circles;
}

// Every folder under the source roots, the roots included ("qt/window", ...).
std::vector<std::string> sourceFolders(const fs::path& root) {
    std::vector<std::string> folders;
    for (const std::string& top : sourceRoots) {
        folders.push_back(top);
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.is_directory()) {
                folders.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    return folders;
}

TEST(IncludeCircles, NoFolderHasModulesThatIncludeOneAnotherInACircle) {
    const fs::path root = DUZOR_SOURCE_DIR;
    const auto folders = sourceFolders(root);
    for (const char* expected : {"history", "app", "qt/locks", "qt/window", "qt/startup"}) {
        ASSERT_NE(std::find(folders.begin(), folders.end(), expected), folders.end())
            << expected << " not found under " << root;
    }
    for (const std::string& folder : folders) {
        const ModuleGraph graph = moduleIncludes(root, folder);
        for (const std::set<std::string>& circle : circlesOf(graph)) {
            std::string includes;
            for (const std::string& module : circle) {
                for (const auto& [target, where] : graph.at(module)) {
                    if (circle.contains(target)) {
                        includes += "\n  " + where + " includes " + folder + "/" + target + ".h";
                    }
                }
            }
            ADD_FAILURE() << "include circle in " << folder << "/:" << includes;
        }
    }
}

}  // namespace
