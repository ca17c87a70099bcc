/*
 * Cuts a text into fields from front to back, with one read position that the methods share and
 * only move forward. Both field methods skip blanks, test for the end, take their characters and
 * leave the separator to finishField, so that the next call starts on the next field.
 * parseInteger16 keeps no state and turns a raw field into a number.
 */
#include "records/FieldReader.h"

#include <algorithm>
#include <cstdint>

#include "records/WholeNumber.h"

namespace tarnwick {

namespace {

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

}  // namespace

void FieldReader::skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

bool FieldReader::atLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

// Call this only when atLineEnd holds, since the first character is read without a bounds test. CR
// LF goes as one line end; otherwise the LF would count as an empty field.
void FieldReader::consumeLineEnd() {
    if (text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else {
        ++pos_;
    }
}

// At most one separator goes, so a,,b reads as "a", "" and "b".
void FieldReader::finishField() {
    skipBlanks();
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == ',') {
        ++pos_;
    } else if (atLineEnd()) {
        consumeLineEnd();
    }
}

std::optional<std::string> FieldReader::textField() {
    skipBlanks();
    if (atEnd()) return std::nullopt;
    std::string field;
    if (text_[pos_] == '"') {
        const auto close = text_.find('"', pos_ + 1);
        // Without a closing quote the field runs to the end of the text. Commas, blanks and line
        // ends inside the quotes are kept.
        const auto end = close == std::string_view::npos ? text_.size() : close;
        field = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string_view::npos ? text_.size() : close + 1;
    } else {
        const auto start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
        field = text_.substr(start, pos_ - start);
        while (!field.empty() && isBlank(field.back())) field.pop_back();
    }
    finishField();
    return field;
}

std::optional<std::string> FieldReader::numberField() {
    skipBlanks();
    if (atEnd()) return std::nullopt;
    const auto start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != ',' && !atLineEnd()) {
        ++pos_;
    }
    std::string field(text_.substr(start, pos_ - start));
    finishField();
    return field;
}

std::optional<int> parseInteger16(std::string_view field) {
    // One sign at most, then digits and nothing else: "+-1", "--1" and "1e3" are no numbers.
    const bool hasSign = field.starts_with('+') || field.starts_with('-');
    const std::string_view digits = field.substr(hasSign ? 1 : 0);
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // all_of holds for an empty range, so a lone sign needs the empty test.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    return wholeNumber<std::int16_t>(field.starts_with('+') ? digits : field);
}

}  // namespace tarnwick
