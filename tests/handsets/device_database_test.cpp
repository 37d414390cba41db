#include "device_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Kind = DeviceWarning::Kind;

QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// A database written for one test; a file given as nullptr is not written.
class Database {
public:
    Database(const char* devices, const char* groups, const char* vendors = nullptr) {
        Write("devices.xml", devices);
        Write("groups.xml", groups);
        Write("vendors.xml", vendors);
    }
    DeviceDatabase import() const { return ImportDeviceDatabase(dir_.path()); }

private:
    void Write(const char* name, const char* text) {
        if (text == nullptr)
            return;
        QFile file(QDir(dir_.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir_;
};

constexpr auto kNone = std::nullopt;

// fixtures/lookup: each device shows one step of where a value comes from.
TEST(DeviceDatabase, ValuesComeFromDeviceParentsGroupsThenVendor) {
    const DeviceDatabase database =
        ImportDeviceDatabase(QStringLiteral(MIDP_HANDSET_FIXTURES "/lookup"));
    ASSERT_TRUE(database.error.isEmpty()) << database.error.toStdString();
    const std::vector<Handset> expected = {
        // Its own screen over its group's and its vendor's; its group's canvas.
        {"Acme/Own", {}, PixelSize{128, 128}, PixelSize{240, 300}, kNone, 65536, 1048576},
        // The parent's own screen; the parent's groups are not the child's.
        {"Acme/Child", {}, PixelSize{128, 128}, kNone, kNone, 65536, 1048576},
        {"Acme/Grandchild", {}, PixelSize{128, 128}, kNone, kNone, 102400, 1048576},
        // The first group with its parent before the second group.
        {"Acme/WideFirst", {}, PixelSize{320, 240}, PixelSize{100, 80}, kNone, 65536, 2097152},
        {"Acme/TallFirst", {}, PixelSize{240, 320}, PixelSize{240, 300}, kNone, 65536, 2097152},
        // A group's empty canvas hides its parent's and the next group's.
        {"Acme/Blanked", {}, PixelSize{240, 320}, kNone, kNone, 65536, 2097152},
        // An own blank screen hides the parent's, the group's and the vendor's.
        {"Acme/OwnBlank", {}, kNone, PixelSize{100, 80}, kNone, 65536, 2097152},
        // Several identifiers are one device; "dynamic" hides the vendor's heap.
        {"Acme/Twin",
         {"Acme/TwinB", "Acme/TwinC"},
         PixelSize{1, 1},
         kNone,
         PixelSize{176, 220},
         65536,
         kNone},
        // A parent named by an alias.
        {"Acme/TwinChild", {}, PixelSize{1, 1}, kNone, PixelSize{176, 220}, 65536, kNone},
        {"Acme/Bare", {}, PixelSize{1, 1}, kNone, kNone, 65536, 1048576},
        // No vendor entry; blanks inside a size.
        {"Other/Phone", {}, kNone, PixelSize{176, 208}, kNone, 1572864, kNone},
    };
    ASSERT_EQ(database.handsets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(database.handsets[i], expected[i]) << expected[i].id;
    // Acme/OwnBlank still has a canvas: no device here is without a size.
    EXPECT_EQ(database.warnings, std::vector<DeviceWarning>());
}

TEST(DeviceDatabase, VendorsFileIsOptional) {
    const Database database(R"(<devices><device><identifier>Acme/A</identifier>
        <groups>G</groups></device></devices>)",
                            R"(<groups><group><name>G</name>
        <capability name="ScreenSize" value="96x65"/></group></groups>)");
    const DeviceDatabase imported = database.import();
    ASSERT_TRUE(imported.error.isEmpty()) << imported.error.toStdString();
    ASSERT_EQ(imported.handsets.size(), 1u);
    EXPECT_EQ(imported.handsets[0].screen, (PixelSize{96, 65}));
}

TEST(DeviceDatabase, UnreadableValuesAreUnknownAndListed) {
    const Database database(R"(<devices>
        <device><identifier>Acme/A</identifier><groups>G</groups>
          <capability name="ScreenSize" value="big"/>
          <capability name="MaxJarSize" value="lots"/></device>
        <device><identifier>Acme/B</identifier><groups>G</groups>
          <capability name="ScreenSize" value="128x128"/></device>
      </devices>)",
                            R"(<groups><group><name>G</name>
          <capability name="HeapSize" value="1,5 MB"/>
          <capability name="CanvasSize" value="128 by 96"/></group></groups>)",
                            R"(<vendors><vendor><name>Acme</name>
          <capability name="MaxJarSize" value="64kb"/></vendor></vendors>)");
    const DeviceDatabase imported = database.import();
    ASSERT_TRUE(imported.error.isEmpty());
    // An unreadable value is the device's value still: it hides the vendor's JAR size.
    EXPECT_EQ(imported.handsets[0], (Handset{"Acme/A", {}, kNone, kNone, kNone, kNone, kNone}));
    EXPECT_EQ(imported.handsets[1],
              (Handset{"Acme/B", {}, PixelSize{128, 128}, kNone, kNone, 65536, kNone}));
    const std::vector<DeviceWarning> expected = {
        {Kind::UnreadableValue, "Acme/A", "ScreenSize", "big", {}},
        {Kind::UnreadableValue, "Acme/A", "CanvasSize", "128 by 96", {}},
        {Kind::UnreadableValue, "Acme/A", "MaxJarSize", "lots", {}},
        {Kind::UnreadableValue, "Acme/A", "HeapSize", "1,5 MB", {}},
        {Kind::WithoutSize, "Acme/A", {}, {}, {}},
        {Kind::UnreadableValue, "Acme/B", "CanvasSize", "128 by 96", {}},
        {Kind::UnreadableValue, "Acme/B", "HeapSize", "1,5 MB", {}},
    };
    EXPECT_EQ(imported.warnings, expected);
}

TEST(DeviceDatabase, DevicesWithoutAnySizeAreNoTargets) {
    const Database database(R"(<devices>
        <device><identifier>A/Screen</identifier>
          <capability name="ScreenSize" value="1x1"/></device>
        <device><identifier>A/Canvas</identifier>
          <capability name="CanvasSize" value="1x1"/></device>
        <device><identifier>A/Full</identifier>
          <capability name="FullCanvasSize" value="1x1"/></device>
        <device><identifier>A/Bytes</identifier>
          <capability name="MaxJarSize" value="1"/><capability name="HeapSize" value="1"/></device>
        <device><identifier>A/Blank</identifier><parent>A/Screen</parent>
          <capability name="ScreenSize" value=""/></device>
      </devices>)",
                            "<groups/>");
    const DeviceDatabase imported = database.import();
    ASSERT_EQ(imported.handsets.size(), 5u);
    const std::vector<DeviceWarning> expected = {
        {Kind::WithoutSize, "A/Bytes", {}, {}, {}},
        {Kind::WithoutSize, "A/Blank", {}, {}, {}},
    };
    EXPECT_EQ(imported.warnings, expected);
}

