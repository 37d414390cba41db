/*
 * Checks the MIDlet suite's name, vendor and version as they go into the manifest and the JAD. It
 * covers which single values SuiteValueProblem accepts, how ResolvedSuiteInfo fills empty fields,
 * and how SuiteInfoProblem names the attribute of the first bad field. An empty problem string
 * means the value fits.
 */
#include "midlet_suite_info.h"

#include <gtest/gtest.h>

namespace {

// Text fields must be non-empty, one line, free of tabs and control characters, without blanks at
// either end, valid UTF-8 and no longer than kMaxSuiteText. A version is two or three
// dot-separated groups of one or two digits, so a leading zero passes but 100 or an empty group
// does not.
TEST(MidletSuiteInfo, ValuesTheManifestAndTheJadCanHold) {
    const struct {
        SuiteField field;
        std::string value;
        bool fits;
    } cases[] = {
        {SuiteField::Name, "Space Race", true},
        {SuiteField::Name, "太空赛车", true},
        {SuiteField::Name, "Tom, Jerry", true},
        {SuiteField::Name, "", false},
        {SuiteField::Name, "Two\nlines", false},
        {SuiteField::Name, "Carriage\rreturn", false},
        {SuiteField::Name, "Tab\there", false},
        {SuiteField::Name, "Line\xE2\x80\xA8separator", false},
        {SuiteField::Name, "C1\xC2\x85next line", false},
        {SuiteField::Name, " Leading", false},
        {SuiteField::Name, "Trailing ", false},
        {SuiteField::Name, "\xE3\x80\x80Ideographic blank", false},
        {SuiteField::Name, "bad\xFFutf8", false},
        {SuiteField::Name, std::string(kMaxSuiteText, 'a'), true},
        {SuiteField::Name, std::string(kMaxSuiteText + 1, 'a'), false},
        {SuiteField::Vendor, "Acme Games", true},
        {SuiteField::Vendor, "Acme\x7F", false},
        {SuiteField::Version, "1.0", true},
        {SuiteField::Version, "1.0.0", true},
        {SuiteField::Version, "99.99.99", true},
        {SuiteField::Version, "01.2", true},
        {SuiteField::Version, "1", false},
        {SuiteField::Version, "1.0.0.0", false},
        {SuiteField::Version, "100.0", false},
        {SuiteField::Version, "1..0", false},
        {SuiteField::Version, "1.0.", false},
        {SuiteField::Version, ".1.0", false},
        {SuiteField::Version, "1.0a", false},
        {SuiteField::Version, "1.0 ", false},
        {SuiteField::Version, "-1.0", false},
        {SuiteField::Version, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuiteValueProblem(c.field, c.value).empty(), c.fits) << c.value;
}

// An empty name falls back to the stem and then to "MIDlet", an empty vendor to "Unknown" and an
// empty version to "1.0.0"; fields that are set are kept as given.
TEST(MidletSuiteInfo, EmptyFieldsTakeTheirDefaults) {
    const struct {
        MidletSuiteInfo given;
        std::string stem;
        MidletSuiteInfo resolved;
    } cases[] = {
        {{}, "racer", {"racer", "Unknown", "1.0.0"}},
        {{}, "", {"MIDlet", "Unknown", "1.0.0"}},
        // A stem that no manifest line holds gives way to the default.
        {{}, " spaced", {"MIDlet", "Unknown", "1.0.0"}},
        {{"Racer", "", "2.1"}, "racer", {"Racer", "Unknown", "2.1"}},
        {{"", "Acme", ""}, "game", {"game", "Acme", "1.0.0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolvedSuiteInfo(c.given, c.stem), c.resolved) << c.stem;
    // isDefault() holds only while every field is empty; a version alone makes it false.
    EXPECT_TRUE(MidletSuiteInfo{}.isDefault());
    EXPECT_FALSE((MidletSuiteInfo{"", "", "1.0"}.isDefault()));
}

// Empty fields are no problem, since the defaults fill them; rfind with position 0 tests that the
// message starts with the attribute's name.
TEST(MidletSuiteInfo, TheFirstProblemNamesItsAttribute) {
    EXPECT_EQ(SuiteInfoProblem({}), "");
    EXPECT_EQ(SuiteInfoProblem({"Racer", "Acme", "1.2.3"}), "");
    EXPECT_EQ(SuiteInfoProblem({"Racer", "Ac\nme", "1.2.3"}).rfind("MIDlet-Vendor", 0), 0u);
    EXPECT_EQ(SuiteInfoProblem({"", "", "1.2.3.4"}).rfind("MIDlet-Version", 0), 0u);
}

} // namespace
