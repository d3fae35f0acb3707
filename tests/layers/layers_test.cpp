// Keeps the folders layered: an include points to its own folder or to a folder the
// table below lets it use, never up or sideways, and the folders never form a circle.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each source folder and the folders below it that it may include.
const std::map<std::string, std::set<std::string>>& AllowedIncludes()
{
    // Shared by the three page subfolders: the common page folder and what it may use.
    static const std::set<std::string> kPageBase = {"pages", "core", "platform", "resources/templates"};
    // Keys are folders relative to the source root; each value lists the other folders it may
    // include, since its own folder is always allowed.
    static const std::map<std::string, std::set<std::string>> kTable = {
        {"core", {}},
        {"platform", {}},
        {"platform/qt", {"platform"}},
        {"platform/headless", {"platform"}},
        {"platform/win32", {"platform"}},
        {"resources/templates", {"platform"}},
        {"pages", {"core", "platform", "resources/templates"}},
        {"pages/main", kPageBase},
        {"pages/camera", kPageBase},
        {"pages/wireless", kPageBase},
        {"app", {"pages/main", "pages/camera", "pages/wireless", "pages", "core", "platform", "platform/qt",
                 "platform/win32", "resources/templates"}},
        // The command-line companion: the core, the pages' text tables for names and values,
        // and the windowing layer's Qt-free text and locale helpers.
        {"cli", {"pages/camera", "pages/wireless", "pages", "core", "platform", "resources/templates"}},
        // Benchmarks stand over the whole program: the real windows and the navigation too.
        {"bench", {"app", "cli", "pages/main", "pages/camera", "pages/wireless", "pages", "core", "platform",
                   "platform/headless", "platform/qt", "resources/templates"}},
    };
    return kTable;
}

// Folders whose code must stay free of Qt.
const std::set<std::string> kQtFree = {"core", "platform", "platform/headless", "platform/win32", "resources/templates", "pages",
                                       "pages/main", "pages/camera", "pages/wireless", "cli"};

struct Include {
    std::string file;    // relative to the source root
    std::string target;  // the folder the include points into
    bool qt = false;     // a Qt header
};

struct Scan {
    // Every scanned folder gets an entry, even one whose files include nothing, so each must
    // appear in the layer table.
    std::map<std::string, std::vector<Include>> byFolder;
};

// "core/menu_file.h" gives "core"; a bare "x.h" gives an empty string.
std::string FolderOf(const fs::path& relative) { return relative.parent_path().generic_string(); }

Scan ScanSources(const fs::path& root)
{
    // Captures the quoted path, allowing spaces around # and include.
    static const std::regex kQuoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    // A header name starting with Q and then letters, followed by / or >, matches <QString> or
    // <QtCore/QObject> but not <string>.
    static const std::regex kAngled(R"(^\s*#\s*include\s*<(Q[A-Za-z]*)[/>])");
    Scan scan;
    // Only these top folders are scanned; one that does not exist is skipped.
    for (const auto& top : {"app", "core", "pages", "platform", "resources", "bench", "cli"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const fs::path relative = fs::relative(entry.path(), root);
            const std::string folder = FolderOf(relative);
            // Created before reading, so a folder with no includes still appears in the scan.
            std::vector<Include>& includes = scan.byFolder[folder];
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, kQuoted)) {
                    const fs::path included(match[1].str());
                    const std::string target =
                        included.has_parent_path() ? FolderOf(included) : folder;  // "x.h" is its own folder
                    includes.push_back({relative.generic_string(), target, false});
                } else if (std::regex_search(line, match, kAngled)) {
                    // Qt includes get no folder target; they are judged only against kQtFree.
                    includes.push_back({relative.generic_string(), "<Qt>", true});
                }
            }
        }
    }
    return scan;
}

