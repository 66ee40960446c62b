// help_compiler SOURCE OUTPUT: the readable help source into zak's help file.
#include "help_source.h"
#include "source_tool.h"

int main(int argc, char** argv) {
    return tooling::runSourceTool(argc, argv, "help_compiler", [](const std::string& source) {
        const helpc::CompiledHelp help = helpc::compileHelpSource(source);
        tooling::ToolOutput out;
        for (const helpc::SourceError& e : help.errors) out.errors.push_back({e.line, e.message});
        if (out.errors.empty()) out.bytes = helpc::writeHelpFile(help.topics);
        return out;
    });
}
