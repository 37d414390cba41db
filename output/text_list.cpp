/*
 * Keeps lines as one text with CR LF endings, and splits such a text back into its lines.
 */
#include "text_list.h"

static constexpr std::string_view kLineEnd = "\r\n";

void TextList::add(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
}

std::size_t TextList::lineCount() const {
    return SplitLines(text_).size();
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // A lone LF is not a line end. "a\r\nb" gives "a" and "b", while "a\r\n" gives only "a".
        const auto end = text.find(kLineEnd);
        if (end == std::string_view::npos) {
            lines.emplace_back(text);
            break;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + kLineEnd.size());
    }
    return lines;
}
