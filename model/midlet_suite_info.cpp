/*
 * Checks the MIDlet suite's name, vendor and version for the manifest and the JAD, and fills in
 * defaults. SuiteValueProblem sends the version to a digit-and-dot parser and the other fields to
 * a text check. SuiteInfoProblem runs it over the non-empty fields and names the first failing
 * attribute. ResolvedSuiteInfo fills empty fields, using the project stem as the name only when it
 * passes the text check.
 */
#include "midlet_suite_info.h"

#include "translation.h"
#include "utf8.h"

#include <optional>
#include <vector>

namespace {

// A character a one-line attribute cannot hold or a reader would read otherwise.
bool Unprintable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

bool Blank(char32_t c) {
    return c == U' ' || c == 0x3000 || c == 0xA0;
}

// The empty check runs first, so front() and back() below see at least one decoded character. The
// length is counted in bytes before decoding.
std::string TextProblem(std::string_view value) {
    if (value.empty())
        return Tr("MidletSuiteInfo", "不能为空");
    if (value.size() > kMaxSuiteText)
        return FormatText(Tr("MidletSuiteInfo", "长 %1 字节，最多 %2 字节"),
                          {std::to_string(value.size()), std::to_string(kMaxSuiteText)});
    const std::optional<std::vector<char32_t>> characters = DecodeUtf8(value);
    if (!characters)
        return Tr("MidletSuiteInfo", "不是有效的 UTF-8 文字");
    for (const char32_t c : *characters)
        if (Unprintable(c))
            return Tr("MidletSuiteInfo", "含有换行或控制字符，清单和 JAD 的一行容纳不下");
    if (Blank(characters->front()) || Blank(characters->back()))
        return Tr("MidletSuiteInfo", "首尾不能有空格，JAD 的读取方会把它们去掉");
    return {};
}

// Each part must have one or two digits, and there must be two or three parts. "1.0.0" passes.
// "1." fails at the empty part after the dot, "123.0" fails on three digits, and "1" fails with
// one part.
std::string VersionProblem(std::string_view value) {
    const auto shape = [] {
        return Tr("MidletSuiteInfo", "应为 主版本.次版本[.微版本]，每段 1 到 2 位数字，如 1.0.0");
    };
    if (value.empty())
        return Tr("MidletSuiteInfo", "不能为空");
    int parts = 0;
    std::size_t at = 0;
    while (true) {
        std::size_t digits = 0;
        while (at < value.size() && value[at] >= '0' && value[at] <= '9') {
            ++digits;
            ++at;
        }
        if (digits < 1 || digits > 2)
            return shape();
        ++parts;
        if (at == value.size())
            break;
        if (value[at] != '.')
            return shape();
        ++at;
    }
    return parts == 2 || parts == 3 ? std::string() : shape();
}

} // namespace

std::string SuiteValueProblem(SuiteField field, std::string_view value) {
    return field == SuiteField::Version ? VersionProblem(value) : TextProblem(value);
}

std::string SuiteInfoProblem(const MidletSuiteInfo& info) {
    const struct {
        SuiteField field;
        const std::string& value;
        const char* attribute;
    } fields[] = {{SuiteField::Name, info.name, "MIDlet-Name"},
                  {SuiteField::Vendor, info.vendor, "MIDlet-Vendor"},
                  {SuiteField::Version, info.version, "MIDlet-Version"}};
    // Empty fields are skipped, since ResolvedSuiteInfo gives them defaults.
    for (const auto& [field, value, attribute] : fields)
        if (!value.empty())
            if (std::string problem = SuiteValueProblem(field, value); !problem.empty())
                return FormatText(Tr("MidletSuiteInfo", "%1：%2"), {attribute, problem});
    return {};
}

// A stem with, say, a leading space fails TextProblem and gives way to kDefaultSuiteName. Given
// values are copied without checking.
MidletSuiteInfo ResolvedSuiteInfo(const MidletSuiteInfo& given, std::string_view projectStem) {
    MidletSuiteInfo resolved = given;
    if (resolved.name.empty())
        resolved.name = !projectStem.empty() && TextProblem(projectStem).empty()
                            ? std::string(projectStem)
                            : std::string(kDefaultSuiteName);
    if (resolved.vendor.empty())
        resolved.vendor = kDefaultSuiteVendor;
    if (resolved.version.empty())
        resolved.version = kDefaultSuiteVersion;
    return resolved;
}
