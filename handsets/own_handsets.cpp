/*
 * Turns typed or stored text fields into a Handset and stores the user's phones as lines.
 * ReadOwnHandset checks the name, then each size, then that some size is known, then the limits,
 * and stops at the first problem with a translated message. OwnHandsetLines writes each phone
 * through HandsetLines with aliases and fromVariables cleared. OwnHandsetsOfLines splits such
 * lines at tabs and reads them back through ReadOwnHandset, so a stored line must pass the same
 * checks as typed input.
 */
#include "own_handsets.h"

#include "handset_values.h"
#include "translation.h"

#include <sstream>

namespace {

// A blank text or "-" leaves the value unknown instead of refusing it. "-" is also what the
// listing writes for an unknown value, so stored lines read back.
bool Unknown(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos || text == "-";
}

} // namespace

OwnHandset ReadOwnHandset(const OwnHandsetText& text) {
    OwnHandset read;
    // Only spaces are trimmed, so a tab or line break at either end stays and is refused below.
    const std::size_t first = text.id.find_first_not_of(' ');
    const std::size_t last = text.id.find_last_not_of(' ');
    Handset handset;
    if (first != std::string::npos)
        handset.id = text.id.substr(first, last - first + 1);
    if (handset.id.empty() || handset.id == "-") {
        read.problem = Tr("OwnHandsets", "机型要有名字");
        return read;
    }
    if (handset.id.find_first_of("\t\r\n") != std::string::npos) {
        read.problem = Tr("OwnHandsets", "机型名里不能有制表符或换行");
        return read;
    }
    // Each message is marked but left untranslated here; Tr translates it only when the value is
    // refused, and %1 gets the text as typed.
    const struct {
        const std::string& text;
        std::optional<PixelSize>& size;
        const char* refused; // %1 the text
    } sizes[] = {
        {text.screen, handset.screen, MIDP_TR_NOOP("OwnHandsets", "屏幕的尺寸“%1”不是 宽x高")},
        {text.canvas, handset.canvas, MIDP_TR_NOOP("OwnHandsets", "画布的尺寸“%1”不是 宽x高")},
        {text.fullCanvas, handset.fullCanvas,
         MIDP_TR_NOOP("OwnHandsets", "全屏画布的尺寸“%1”不是 宽x高")}};
    for (const auto& size : sizes) {
        if (Unknown(size.text))
            continue;
        const ReadValue<PixelSize> value = ReadPixelSize(size.text);
        if (!value.readable || !value.value || value.value->width <= 0 ||
            value.value->height <= 0) {
            read.problem = FormatText(Tr("OwnHandsets", size.refused), {size.text});
            return read;
        }
        size.size = value.value;
    }
    if (!handset.screen && !handset.canvas && !handset.fullCanvas) {
        read.problem = Tr("OwnHandsets", "机型至少要有一个尺寸");
        return read;
    }
    const struct {
        const std::string& text;
        std::optional<std::uint64_t>& bytes;
        const char* refused; // %1 the text
    } limits[] = {
        {text.jar, handset.jarBytes, MIDP_TR_NOOP("OwnHandsets", "JAR 上限“%1”不是字节数")},
        {text.heap, handset.heapBytes, MIDP_TR_NOOP("OwnHandsets", "堆“%1”不是字节数")}};
    for (const auto& limit : limits) {
        if (Unknown(limit.text))
            continue;
        const ReadValue<std::uint64_t> value = ReadByteCount(limit.text);
        // "dynamic" is readable and leaves the limit unknown; "64kb" gives 65536.
        if (!value.readable) {
            read.problem = FormatText(Tr("OwnHandsets", limit.refused), {limit.text});
            return read;
        }
        limit.bytes = value.value;
    }
    read.handset = std::move(handset);
    return read;
}

std::vector<std::string> OwnHandsetLines(const std::vector<Handset>& handsets) {
    std::vector<std::string> lines;
    for (Handset handset : handsets) {
        handset.aliases.clear();    // one line each
        handset.fromVariables = {}; // the user's phone has its sizes, not variables
        std::string line = HandsetLines(handset);
        // HandsetLines ends its line with a newline, which is taken off so that each entry is one
        // settings line.
        while (!line.empty() && line.back() == '\n')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<Handset> OwnHandsetsOfLines(const std::vector<std::string>& lines) {
    std::vector<Handset> handsets;
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        std::istringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');)
            fields.push_back(field);
        // Only lines with exactly six fields are read. A line with a note, a tab inside the id or
        // a trailing empty field, which getline leaves out, is skipped silently, as is any line
        // ReadOwnHandset refuses.
        if (fields.size() != 6)
            continue;
        const OwnHandset read =
            ReadOwnHandset({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
        if (read.handset)
            handsets.push_back(*read.handset);
    }
    return handsets;
}
