// The source folders form layers that include one way only, from the ground up:
// history, surface, shell, the screens (analyses, archive) and the ticket register (player),
// app, qt, main.cpp; inside qt/ its sub-folders do too: locks, instance (the private
// folder), files, window, tickets, startup, command_line (the options that run without a
// window, above all they call). This test reads every #include of the sources and names
// the file and line of any that points upward or sideways between qt/'s sub-folders, or
// of a Qt header outside the Qt backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The layer of each source folder; folders of one layer may include each other.
const std::map<std::string, int> layerOfFolder{
    {"history", 0}, {"surface", 1}, {"shell", 2}, {"analyses", 3},
    {"archive", 3}, {"player", 3},  {"app", 4},   {"qt", 5},
};
constexpr int mainLayer = 6;
constexpr int qtLayer = 5;

// The layers inside qt/: a sub-folder includes only its own files and those of the
// sub-folders below it (two of one layer, none of each other).
const std::map<std::string, int> layerOfQtFolder{
    {"locks", 0},   {"instance", 1}, {"files", 2},        {"window", 3},
    {"tickets", 4}, {"startup", 5},  {"command_line", 6},
};

// The sub-folder of qt/ that `relative` lies in ("files" for qt/files/x.h); empty for a
// path outside qt/, "?" for a file of qt/ in none of them.
std::string qtFolderOf(const std::string& relative) {
    if (relative.rfind("qt/", 0) != 0) {
        return {};
    }
    const auto slash = relative.find('/', 3);
    const std::string folder =
        slash == std::string::npos ? std::string() : relative.substr(3, slash - 3);
    return layerOfQtFolder.contains(folder) ? folder : "?";
}

std::optional<int> layerOfPath(const std::string& relative) {
    if (relative == "main.cpp") {
        return mainLayer;
    }
    const auto slash = relative.find('/');
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    const auto it = layerOfFolder.find(relative.substr(0, slash));
    return it == layerOfFolder.end() ? std::nullopt : std::optional<int>(it->second);
}

struct Include {
    std::string file;
    int line = 0;
    std::string target;
    bool angled = false;
};

std::vector<Include> includesOfSources(const fs::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || !layerOfPath(relative)) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch m;
            if (std::regex_search(text, m, includeLine)) {
                found.push_back({relative, number, m[2].str(), m[1].str() == "<"});
            }
        }
    }
    return found;
}

std::string where(const Include& include) {
    std::ostringstream out;
    out << include.file << ":" << include.line << ": #include " << include.target;
    return out.str();
}

TEST(IncludeDirection, NoSourceIncludesAFolderAboveItsOwn) {
    const auto includes = includesOfSources(DUZOR_SOURCE_DIR);
    ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << DUZOR_SOURCE_DIR;
    for (const Include& include : includes) {
        if (include.angled) {
            continue;
        }
        const auto from = layerOfPath(include.file);
        const auto to = layerOfPath(include.target);
        ASSERT_TRUE(to.has_value()) << where(include) << " names no source folder";
        EXPECT_LE(*to, *from) << where(include) << " points upward";
    }
}

TEST(IncludeDirection, QtSubFoldersIncludeOnlyTheOnesBelow) {
    for (const Include& include : includesOfSources(DUZOR_SOURCE_DIR)) {
        if (include.angled || qtFolderOf(include.file).empty()) {
            continue;
        }
        const std::string from = qtFolderOf(include.file);
        const std::string to = qtFolderOf(include.target);
        ASSERT_NE(from, "?") << include.file << " lies in no sub-folder of qt/";
        if (to.empty() || to == from) {
            continue;
        }
        ASSERT_NE(to, "?") << where(include) << " names no sub-folder of qt/";
        EXPECT_LT(layerOfQtFolder.at(to), layerOfQtFolder.at(from))
            << where(include) << " points upward or sideways inside qt/";
    }
}

// The ticket register stands beside the screens but builds on the draw history alone.
TEST(IncludeDirection, TheTicketRegisterUsesTheHistoryOnly) {
    for (const Include& include : includesOfSources(DUZOR_SOURCE_DIR)) {
        if (!include.angled && include.file.starts_with("player/")) {
            EXPECT_TRUE(include.target.starts_with("player/") ||
                        include.target.starts_with("history/"))
                << where(include) << ": player/ includes only history/ and itself";
        }
    }
}

TEST(IncludeDirection, QtHeadersOnlyInTheQtBackendAndMain) {
    static const std::regex qtHeader(R"(^Q[A-Za-z]+$|^Qt[A-Za-z]+/)");
    for (const Include& include : includesOfSources(DUZOR_SOURCE_DIR)) {
        if (include.angled && std::regex_search(include.target, qtHeader)) {
            EXPECT_GE(*layerOfPath(include.file), qtLayer)
                << where(include) << ": the core uses the standard library only";
        }
    }
}

}  // namespace
