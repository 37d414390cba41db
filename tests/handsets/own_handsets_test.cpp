/*
 * Checks own handsets. ReadOwnHandset takes six typed texts (id, screen, canvas, full canvas, jar,
 * heap) and gives either a handset or a problem text whose wording goes through the translator set
 * with SetTextTranslator. OwnHandsetLines and OwnHandsetsOfLines store handsets as tab-separated
 * lines and read them back.
 */
#include "handset_values.h"
#include "own_handsets.h"
#include "translation.h"

#include <gtest/gtest.h>

namespace {

TEST(OwnHandsets, ReadAsTypedWithUnitsAndUnknowns) {
    // The id is trimmed at both ends but keeps its inner space, and both "-" and "" leave a value
    // unset.
    const OwnHandset read =
        ReadOwnHandset({"  Studio/Proto 1 ", "176x220", "-", " 176 X 204 ", "1.5 MB", ""});
    ASSERT_TRUE(read.handset) << read.problem;
    EXPECT_EQ(read.handset->id, "Studio/Proto 1");
    EXPECT_EQ(read.handset->screen, (PixelSize{176, 220}));
    EXPECT_FALSE(read.handset->canvas);
    EXPECT_EQ(read.handset->fullCanvas, (PixelSize{176, 204}));
    EXPECT_EQ(read.handset->jarBytes, 1572864u); // 1.5 * 1024 * 1024
    EXPECT_FALSE(read.handset->heapBytes);
}

TEST(OwnHandsets, RefusedWithTheReason) {
    const struct {
        OwnHandsetText text;
        // A fragment the problem must contain; where a value could not be read, the reason quotes
        // the typed text.
        const char* reasonHolds;
    } cases[] = {
        {{"", "128x128", "", "", "", ""}, "名字"},
        {{"A\tB", "128x128", "", "", "", ""}, "制表符"},
        {{"Acme/None", "", "-", "", "64kb", ""}, "至少要有一个尺寸"},
        {{"Acme/Bad", "128 by 128", "", "", "", ""}, "128 by 128"},
        {{"Acme/Zero", "0x128", "", "", "", ""}, "0x128"},
        {{"Acme/Heap", "128x128", "", "", "", "lots"}, "lots"},
    };
    for (const auto& c : cases) {
        const OwnHandset read = ReadOwnHandset(c.text);
        EXPECT_FALSE(read.handset) << c.text.id;
        EXPECT_NE(read.problem.find(c.reasonHolds), std::string::npos) << read.problem;
    }
}

// Puts the context in angle brackets before the source text, so the test sees which context each
// reason was looked up under.
std::string TaggedEnglish(const char* context, const char* source) {
    return "<" + std::string(context) + ">" + source;
}

TEST(OwnHandsets, ReasonsComeFromTheTranslatorWithTheTextTyped) {
    SetTextTranslator(&TaggedEnglish);
    const std::string screen = ReadOwnHandset({"Acme/Bad", "128 by 128", "", "", "", ""}).problem;
    const std::string heap = ReadOwnHandset({"Acme/Heap", "128x128", "", "", "", "lots"}).problem;
    const std::string note =
        HandsetLines(*ReadOwnHandset({"Acme/A", "128x128", "", "", "", ""}).handset);
    // The translator stays set for every later call, so it is put back to none before the checks.
    SetTextTranslator(nullptr);
    EXPECT_EQ(screen, "<OwnHandsets>屏幕的尺寸“128 by 128”不是 宽x高");
    EXPECT_EQ(heap, "<OwnHandsets>堆“lots”不是字节数");
    // The listing's columns are no sentences.
    EXPECT_EQ(note, HandsetLines(*ReadOwnHandset({"Acme/A", "128x128", "", "", "", ""}).handset));
}

TEST(OwnHandsets, KeptAsLinesAndReadBack) {
    Handset phone;
    phone.id = "Studio/Proto";
    phone.aliases = {"Studio/Proto-b"};
    phone.fullCanvas = PixelSize{240, 320};
    phone.heapBytes = 2097152;
    const std::vector<std::string> lines = OwnHandsetLines({phone});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), "Studio/Proto\t-\t-\t240x320\t-\t2097152");
    std::vector<std::string> kept = lines;
    kept.push_back("hand-edited nonsense");
    kept.push_back("Studio/NoSize\t-\t-\t-\t-\t-");
    // The hand-edited line and the line without any size are dropped, and the alias is not stored,
    // so the read-back phone equals the original only once its aliases are cleared.
    const std::vector<Handset> back = OwnHandsetsOfLines(kept);
    ASSERT_EQ(back.size(), 1u);
    phone.aliases.clear();
    EXPECT_EQ(back.front(), phone);
}

} // namespace