struct LoopCase {
    const char* name;
    const char* devices;
    const char* groups;
    std::vector<Handset> handsets;
    std::vector<DeviceWarning> warnings;
};

// Each loop is told once, and every device on it inherits from the others once round.
TEST(DeviceDatabase, ParentLoopsEndWithAWarning) {
    const char* noGroups = "<groups/>";
    const LoopCase cases[] = {
        {"two devices",
         R"(<devices>
            <device><identifier>L/A</identifier><parent>L/B</parent>
              <capability name="MaxJarSize" value="1k"/></device>
            <device><identifier>L/B</identifier><parent>L/A</parent>
              <capability name="ScreenSize" value="10x10"/></device>
            <device><identifier>L/C</identifier><parent>L/A</parent></device>
          </devices>)",
         noGroups,
         {{"L/A", {}, PixelSize{10, 10}, kNone, kNone, 1024, kNone},
          {"L/B", {}, PixelSize{10, 10}, kNone, kNone, 1024, kNone},
          {"L/C", {}, PixelSize{10, 10}, kNone, kNone, 1024, kNone}},
         {{Kind::DeviceLoop, "L/A", {}, {}, {"L/A", "L/B", "L/A"}}}},
        {"a device its own parent, reached from its child",
         R"(<devices>
            <device><identifier>L/Child</identifier><parent>L/Self</parent></device>
            <device><identifier>L/Self</identifier><parent>L/Self</parent>
              <capability name="ScreenSize" value="5x5"/></device>
          </devices>)",
         noGroups,
         {{"L/Child", {}, PixelSize{5, 5}, kNone, kNone, kNone, kNone},
          {"L/Self", {}, PixelSize{5, 5}, kNone, kNone, kNone, kNone}},
         {{Kind::DeviceLoop, "L/Self", {}, {}, {"L/Self", "L/Self"}}}},
        {"three groups",
         R"(<devices><device><identifier>L/D</identifier><groups>G2</groups></device>
          </devices>)",
         R"(<groups>
            <group><name>G1</name><parent>G3</parent>
              <capability name="ScreenSize" value="7x7"/></group>
            <group><name>G2</name><parent>G1</parent>
              <capability name="HeapSize" value="2"/></group>
            <group><name>G3</name><parent>G2</parent>
              <capability name="ScreenSize" value="8x8"/>
              <capability name="MaxJarSize" value="3"/></group>
          </groups>)",
         // G2's chain: G2, G1, G3.
         {{"L/D", {}, PixelSize{7, 7}, kNone, kNone, 3, 2}},
         {{Kind::GroupLoop, "G1", {}, {}, {"G1", "G3", "G2", "G1"}}}},
    };
    for (const LoopCase& c : cases) {
        const DeviceDatabase imported = Database(c.devices, c.groups).import();
        EXPECT_EQ(imported.handsets, c.handsets) << c.name;
        EXPECT_EQ(imported.warnings, c.warnings) << c.name;
    }
}

