#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Lines as a multi-line text box holds them: every entry followed by CR LF.
class TextList {
public:
    // Appends text and one CR LF; a text that already ends in CR LF leaves an empty line.
    void add(std::string_view text);
    void clear() { text_.clear(); }
    void reserve(std::size_t bytes) { text_.reserve(bytes); }

    const std::string& text() const { return text_; }
    // The text, leaving the list empty: a large source is not copied to be returned.
    std::string release() { return std::move(text_); }
    std::size_t lineCount() const;

private:
    std::string text_;
};

// The lines of a CR LF text; a final CR LF ends the last line and adds none.
std::vector<std::string> SplitLines(std::string_view text);
