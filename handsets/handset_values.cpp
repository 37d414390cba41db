/*
 * Parses the text a device database or the user writes for sizes, byte limits and key codes, and
 * writes handsets back as tab-separated listing lines. Each parser trims ASCII blanks and reports
 * readable or not, and when readable, a value or none. ReadByteCount keeps digits and decimal
 * scale in 128-bit integers, so the cut to whole bytes follows the written number exactly.
 * HandsetLines uses FromVariablesNote for its optional seventh field.
 */
#include "handset_values.h"

#include "translation.h"

#include <limits>
#include <utility>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only ASCII letters change, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// lower must already be lower case; only text is lowered, one ASCII letter at a time.
bool SameLetters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Lower(text[i]) != lower[i])
            return false;
    return true;
}

// Past this no phone's screen goes, and the number cannot overflow.
constexpr int kMaxSide = 65535;

// The leading digits of text, taken off it; -1 when there are none or too many.
int TakeSide(std::string_view& text) {
    // side stays at or below 65535 before each step, so side * 10 + 9 cannot overflow an int. For
    // "176x208" it returns 176 and leaves "x208". For "70000" it returns -1 at the fifth digit and
    // leaves text as it was.
    std::size_t digits = 0;
    int side = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        side = side * 10 + (text[digits] - '0');
        if (side > kMaxSide)
            return -1;
        ++digits;
    }
    text.remove_prefix(digits);
    // "0" is readable here as 0; callers refuse sides below 1.
    return digits == 0 ? -1 : side;
}

std::string ShowSize(const std::optional<PixelSize>& size) {
    return size ? std::to_string(size->width) + 'x' + std::to_string(size->height) : "-";
}

std::string ShowBytes(const std::optional<std::uint64_t>& bytes) {
    return bytes ? std::to_string(*bytes) : "-";
}

} // namespace

// "176 x 208" gives 176 by 208. "0x10" and "176x208px" are unreadable, the second because text is
// left after the height. Trailing blanks went with the first trim, so none remain after the
// height. It never reports readable without a value.
ReadValue<PixelSize> ReadPixelSize(std::string_view text) {
    text = Trimmed(text);
    const int width = TakeSide(text);
    text = Trimmed(text);
    if (width < 1 || text.empty() || (text.front() != 'x' && text.front() != 'X'))
        return {};
    text = Trimmed(text.substr(1));
    const int height = TakeSide(text);
    if (height < 1 || !text.empty())
        return {};
    return {true, PixelSize{width, height}};
}

// "-6, 21" gives -6. Blanks are trimmed only around the part before the comma, so "- 6" is
// unreadable. The loop allows one past INT_MAX so that "-2147483648" reads; "+2147483648" is
// refused after the sign is applied. An empty text or a lone sign is unreadable.
ReadValue<int> ReadKeyCode(std::string_view text) {
    text = Trimmed(text.substr(0, text.find(',')));
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return {};
    long long code = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return {};
        code = code * 10 + (c - '0');
        if (code > std::numeric_limits<int>::max() + 1LL)
            return {};
    }
    code = negative ? -code : code;
    if (code > std::numeric_limits<int>::max())
        return {};
    return {true, static_cast<int>(code)};
}

ReadValue<std::uint64_t> ReadByteCount(std::string_view text) {
    text = Trimmed(text);
    if (SameLetters(text, "dynamic"))
        return {true, std::nullopt};
    // Digits and their scale kept exact, so that 1.1 MB cuts down as it reads, not as a double.
    unsigned __int128 digits = 0;
    unsigned __int128 scale = 1;
    int count = 0;
    std::size_t at = 0;
    // The 30-digit cap keeps digits below 10^30, so even scaled by 1024 * 1024 it stays far inside
    // 128 bits. It returns false when no digit was taken.
    const auto take = [&](bool fraction) {
        const std::size_t start = at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            if (++count > 30)
                return false;
            digits = digits * 10 + static_cast<unsigned>(text[at] - '0');
            if (fraction)
                scale *= 10;
        }
        return at > start;
    };
    if (!take(false))
        return {};
    // The comma expression steps past the dot before the fraction is read, so "5." is unreadable.
    // ".5" already failed at the whole part.
    if (at < text.size() && text[at] == '.' && (++at, !take(true)))
        return {};
    const std::string_view unit = Trimmed(text.substr(at));
    unsigned __int128 bytes = 1;
    if (SameLetters(unit, "k") || SameLetters(unit, "kb"))
        bytes = 1024;
    else if (SameLetters(unit, "m") || SameLetters(unit, "mb"))
        bytes = 1024 * 1024;
    else if (!unit.empty() && !SameLetters(unit, "b"))
        return {};
    // For example, "1.1 MB" gives digits 11, scale 10 and bytes 1048576, so 11534336 / 10
    // truncates to 1153433. "0.0001 b" truncates to 0 from non-zero digits and is refused, while
    // "0" reads as 0.
    const unsigned __int128 truncated = digits * bytes / scale;
    // A phone that admits less than a byte is a slip of the pen, not a limit of 0.
    if (truncated > std::numeric_limits<std::uint64_t>::max() || (truncated == 0 && digits != 0))
        return {};
    return {true, static_cast<std::uint64_t>(truncated)};
}

// The names are joined with a translated separator. With no flag set the result is empty, and
// HandsetLines then adds no seventh field.
std::string FromVariablesNote(const Handset::FromVariables& from) {
    std::string names;
    for (const auto& [kept, name] :
         {std::pair{from.screen, "ScreenSize"}, std::pair{from.canvas, "CanvasSize"},
          std::pair{from.fullCanvas, "FullCanvasSize"}})
        if (kept)
            names += (names.empty() ? "" : Tr("HandsetValues", "、")) + std::string(name);
    return names.empty() ? names
                         : FormatText(Tr("HandsetValues", "%1 为空，尺寸只来自宽高变量"), {names});
}

// The same value fields follow the id and each alias. For example, id "A/B" with only a 176x208
// screen gives "A/B\t176x208\t-\t-\t-\t-\n".
std::string HandsetLines(const Handset& handset) {
    const std::string note = FromVariablesNote(handset.fromVariables);
    const std::string values = '\t' + ShowSize(handset.screen) + '\t' + ShowSize(handset.canvas) +
                               '\t' + ShowSize(handset.fullCanvas) + '\t' +
                               ShowBytes(handset.jarBytes) + '\t' + ShowBytes(handset.heapBytes) +
                               (note.empty() ? "" : '\t' + note) + '\n';
    std::string lines = handset.id + values;
    for (const std::string& alias : handset.aliases)
        lines += alias + values;
    return lines;
}
