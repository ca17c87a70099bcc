#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Reads the fields of a sequential text file: blanks before a field are skipped; a text field
// runs to a comma or line end, or between double quotes when it starts with one; a number
// field runs to a blank, comma or line end. After a field, blanks and one comma or line end
// are consumed.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // nullopt at the end of the text.
    std::optional<std::string> textField();
    // The raw text of a number field; nullopt at the end of the text.
    std::optional<std::string> numberField();

    bool atEnd() const { return pos_ >= text_.size(); }

private:
    void skipBlanks();
    void finishField();
    bool atLineEnd() const;
    void consumeLineEnd();

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The value of a number field as a 16-bit signed integer: an optional sign and decimal digits.
std::optional<int> parseInteger16(std::string_view field);

}  // namespace tarnwick
