#pragma once
// The readable help source (UTF-8, docs/help-file-format.md) turned into topics, and the
// topics into the bytes of a help file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "accessories/help_file.h"

namespace helpc {

struct SourceTopic {
    uint16_t context = 0;
    std::string name;  // empty: only reachable by number
    accessories::HelpTopic topic;
    int line = 0;  // of its .topic line
};

struct SourceError {
    int line = 0;
    std::string message;
};

struct CompiledHelp {
    std::vector<SourceTopic> topics;
    std::vector<SourceError> errors;  // empty: the topics may be written
    const SourceTopic* find(uint16_t context) const;
};

CompiledHelp compileHelpSource(std::string_view utf8);

// Header, topics, index; the index has one entry per context up to the highest one.
std::string writeHelpFile(const std::vector<SourceTopic>& topics);

}  // namespace helpc
