/*
 * Checks that the handset table built into the program matches, row by row and in order, the
 * tab-separated file named by MIDP_HANDSETS_TSV. Helpers split a line on tabs and read each field.
 * A "-" becomes no value, "WxH" becomes a pixel size, and digits become a byte count. The expected
 * list is built from these and compared with BuiltinHandsets.
 */
#include "builtin_handsets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// With std::getline, a tab at the very end of a line gives no trailing empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    return fields;
}

// For "176x144" the digits before 'x' give 176 and those after give 144. std::stoi throws on a
// field with no leading digits.
std::optional<PixelSize> TsvSize(const std::string& field) {
    if (field == "-")
        return std::nullopt;
    const std::size_t x = field.find('x');
    return PixelSize{std::stoi(field.substr(0, x)), std::stoi(field.substr(x + 1))};
}

std::optional<std::uint64_t> TsvBytes(const std::string& field) {
    if (field == "-")
        return std::nullopt;
    return std::stoull(field);
}

// The table compiled into the program holds every row of the file it was made from, in order.
TEST(BuiltinHandsets, HoldEveryRowOfTheirTable) {
    std::ifstream tsv(MIDP_HANDSETS_TSV);
    ASSERT_TRUE(tsv.is_open());
    std::string line;
    // The header is read first, and its first column must be "identifier".
    std::getline(tsv, line);
    ASSERT_EQ(Fields(line).at(0), "identifier");
    std::vector<Handset> expected;
    while (std::getline(tsv, line)) {
        const std::vector<std::string> f = Fields(line);
        ASSERT_GE(f.size(), 6u) << line;
        // Each row fills the identifier, three sizes and two byte counts from columns 0 to 5. The
        // member after the identifier is left default-built.
        expected.push_back({f[0],
                            {},
                            TsvSize(f[1]),
                            TsvSize(f[2]),
                            TsvSize(f[3]),
                            TsvBytes(f[4]),
                            TsvBytes(f[5])});
    }
    // An empty table would make the size check and the loop pass trivially.
    ASSERT_FALSE(expected.empty());
    const std::vector<Handset>& builtin = BuiltinHandsets();
    ASSERT_EQ(builtin.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(builtin[i], expected[i]) << expected[i].id;
}

} // namespace
