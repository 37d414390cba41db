/*
 * Checks the readers that turn typed handset values into sizes, byte counts and key codes, and the
 * listing of a handset. Each reader gives a ReadValue whose readable flag is kept apart from its
 * optional value, so a text can read yet give no value, as "dynamic" does for byte counts.
 */
#include "handset_values.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* text;
    std::optional<PixelSize> size; // empty: not readable
};

TEST(HandsetValues, SizesReadAsWidthByHeight) {
    // A size is width x height with x in either case and spaces allowed around the parts, each
    // side from 1 to 65535. Zero, 65536, a missing side, another separator, a third part, a sign
    // or a space inside a number leave it unreadable.
    const SizeCase cases[] = {
        {"128x128", PixelSize{128, 128}},
        {"176 x 208", PixelSize{176, 208}},
        {" 240X320 ", PixelSize{240, 320}},
        {"\t352x\n416", PixelSize{352, 416}},
        {"1x65535", PixelSize{1, 65535}},
        {"0x10", std::nullopt},
        {"10x0", std::nullopt},
        {"65536x1", std::nullopt},
        {"128", std::nullopt},
        {"128x", std::nullopt},
        {"x128", std::nullopt},
        {"128*128", std::nullopt},
        {"128x128x3", std::nullopt},
        {"-1x5", std::nullopt},
        {"12 8x128", std::nullopt},
        {"", std::nullopt},
    };
    for (const SizeCase& c : cases) {
        const ReadValue<PixelSize> read = ReadPixelSize(c.text);
        EXPECT_EQ(read.readable, c.size.has_value()) << c.text;
        EXPECT_EQ(read.value, c.size) << c.text;
    }
}

struct BytesCase {
    const char* text;
    bool readable;
    std::optional<std::uint64_t> bytes;
};

TEST(HandsetValues, ByteCountsReadInEveryUnit) {
    // Units are none or B for bytes, k or kb for 1024 and m or mb for 1048576, in any case, so
    // "100 kb" is 102400 and "1.5 MB" is 1572864. A number without a unit counts bytes, so "1.5"
    // cuts to 1.
    const BytesCase cases[] = {
        {"1000", true, 1000},
        {"7 B", true, 7},
        {"64kb", true, 65536},
        {"100 kb", true, 102400},
        {"500 KB", true, 512000},
        {" 12 k ", true, 12288},
        {"1.5 MB", true, 1572864},
        {"2 m", true, 2097152},
        {"3Mb", true, 3145728},
        // Cut down to a whole byte: 1.1 MB is 1153433.6 bytes, 2.2 MB 2306867.2.
        {"1.1MB", true, 1153433},
        {"2.2 MB", true, 2306867},
        {"1.5", true, 1},
        {"0", true, 0},
        {"0.0 kb", true, 0},
        // Above 0 but less than a byte: no phone's limit.
        {"0.5", false, std::nullopt},
        {"0.0000001 kb", false, std::nullopt},
        {"18446744073709551615", true, 18446744073709551615ULL},
        {"dynamic", true, std::nullopt},
        {" DYNAMIC ", true, std::nullopt},
        {"18446744073709551616", false, std::nullopt},
        {"17592186044416 MB", false, std::nullopt},
        {"", false, std::nullopt},
        {"lots", false, std::nullopt},
        {"kb", false, std::nullopt},
        {"-5", false, std::nullopt},
        {"1,5 MB", false, std::nullopt},
        {"1. MB", false, std::nullopt},
        {"1.5.2 MB", false, std::nullopt},
        {"5 GB", false, std::nullopt},
        {"64 kbit", false, std::nullopt},
    };
    for (const BytesCase& c : cases) {
        const ReadValue<std::uint64_t> read = ReadByteCount(c.text);
        // Texts past the 64-bit range are unreadable: 17592186044416 is 2^44, so that many MB is
        // 2^64 bytes, one more than the largest value.
        EXPECT_EQ(read.readable, c.readable) << c.text;
        EXPECT_EQ(read.value, c.bytes) << c.text;
    }
}

TEST(HandsetValues, KeyCodesAreDecimalIntsAndTheFirstOfAList) {
    // A key code is a decimal int with an optional sign and spaces around it. A comma ends it, so
    // "-6, 21" and "-6,oops" read -6, but the text must start with the number and fit in an int.
    const struct {
        const char* text;
        bool readable;
        std::optional<int> code;
    } cases[] = {
        {"-6", true, -6},
        {" 21 ", true, 21},
        {"+22", true, 22},
        {"-6, 21", true, -6},
        {"-6,oops", true, -6},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, std::nullopt},
        {"-2147483649", false, std::nullopt},
        {"99999999999999999999", false, std::nullopt},
        {"", false, std::nullopt},
        {"-", false, std::nullopt},
        {", -6", false, std::nullopt},
        {"0x15", false, std::nullopt},
        {"-6.0", false, std::nullopt},
        {"- 6", false, std::nullopt},
        {"soft", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const ReadValue<int> read = ReadKeyCode(c.text);
        EXPECT_EQ(read.readable, c.readable) << c.text;
        EXPECT_EQ(read.value, c.code) << c.text;
    }
}

TEST(HandsetValues, ListingGivesTheIdAndEachAliasTheSameValues) {
    const Handset twin{"Acme/Twin",  {"Acme/TwinB", "Acme/TwinC"}, PixelSize{176, 220},
                       std::nullopt, PixelSize{176, 208},          65536,
                       std::nullopt};
    // One tab-separated line for the id and one per alias, each with the same screen, canvas, full
    // canvas, jar and heap values; a missing value is written as "-".
    EXPECT_EQ(HandsetLines(twin), "Acme/Twin\t176x220\t-\t176x208\t65536\t-\n"
                                  "Acme/TwinB\t176x220\t-\t176x208\t65536\t-\n"
                                  "Acme/TwinC\t176x220\t-\t176x208\t65536\t-\n");
    // Without aliases there is one line, and the 1 fills the heap column.
    EXPECT_EQ(HandsetLines({"Bare", {}, {}, {}, {}, {}, 1}), "Bare\t-\t-\t-\t-\t1\n");
}

} // namespace