// Far deeper than a recursive walk's stack would allow.
TEST(DeviceDatabase, DeepParentChainsResolve) {
    constexpr int kDepth = 100000;
    QByteArray devices = "<devices>";
    for (int i = 0; i < kDepth; ++i)
        devices += "<device><identifier>D/" + QByteArray::number(i) + "</identifier><parent>D/" +
                   QByteArray::number(i + 1) + "</parent></device>";
    devices += "<device><identifier>D/" + QByteArray::number(kDepth) +
               R"(</identifier><capability name="ScreenSize" value="3x4"/></device></devices>)";
    const DeviceDatabase imported = Database(devices.constData(), "<groups/>").import();
    ASSERT_EQ(imported.handsets.size(), static_cast<std::size_t>(kDepth + 1));
    EXPECT_EQ(imported.handsets.front().screen, (PixelSize{3, 4}));
    EXPECT_EQ(imported.warnings, std::vector<DeviceWarning>());
}

TEST(DeviceDatabase, UnknownParentsAndGroupsAreToldAndLeftOut) {
    const DeviceDatabase imported = Database(R"(<devices>
        <device><identifier>U/A</identifier><parent>U/Gone</parent>
          <groups>Missing, G</groups></device></devices>)",
                                             R"(<groups><group><name>G</name><parent>Lost</parent>
          <capability name="ScreenSize" value="2x2"/></group></groups>)")
                                        .import();
    ASSERT_EQ(imported.handsets.size(), 1u);
    EXPECT_EQ(imported.handsets[0].screen, (PixelSize{2, 2}));
    const std::vector<DeviceWarning> expected = {
        {Kind::UnknownParent, "U/A", {}, "U/Gone", {}},
        {Kind::UnknownParent, "G", {}, "Lost", {}},
        {Kind::UnknownGroup, "U/A", {}, "Missing", {}},
    };
    EXPECT_EQ(imported.warnings, expected);
}

struct RefusalCase {
    const char* name;
    const char* devices; // nullptr: the file is missing
    const char* groups;
    const char* vendors;
    QString error;
};

// A folder that cannot be read whole gives nothing, and says which file and where: the column is
// the one where reading stopped, just past the faulty markup.
TEST(DeviceDatabase, BrokenOrMissingFilesAreRefused) {
    const char* devices = "<devices><device><identifier>A/B</identifier></device></devices>";
    const char* groups = "<groups/>";
    const RefusalCase cases[] = {
        {"unclosed element", "<devices>\n  <device>\n    <identifier>A/B</identifer>\n", groups,
         nullptr, U(u8"devices.xml 第 3 行第 32 列：")},
        {"document ends early", "<devices>\n<device>", groups, nullptr,
         U(u8"devices.xml 第 2 行第 9 列：")},
        {"empty file", "", groups, nullptr, U(u8"devices.xml 第 1 行第 1 列：")},
        {"two roots", devices, "<groups/>\n<groups/>", nullptr,
         U(u8"groups.xml 第 2 行第 10 列：")},
        {"broken vendors", devices, groups, "<vendors>\n <vendor a=1/>",
         U(u8"vendors.xml 第 2 行第 13 列：")},
        {"missing devices", nullptr, groups, nullptr, U(u8"缺少 devices.xml")},
        {"missing groups", devices, nullptr, nullptr, U(u8"缺少 groups.xml")},
    };
    for (const RefusalCase& c : cases) {
        const DeviceDatabase imported = Database(c.devices, c.groups, c.vendors).import();
        EXPECT_TRUE(imported.error.startsWith(c.error))
            << c.name << ": " << imported.error.toStdString();
        EXPECT_EQ(imported.handsets, std::vector<Handset>()) << c.name;
    }
}

TEST(DeviceDatabase, WarningsReadAsOneLineEach) {
    const std::pair<DeviceWarning, QString> cases[] = {
        {{Kind::UnreadableValue, "A/B", "HeapSize", "lots", {}},
         U(u8"设备“A/B”的 HeapSize 无法读取：“lots”，按未知处理")},
        {{Kind::WithoutSize, "A/B", {}, {}, {}},
         U(u8"设备“A/B”没有已知的屏幕或画布尺寸，不能作为目标手机")},
        {{Kind::DeviceLoop, "A/B", {}, {}, {"A/B", "A/C", "A/B"}},
         U(u8"设备的上级形成循环：A/B → A/C → A/B，在循环处停止继承")},
        {{Kind::GroupLoop, "G", {}, {}, {"G", "G"}},
         U(u8"分组的上级形成循环：G → G，在循环处停止继承")},
        {{Kind::UnknownParent, "A/B", {}, "A/Gone", {}},
         U(u8"“A/B”的上级“A/Gone”没有定义，已忽略")},
        {{Kind::UnknownGroup, "A/B", {}, "G", {}}, U(u8"设备“A/B”的分组“G”没有定义，已忽略")},
    };
    for (const auto& [warning, text] : cases)
        EXPECT_EQ(WarningText(warning), text);
}

} // namespace
