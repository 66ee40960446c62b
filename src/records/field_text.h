#pragma once
// A record's text field: CP437 text that never holds more than its field's maximum.
#include <cstdint>
#include <string>
#include <string_view>

namespace records {

class FieldText {
public:
    explicit FieldText(uint16_t max) : max_(max) {}
    FieldText(const FieldText&) = default;
    // Keeps this field's own width when a value comes from another field.
    FieldText& operator=(const FieldText& other) {
        assign(other.text_);
        return *this;
    }

    FieldText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    // Longer text is cut to the field's width, as a dialog or a data file would hold it.
    void assign(std::string_view text) { text_.assign(text.substr(0, max_)); }
    void clear() { text_.clear(); }

    uint16_t max() const { return max_; }
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    bool operator==(std::string_view other) const { return text_ == other; }

private:
    uint16_t max_;
    std::string text_;
};

}  // namespace records
