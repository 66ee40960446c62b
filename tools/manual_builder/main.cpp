// manual_builder SOURCE OUTPUT: the manual's readable source into buch.txt for the printer.
#include "manual_layout.h"
#include "source_tool.h"

int main(int argc, char** argv) {
    return tooling::runSourceTool(argc, argv, "manual_builder", [](const std::string& source) {
        const manual::Manual m = manual::layoutManual(source);
        tooling::ToolOutput out{m.bytes, {}};
        for (const manual::ManualError& e : m.errors) out.errors.push_back({e.line, e.message});
        return out;
    });
}
