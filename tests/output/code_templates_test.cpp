/*
 * Checks the four fixed Java template blocks against text fixtures line by line, and pins single
 * lines whose leading or trailing blanks are easy to drop when a block or fixture is edited.
 */
#include "code_templates.h"
#include "maker_settings.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Reads a block fixture: every line ends in "|", which keeps trailing blanks visible.
std::vector<std::string> ReadFixture(const std::string& name) {
    std::ifstream file(std::string(MIDP_FIXTURES) + "/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // An empty line means its closing "|" is missing, so its trailing blanks could not be
        // checked; it is reported and skipped.
        EXPECT_FALSE(line.empty()) << name << ": a line without its closing |";
        if (line.empty())
            continue;
        EXPECT_EQ(line.back(), '|') << name << ": " << line;
        line.pop_back();
        // "{web}" in a fixture stands for maker::kWebAddress; only its first use on a line is
        // replaced.
        if (const auto at = line.find("{web}"); at != std::string::npos)
            line.replace(at, 5, maker::kWebAddress);
        lines.push_back(line);
    }
    return lines;
}

struct BlockCase {
    const char* fixture;
    const std::vector<std::string>& (*block)();
    std::size_t lines;
};

TEST(CodeTemplates, EveryBlockMatchesItsFixtureLineByLine) {
    const BlockCase cases[] = {
        {"title_block.txt", TitleBlock, 21},
        {"body_block.txt", BodyBlock, 20},
        {"second_body_block.txt", SecondBodyBlock, 7},
        {"bottom_block.txt", BottomBlock, 112},
    };
    for (const auto& c : cases) {
        const auto expected = ReadFixture(c.fixture);
        const auto& actual = c.block();
        // Both sizes are checked against the expected count before the loop, so a short block or
        // fixture fails without reading past its end.
        ASSERT_EQ(expected.size(), c.lines) << c.fixture;
        ASSERT_EQ(actual.size(), c.lines) << c.fixture;
        for (std::size_t i = 0; i < c.lines; ++i)
            EXPECT_EQ(actual[i], expected[i]) << c.fixture << " line " << i + 1;
    }
}

TEST(CodeTemplates, BlanksThatAreEasyToLose) {
    // Index 1 is the block's second line, whose trailing blank must stay.
    EXPECT_EQ(TitleBlock()[1], " * To change this template, choose ");
    EXPECT_EQ(BottomBlock()[12], "        } catch (InterruptedException ex) ");
    EXPECT_EQ(BottomBlock()[13], "{");
    EXPECT_EQ(BottomBlock()[36], std::string(15, ' ') + "//下");
    // The break under KEY_STAR is followed directly by the closing brace, with no empty line
    // between them.
    EXPECT_EQ(BottomBlock()[107], std::string(16, ' ') + "break;"); // KEY_STAR, no blank line
    EXPECT_EQ(BottomBlock()[108], "        }");
}

} // namespace
