#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layers/link_check.h"

namespace layers {
namespace {

std::string linkGraph() {
    std::ifstream in(LINK_GRAPH);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LinkLayers, EveryLinkOfTheBuildFollowsTheTable) {
    const std::string graph = linkGraph();
    // the build wrote the graph, and the layouts are in it with what they link
    ASSERT_NE(graph.find("\nprint/labels: printer records"), std::string::npos) << graph;
    EXPECT_EQ(checkLinks(graph, layerTable()), std::vector<std::string>{}) << graph;
}

TEST(LinkLayers, NamesEveryLinkUpOrAsideAndEveryUnknownFolder) {
    const char* graph = "print/labels: printer records dialogs host\n"  // a layout linking the UI
                        "host: text terminal\n"                         // the ground floor linking upwards
                        "labelcore: shell dialogs print/labels\n"
                        "ui: ui text\n"  // itself
                        "newfolder: text\n";
    EXPECT_EQ(checkLinks(graph, layerTable()), (std::vector<std::string>{
                                                   "\"print/labels\" links \"dialogs\", which it may not use",
                                                   "\"host\" links \"terminal\", which it may not use",
                                                   "\"newfolder\" is not in the layer table",
                                               }));
}

}  // namespace
}  // namespace layers
