#pragma once
// A small reader for the XML of the label-sheet database: elements with their attributes,
// nested; text between elements, comments, processing instructions and a document type are
// read past. Character and the five predefined entity references are resolved in attribute
// values. A document that is not well-formed gives its first fault and line, never a partial
// tree.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sheets {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    int line = 0;  // where its start tag begins

    // The attribute's value; nullptr when the element has none of that name.
    const std::string* attribute(std::string_view key) const;
};

struct XmlError {
    int line = 0;
    std::string message;
};

// The root element, or why the text is not a well-formed document.
std::variant<XmlElement, XmlError> parseXml(std::string_view text);

}  // namespace sheets