// A folder missing from the table gives one problem and its includes are not judged; otherwise
// each Qt include in a Qt-free folder and each include into a folder neither its own nor allowed
// gives one.
std::vector<std::string> LayerViolations(const Scan& scan)
{
    std::vector<std::string> problems;
    const auto& table = AllowedIncludes();
    for (const auto& [folder, includes] : scan.byFolder) {
        const auto allowed = table.find(folder);
        if (allowed == table.end()) {
            problems.push_back(folder + " is not in the layer table; give it its place there");
            continue;
        }
        for (const Include& include : includes) {
            if (include.qt) {
                if (kQtFree.contains(folder)) problems.push_back(include.file + " includes Qt");
            } else if (include.target != folder && !allowed->second.contains(include.target)) {
                problems.push_back(include.file + " includes " + include.target + "/, which " + folder +
                                   "/ may not use");
            }
        }
    }
    return problems;
}

// A circle among the folders, as "a -> b -> a", or empty.
std::string FindCircle(const std::map<std::string, std::set<std::string>>& graph)
{
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string circle;
    // A depth-first search held in std::function so the lambda can call itself; path holds the
    // nodes being visited, in order.
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        const auto edges = graph.find(node);
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                // An edge back to a node on the path closes a circle: path a, b, c with next a
                // gives "a -> b -> c -> a".
                if (state[next] == 1) {
                    auto start = std::find(path.begin(), path.end(), next);
                    for (auto it = start; it != path.end(); ++it) circle += *it + " -> ";
                    circle += next;
                    return true;
                }
                // Done nodes are skipped: they were already shown to reach no circle.
                if (state[next] == 0 && visit(next)) return true;
            }
        }
        path.pop_back();
        // Marked done only after all its edges, so a later visit costs nothing.
        state[node] = 2;
        return false;
    };
    // Starts from each unvisited key in map order and stops at the first circle found; targets
    // that are not keys have no edges.
    for (const auto& [node, edges] : graph) {
        if (state[node] == 0 && visit(node)) break;
    }
    return circle;
}

std::map<std::string, std::set<std::string>> FolderGraph(const Scan& scan)
{
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& [folder, includes] : scan.byFolder) {
        for (const Include& include : includes) {
            // Qt includes and includes into the own folder make no edge; the set drops repeats.
            if (!include.qt && include.target != folder) graph[folder].insert(include.target);
        }
    }
    return graph;
}

TEST(Layers, EveryIncludePointsToItsOwnFolderOrALowerOne)
{
    const Scan scan = ScanSources(TRAILCAM_SOURCE_DIR);
    // Stops the test when no core sources are found, as an empty scan would report no problems.
    ASSERT_TRUE(scan.byFolder.contains("core")) << "no sources found under " << TRAILCAM_SOURCE_DIR;
    for (const std::string& problem : LayerViolations(scan)) ADD_FAILURE() << problem;
}

TEST(Layers, FoldersFormNoCircle)
{
    EXPECT_EQ(FindCircle(FolderGraph(ScanSources(TRAILCAM_SOURCE_DIR))), "");
    // Checks the table too, so a circle in what is allowed fails even before code uses it.
    EXPECT_EQ(FindCircle(AllowedIncludes()), "") << "the layer table itself has a circle";
}

TEST(Layers, TheChecksCatchWhatTheyAreFor)
{
    Scan scan;
    // Expected problems: core including pages, core including Qt, pages/main including
    // pages/camera, and gadgets not in the table, four in all.
    scan.byFolder["core"] = {{"core/a.cpp", "pages", false}, {"core/b.cpp", "<Qt>", true}};
    scan.byFolder["pages/main"] = {{"pages/main/m.cpp", "pages/camera", false}};
    scan.byFolder["gadgets"] = {};
    EXPECT_EQ(LayerViolations(scan).size(), 4u);

    const std::map<std::string, std::set<std::string>> circle = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}};
    EXPECT_EQ(FindCircle(circle), "a -> b -> c -> a");
}

}  // namespace
