/*
 * Tests ImportDeviceDatabase, which reads devices.xml, groups.xml and an optional vendors.xml from
 * one folder into a DeviceDatabase holding handsets, warnings and an error text, and WarningText,
 * which renders a single warning as a line. Most tests write their XML into a fresh temporary
 * folder through the Database helper, import that folder and compare whole handset and warning
 * vectors, so values, order and counts are fixed at once. The table-driven tests pin how values
 * are looked up through vendors, groups and parent devices, and how byte counts, empty sizes and
 * key codes are read. Others cover unreadable values, parent and group loops, chains of 100000
 * devices, files that are not regular or cannot be opened, and malformed XML, whose error must
 * name the file, line and column.
 */
#include "address_sanitizer.h"
#include "device_database.h"
#include "handset_values.h"
#include "unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Kind = DeviceWarning::Kind;

// Turns a u8 literal into a QString; in C++20 such literals are char8_t arrays, so the pointer is
// cast to const char* and decoded as UTF-8, which keeps the Chinese expected messages intact.
QString U(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// A database written for one test; a file given as nullptr is not written.
class Database {
public:
    // Writes each given file into the temporary folder before any import can run; vendors.xml is
    // usually left out, and the refusal test also passes nullptr for devices.xml or groups.xml to
    // leave them missing.
    Database(const char* devices, const char* groups, const char* vendors = nullptr) {
        Write("devices.xml", devices);
        Write("groups.xml", groups);
        Write("vendors.xml", vendors);
    }
    // Imports from the folder this object owns, so the object must outlive the call; a temporary,
    // as in Database(...).import(), is enough, since it lives until the end of the full expression
    // and its folder is deleted only afterwards.
    DeviceDatabase import() const { return ImportDeviceDatabase(dir_.path()); }

private:
    // Writes the text byte for byte, with no newline added, so line and column numbers in parse
    // errors count from exactly this text. ASSERT_TRUE needs a function returning void, which is
    // why the check sits here and not in the constructor; a failed open ends only this call.
    void Write(const char* name, const char* text) {
        // nullptr leaves the file absent, while an empty string still creates a zero-length file,
        // which the empty-file refusal case relies on.
        if (text == nullptr)
            return;
        QFile file(QDir(dir_.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Created fresh for each Database and removed with its contents when the object is destroyed,
    // so no test sees another test's files.
    QTemporaryDir dir_;
};

// Marks an optional Handset field as absent in expected literals, easier to read than {} among
// filled sizes.
constexpr auto kNone = std::nullopt;

} // namespace

// GoogleTest calls these PrintTo overloads when an expectation on these types fails, so a size is
// shown as width x height, such as 128x160, instead of raw bytes.
void PrintTo(const PixelSize& size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

// Prints a handset through the same text functions the program uses, followed by the note on which
// sizes are known only from their variables.
void PrintTo(const Handset& handset, std::ostream* out) {
    *out << HandsetLines(handset) << FromVariablesNote(handset.fromVariables);
}

// Prints a warning as its user-facing line, so a mismatch between warning lists shows readable
// text.
void PrintTo(const DeviceWarning& warning, std::ostream* out) {
    *out << WarningText(warning).toStdString();
}

namespace {

// Which values a J2ME Polish build defines for a device, one row per rule of its loader and per
// shape of the public database that depends on it. Every row checks the whole import.
struct RuleCase {
    // The sentence naming the rule; it is streamed with each failed expectation to tell the rows
    // apart.
    const char* rule;
    const char* devices;
    // XML text for groups.xml; rows without groups use an empty root element, since the file
    // itself must exist.
    const char* groups;
    const char* vendors; // nullptr: no vendors.xml
    // Every handset the import must give, in order; comparing whole vectors pins each field, the
    // order, and how many handsets an identifier list yields.
    std::vector<Handset> handsets;
    // The exact warnings, in the order the import must report them.
    std::vector<DeviceWarning> warnings;
};

// The handset with the sizes that a build knows only by their width and height variables.
Handset FromVariables(Handset handset, bool screen, bool canvas, bool fullCanvas) {
    // The three flags are, in order, the screen, the canvas and the full canvas, matching the
    // order of the sizes in a Handset literal; the handset is taken by value so the call can sit
    // inside a braced list of expected handsets.
    handset.fromVariables = {screen, canvas, fullCanvas};
    return handset;
}

// The rows fix the lookup order for every value: the device's own capability, then its vendor's
// with the groups the vendor lists, then the device's groups in listed order, each followed by its
// parent groups, then the parent device, resolved with its own vendor and groups. For Acme/D in
// group Tall, the screen 240x320 comes from Tall, the vendor group's canvas 100x80 beats Tall's
// 240x300, and the vendor's 64 kb, that is 65536 bytes, beats Tall's 1 MB.
TEST(DeviceDatabase, ValuesAreWhatAJ2mePolishBuildDefines) {
    // Shared empty groups.xml for rows that test devices and vendors alone.
    const char* noGroups = "<groups/>";
    // In each Handset literal the fields run: identifier, aliases, screen, canvas and full canvas
    // sizes, then the JAR and heap byte counts. Byte counts use 1024 per kb: 1.1 MB is 1153433.6
    // bytes and becomes 1153433, 0.3 kb is 307.2 and becomes 307. Acme/Child gets 102400 from its
    // vendor's 100 kb and its screen 128x160 from group Small, and from its parent both the full
    // canvas 176x220 of the parent's group Full and the 2 MB heap, 2097152 bytes, of the parent's
    // vendor.
    const RuleCase cases[] = {
        {"identifiers are split at commas only: blanks belong to the name",
         R"(<devices>
            <device><identifier>Alcatel/One Touch 735i, Alcatel/OT735i ,</identifier>
              <capability name="ScreenSize" value="128x160"/></device>
            <device><identifier>LG/C-nain 2000</identifier>
              <capability name="ScreenSize" value="128x128"/></device>
            <device><identifier>Motorola/Motoslvr L7e</identifier>
              <capability name="ScreenSize" value="176x220"/></device>
          </devices>)",
         noGroups,
         nullptr,
         {{"Alcatel/One Touch 735i", {"Alcatel/OT735i"}, PixelSize{128, 160}},
          {"LG/C-nain 2000", {}, PixelSize{128, 128}},
          {"Motorola/Motoslvr L7e", {}, PixelSize{176, 220}}},
         {}},
        {"the device's own capability beats its vendor's",
         R"(<devices>
            <device><identifier>Acme/Own</identifier>
              <capability name="ScreenSize" value="128x128"/></device>
            <device><identifier>Acme/Plain</identifier></device>
          </devices>)",
         noGroups,
         R"(<vendors><vendor><name>Acme</name>
            <capability name="ScreenSize" value="96x65"/></vendor></vendors>)",
         {{"Acme/Own", {}, PixelSize{128, 128}}, {"Acme/Plain", {}, PixelSize{96, 65}}},
         {}},
        {"the vendor, and the groups it lists, beat the device's groups",
         R"(<devices><device><identifier>Acme/D</identifier><groups>Tall</groups></device>
          </devices>)",
         R"(<groups>
            <group><name>VendorBase</name><capability name="CanvasSize" value="100x80"/></group>
            <group><name>Tall</name><capability name="ScreenSize" value="240x320"/>
              <capability name="CanvasSize" value="240x300"/>
              <capability name="MaxJarSize" value="1 MB"/></group>
          </groups>)",
         R"(<vendors><vendor><name>Acme</name><groups>VendorBase</groups>
            <capability name="MaxJarSize" value="64 kb"/></vendor></vendors>)",
         {{"Acme/D", {}, PixelSize{240, 320}, PixelSize{100, 80}, {}, 65536}},
         {}},
        {"groups in the order listed, each followed by its parent groups",
         R"(<devices>
            <device><identifier>Acme/WideFirst</identifier><groups>Wide, Tall</groups></device>
            <device><identifier>Acme/TallFirst</identifier><groups>Tall,Wide</groups></device>
          </devices>)",
         R"(<groups>
            <group><name>Base</name><capability name="CanvasSize" value="100x80"/></group>
            <group><name>Wide</name><parent>Base</parent>
              <capability name="ScreenSize" value="320x240"/></group>
            <group><name>Tall</name><capability name="ScreenSize" value="240x320"/>
              <capability name="CanvasSize" value="240x300"/></group>
          </groups>)",
         nullptr,
         {{"Acme/WideFirst", {}, PixelSize{320, 240}, PixelSize{100, 80}},
          {"Acme/TallFirst", {}, PixelSize{240, 320}, PixelSize{240, 300}}},
         {}},
        {"the parent device comes last, resolved with its own vendor and groups",
         R"(<devices>
            <device><identifier>Other/Parent</identifier><groups>Full</groups>
              <capability name="ScreenSize" value="240x320"/></device>
            <device><identifier>Acme/Child</identifier><parent>Other/Parent</parent>
              <groups>Small</groups></device>
          </devices>)",
         R"(<groups>
            <group><name>Full</name><capability name="FullCanvasSize" value="176x220"/></group>
            <group><name>Small</name><capability name="ScreenSize" value="128x160"/></group>
          </groups>)",
         R"(<vendors><vendor><name>Other</name><capability name="HeapSize" value="2 MB"/>
            </vendor><vendor><name>Acme</name><capability name="MaxJarSize" value="100 kb"/>
            </vendor></vendors>)",
         {{"Other/Parent", {}, PixelSize{240, 320}, {}, PixelSize{176, 220}, {}, 2097152},
          {"Acme/Child", {}, PixelSize{128, 160}, {}, PixelSize{176, 220}, 102400, 2097152}},
         {}},
        {"a parent named in other letter case, or by an alias, is the same device",
         R"(<devices>
            <device><identifier>Acme/Base, Acme/BaseB</identifier>
              <capability name="ScreenSize" value="176x208"/></device>
            <device><identifier>Acme/Lower</identifier><parent>acme/BASE</parent></device>
            <device><identifier>Acme/ByAlias</identifier><parent>Acme/baseb</parent></device>
          </devices>)",
         noGroups,
         nullptr,
         {{"Acme/Base", {"Acme/BaseB"}, PixelSize{176, 208}},
          {"Acme/Lower", {}, PixelSize{176, 208}},
          {"Acme/ByAlias", {}, PixelSize{176, 208}}},
         {}},
        {"an identifier of another vendor is a device with that vendor's values",
         R"(<devices><device><identifier>Acme/Phone, Other/Phone</identifier></device>
          </devices>)",
         noGroups,
         R"(<vendors>
            <vendor><name>Acme</name><capability name="ScreenSize" value="128x128"/></vendor>
            <vendor><name>Other</name><capability name="ScreenSize" value="176x208"/></vendor>
          </vendors>)",
         {{"Acme/Phone", {}, PixelSize{128, 128}}, {"Other/Phone", {}, PixelSize{176, 208}}},
         {}},
        {"Nokia/N95_8GB: its group beats its parent for the screen and the full canvas",
         R"(<devices>
            <device><identifier>Nokia/N95</identifier><groups>Series60E3FP1</groups>
              <capability name="ScreenSize" value="240x320"/>
              <capability name="FullCanvasSize" value="240x320"/></device>
            <device><identifier>Nokia/N95_8GB</identifier><parent>Nokia/N95</parent>
              <groups>Series60E3FP1</groups></device>
          </devices>)",
         R"(<groups><group><name>Series60E3FP1</name>
            <capability name="ScreenSize" value="176x208"/>
            <capability name="FullCanvasSize" value="176x208"/></group></groups>)",
         nullptr,
         {{"Nokia/N95", {}, PixelSize{240, 320}, {}, PixelSize{240, 320}},
          {"Nokia/N95_8GB", {}, PixelSize{176, 208}, {}, PixelSize{176, 208}}},
         {}},
        {"Nokia/N81_8GB: two groups beat the parent, the screen from one, the canvas from the "
         "other",
         R"(<devices>
            <device><identifier>Nokia/N81</identifier>
              <capability name="ScreenSize" value="240x320"/>
              <capability name="CanvasSize" value="240x260"/></device>
            <device><identifier>Nokia/N81_8GB</identifier><parent>Nokia/N81</parent>
              <groups>Series60E3, Series60E3Canvas</groups></device>
          </devices>)",
         R"(<groups>
            <group><name>Series60E3</name><capability name="ScreenSize" value="176x208"/></group>
            <group><name>Series60E3Canvas</name><capability name="CanvasSize" value="176x144"/>
              <capability name="ScreenSize" value="352x416"/></group>
          </groups>)",
         nullptr,
         {{"Nokia/N81", {}, PixelSize{240, 320}, PixelSize{240, 260}},
          {"Nokia/N81_8GB", {}, PixelSize{176, 208}, PixelSize{176, 144}}},
         {}},
        {"Sony-Ericsson/V600, W800, W300i: the canvas their groups give, not their parents'",
         R"(<devices>
            <device><identifier>Sony-Ericsson/K700</identifier>
              <capability name="CanvasSize" value="176x220"/></device>
            <device><identifier>Sony-Ericsson/V600</identifier><parent>Sony-Ericsson/K700</parent>
              <groups>JavaPlatform3</groups></device>
            <device><identifier>Sony-Ericsson/W800</identifier><parent>Sony-Ericsson/K700</parent>
              <groups>WalkmanScreen, JavaPlatform6</groups></device>
            <device><identifier>Sony-Ericsson/W300</identifier>
              <capability name="CanvasSize" value="128x128"/></device>
            <device><identifier>Sony-Ericsson/W300i</identifier><parent>sony-ericsson/w300</parent>
              <groups>JavaPlatform6</groups></device>
          </devices>)",
         R"(<groups>
            <group><name>JavaPlatform1</name><capability name="CanvasSize" value="176x182"/></group>
            <group><name>JavaPlatform3</name><parent>JavaPlatform1</parent></group>
            <group><name>WalkmanScreen</name><capability name="ScreenSize" value="176x220"/></group>
            <group><name>JavaPlatform6</name><capability name="CanvasSize" value="128x144"/></group>
          </groups>)",
         R"(<vendors><vendor><name>Sony-Ericsson</name>
            <capability name="HeapSize" value="1.5 MB"/></vendor></vendors>)",
         {{"Sony-Ericsson/K700", {}, {}, PixelSize{176, 220}, {}, {}, 1572864},
          {"Sony-Ericsson/V600", {}, {}, PixelSize{176, 182}, {}, {}, 1572864},
          {"Sony-Ericsson/W800", {}, PixelSize{176, 220}, PixelSize{128, 144}, {}, {}, 1572864},
          {"Sony-Ericsson/W300", {}, {}, PixelSize{128, 128}, {}, {}, 1572864},
          {"Sony-Ericsson/W300i", {}, {}, PixelSize{128, 144}, {}, {}, 1572864}},
         {}},
        {"decimal byte counts are cut down to a whole byte",
         R"(<devices><device><identifier>Acme/Bytes</identifier>
            <capability name="ScreenSize" value="1x1"/>
            <capability name="MaxJarSize" value="1.1 MB"/>
            <capability name="HeapSize" value="0.3 kb"/></device></devices>)",
         noGroups,
         nullptr,
         {{"Acme/Bytes", {}, PixelSize{1, 1}, {}, {}, 1153433, 307}},
         {}},
        {"a count above 0 but below one byte is unreadable, not a limit of 0",
         R"(<devices><device><identifier>Acme/Tiny</identifier>
            <capability name="ScreenSize" value="1x1"/>
            <capability name="MaxJarSize" value="0.0000001 kb"/></device></devices>)",
         noGroups,
         R"(<vendors><vendor><name>Acme</name><capability name="MaxJarSize" value="64 kb"/>
            </vendor></vendors>)",
         {{"Acme/Tiny", {}, PixelSize{1, 1}}},
         {{Kind::UnreadableValue, "Acme/Tiny", "MaxJarSize", "0.0000001 kb", {}}}},
        {"Nokia/6030: an own empty size removes it, the variables of the group stay",
         R"(<devices><device><identifier>Nokia/6030</identifier><groups>Series40DP2</groups>
            <capability name="FullCanvasSize" value=""/></device></devices>)",
         R"(<groups><group><name>Series40DP2</name>
            <capability name="ScreenSize" value="128x128"/>
            <capability name="FullCanvasSize" value="128x128"/></group></groups>)",
         nullptr,
         {FromVariables({"Nokia/6030", {}, PixelSize{128, 128}, {}, PixelSize{128, 128}}, false,
                        false, true)},
         {}},
        {"Nokia/6021 and the Series40 groups: a group's empty size keeps its parent group's "
         "variables",
         R"(<devices><device><identifier>Nokia/6021</identifier><groups>Series40E2</groups>
            </device></devices>)",
         R"(<groups>
            <group><name>Series40</name><capability name="CanvasSize" value="128x128"/>
              <capability name="FullCanvasSize" value="128x160"/></group>
            <group><name>Series40E2</name><parent>Series40</parent>
              <capability name="CanvasSize" value=""/>
              <capability name="FullCanvasSize" value=" "/></group>
          </groups>)",
         nullptr,
         {FromVariables({"Nokia/6021", {}, {}, PixelSize{128, 128}, PixelSize{128, 160}}, false,
                        true, true)},
         {}},
        {"Sony-Ericsson JavaPlatform5 and JavaPlatform6: a group's empty size keeps the parent "
         "device's variables",
         R"(<devices>
            <device><identifier>Sony-Ericsson/K750</identifier><groups>JavaPlatform5</groups>
              </device>
            <device><identifier>Sony-Ericsson/K610</identifier><parent>Sony-Ericsson/K750</parent>
              <groups>JavaPlatform6</groups></device>
          </devices>)",
         R"(<groups>
            <group><name>JavaPlatform5</name><capability name="ScreenSize" value="176x220"/>
              <capability name="CanvasSize" value="176x176"/></group>
            <group><name>JavaPlatform6</name><capability name="ScreenSize" value=""/>
              <capability name="CanvasSize" value=""/></group>
          </groups>)",
         nullptr,
         {{"Sony-Ericsson/K750", {}, PixelSize{176, 220}, PixelSize{176, 176}},
          FromVariables({"Sony-Ericsson/K610", {}, PixelSize{176, 220}, PixelSize{176, 176}}, true,
                        true, false)},
         {}},
        {"an unknown group is told; the known ones still count",
         R"(<devices><device><identifier>Acme/G</identifier><groups>Gone, Known</groups>
            </device></devices>)",
         R"(<groups><group><name>Known</name><capability name="ScreenSize" value="2x2"/>
            </group></groups>)",
         R"(<vendors><vendor><name>Acme</name><groups>Lost</groups></vendor></vendors>)",
         {{"Acme/G", {}, PixelSize{2, 2}}},
         {{Kind::UnknownVendorGroup, "Acme", {}, "Lost", {}},
          {Kind::UnknownGroup, "Acme/G", {}, "Gone", {}}}},
        {"a parent missing or defined after the device is told; a later one still gives its "
         "values",
         R"(<devices>
            <device><identifier>Acme/Orphan</identifier><parent>Acme/Gone</parent>
              <capability name="ScreenSize" value="3x3"/></device>
            <device><identifier>Acme/Early</identifier><parent>Acme/Late</parent></device>
            <device><identifier>Acme/Late</identifier>
              <capability name="ScreenSize" value="4x4"/></device>
          </devices>)",
         noGroups,
         nullptr,
         {{"Acme/Orphan", {}, PixelSize{3, 3}},
          {"Acme/Early", {}, PixelSize{4, 4}},
          {"Acme/Late", {}, PixelSize{4, 4}}},
         {{Kind::UnknownParent, "Acme/Orphan", {}, "Acme/Gone", {}},
          {Kind::ParentDefinedLater, "Acme/Early", {}, "Acme/Late", {}}}},
        {"an identifier given twice, in any letter case, stays with its first device",
         R"(<devices>
            <device><identifier>Acme/Dup</identifier>
              <capability name="ScreenSize" value="5x5"/></device>
            <device><identifier>acme/DUP, Acme/Other</identifier>
              <capability name="ScreenSize" value="6x6"/></device>
            <device><identifier>Acme/Dup</identifier></device>
          </devices>)",
         noGroups,
         nullptr,
         {{"Acme/Dup", {}, PixelSize{5, 5}}, {"Acme/Other", {}, PixelSize{6, 6}}},
         {{Kind::DuplicateIdentifier, "acme/DUP", {}, "Acme/Dup", {}},
          {Kind::DuplicateIdentifier, "Acme/Dup", {}, "Acme/Dup", {}}}},
        {"an external entity is never read, and told",
         R"(<!DOCTYPE devices [<!ENTITY model SYSTEM "model.txt">]>
          <devices><device><identifier>Acme/&model;X</identifier>
            <capability name="ScreenSize" value="7x7"/></device></devices>)",
         noGroups,
         nullptr,
         {{"Acme/X", {}, PixelSize{7, 7}}},
         {{Kind::ExternalEntity, "devices.xml", {}, "model", {}}}},
    };
    // In the rows on empty values, an own empty size, or a group's empty or blank one, does not
    // leave the size unknown: the value found further down the lookup order still fills the
    // handset, and the matching fromVariables flag is set. For Nokia/6021, whose group Series40E2
    // blanks both canvases, 128x128 and 128x160 come from the parent group Series40, and the flags
    // read false, true, true.
    for (const RuleCase& c : cases) {
        // Each row gets its own temporary folder, which exists until this statement has finished
        // importing it.
        const DeviceDatabase imported = Database(c.devices, c.groups, c.vendors).import();
        // No row here is malformed, so any error text is a failure; the rule is printed with it to
        // name the row.
        EXPECT_TRUE(imported.error.isEmpty()) << c.rule << ": " << imported.error.toStdString();
        // Whole-vector equality also fixes how identifier lists split: a list such as "X, Y ,"
        // within one vendor gives one handset with Y as its alias, ends trimmed, the empty last
        // piece dropped and inner blanks kept, while identifiers of different vendors become
        // separate handsets. A later identifier already taken, in any letter case, is dropped, and
        // a device left with no identifier gives no handset, as with the third Acme/Dup.
        EXPECT_EQ(imported.handsets, c.handsets) << c.rule;
        // Warning order is pinned as well: a vendor's unknown group is reported before the
        // device's own unknown group, and a parent defined after its child still gives its values
        // but draws a warning. A count above zero yet below one byte, 0.0000001 kb, is reported as
        // unreadable and, being the device's own value, still hides the vendor's 64 kb.
        EXPECT_EQ(imported.warnings, c.warnings) << c.rule;
    }
}

// vendors.xml is never written here; the import must still succeed.
TEST(DeviceDatabase, VendorsFileIsOptional) {
    const Database database(R"(<devices><device><identifier>Acme/A</identifier>
        <groups>G</groups></device></devices>)",
                            R"(<groups><group><name>G</name>
        <capability name="ScreenSize" value="96x65"/></group></groups>)");
    const DeviceDatabase imported = database.import();
    ASSERT_TRUE(imported.error.isEmpty()) << imported.error.toStdString();
    ASSERT_EQ(imported.handsets.size(), 1u);
    // 96x65 can only come from group G, so this shows that device groups apply without a vendors
    // file.
    EXPECT_EQ(imported.handsets[0].screen, (PixelSize{96, 65}));
}

// Unreadable text leaves a value unknown rather than failing the import. Group G's heap and canvas
// texts are unreadable for both devices, so every device that inherits them gets its own warning,
// while the vendor's 64kb, written without a blank, still reads as 65536 bytes for Acme/B.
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
    // Acme/B's own screen is readable, so it has a size and draws no WithoutSize warning; its JAR
    // size comes from the vendor.
    EXPECT_EQ(imported.handsets[1],
              (Handset{"Acme/B", {}, PixelSize{128, 128}, kNone, kNone, 65536, kNone}));
    // Within one device the warnings follow the order screen, canvas, JAR size, heap, not the
    // order of the files, and the WithoutSize warning follows them, since Acme/A ends with none of
    // the three sizes.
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

// A device's key codes are looked up as its sizes are: its own, its vendor's and the vendor's
// groups', its groups' in order with their parents, then its parent device's.
TEST(DeviceDatabase, KeyCodesAreLookedUpAsTheOtherValues) {
    // Key capabilities start with key., matched in any letter case as KEY.RIGHTSOFTKEY shows, and
    // key.MiddleSoftKey sets GameKey::Ok. Other/Grouped takes Up -11 from First, which precedes
    // Second's -12, Down -13 from Second, and Ok -15 from First's parent Base.
    const Database database(R"(<devices>
        <device><identifier>Acme/Own</identifier>
          <capability name="ScreenSize" value="128x128"/>
          <capability name="key.LeftSoftKey" value="21"/></device>
        <device><identifier>Acme/Plain</identifier>
          <capability name="ScreenSize" value="128x128"/></device>
        <device><identifier>Other/Grouped</identifier><groups>First, Second</groups>
          <capability name="ScreenSize" value="176x208"/></device>
        <device><identifier>Other/Child</identifier><parent>Other/Grouped</parent>
          <capability name="KEY.RIGHTSOFTKEY" value="-7, 22"/></device>
        <device><identifier>Other/Broken</identifier><parent>Acme/Own</parent>
          <capability name="key.LeftSoftKey" value="left"/></device>
        <device><identifier>Acme/Twin, Other/Twin</identifier>
          <capability name="ScreenSize" value="240x320"/></device>
      </devices>)",
                            R"(<groups>
        <group><name>Base</name><capability name="key.MiddleSoftKey" value="-15"/></group>
        <group><name>First</name><parent>Base</parent>
          <capability name="key.up" value="-11"/></group>
        <group><name>Second</name><capability name="key.up" value="-12"/>
          <capability name="key.down" value="-13"/></group>
        <group><name>VendorGroup</name><capability name="key.RightSoftKey" value="23"/></group>
      </groups>)",
                            R"(<vendors><vendor><name>Acme</name><groups>VendorGroup</groups>
          <capability name="key.LeftSoftKey" value="-20"/></vendor></vendors>)");
    // Other/Child's value "-7, 22" yields -7 for RightSoft, and its other keys come from its
    // parent Other/Grouped.
    const DeviceDatabase imported = database.import();
    ASSERT_TRUE(imported.error.isEmpty()) << imported.error.toStdString();
    // Only the keys each handset sets are listed; all others stay at their default in the
    // KeyOverrides built from them below.
    const struct {
        const char* id;
        // Pairs of game key and code the handset must end with.
        std::vector<std::pair<GameKey, int>> own;
    } expected[] = {
        {"Acme/Own", {{GameKey::LeftSoft, 21}, {GameKey::RightSoft, 23}}},
        {"Acme/Plain", {{GameKey::LeftSoft, -20}, {GameKey::RightSoft, 23}}},
        {"Other/Grouped", {{GameKey::Up, -11}, {GameKey::Down, -13}, {GameKey::Ok, -15}}},
        {"Other/Child",
         {{GameKey::Up, -11}, {GameKey::Down, -13}, {GameKey::Ok, -15}, {GameKey::RightSoft, -7}}},
        // Unreadable, its own value still hides its parent's.
        {"Other/Broken", {{GameKey::RightSoft, 23}}},
        // Another vendor's identifier of one device is a handset of its own when its keys differ.
        {"Acme/Twin", {{GameKey::LeftSoft, -20}, {GameKey::RightSoft, 23}}},
        {"Other/Twin", {}},
    };
    // Seven handsets: the twin identifiers give two, so the count checks that the split happened.
    ASSERT_EQ(imported.handsets.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Handset& handset = imported.handsets[i];
        EXPECT_EQ(handset.id, expected[i].id);
        // Built fresh per handset so no expectation carries into the next; each GameKey indexes
        // the overrides by its numeric value.
        KeyOverrides keys;
        for (const auto& [key, code] : expected[i].own)
            keys[std::size_t(key)] = code;
        // The whole set is compared, so an extra inherited key fails as surely as a missing one.
        EXPECT_EQ(handset.keys, keys) << handset.id;
        // No device here keeps an alias: Acme/Twin and Other/Twin differ in their keys and so
        // stand as two handsets.
        EXPECT_TRUE(handset.aliases.empty()) << handset.id;
    }
    // Only the broken key draws a warning; Other/Broken's unreadable own value still hides the 21
    // of its parent Acme/Own, while RightSoft 23 reaches it through that parent's vendor group.
    const std::vector<DeviceWarning> warnings = {
        {Kind::UnreadableValue, "Other/Broken", "key.LeftSoftKey", "left", {}}};
    EXPECT_EQ(imported.warnings, warnings);
}

// Any one of screen, canvas or full canvas gives a device a size; byte counts alone do not, nor
// does an empty screen value. All five devices still come back as handsets, and only the two
// without a size draw a warning.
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
        <device><identifier>A/Blank</identifier>
          <capability name="ScreenSize" value=""/></device>
      </devices>)",
                            "<groups/>");
    const DeviceDatabase imported = database.import();
    // The count shows that a device without a size stays in the list.
    ASSERT_EQ(imported.handsets.size(), 5u);
    const std::vector<DeviceWarning> expected = {
        {Kind::WithoutSize, "A/Bytes", {}, {}, {}},
        {Kind::WithoutSize, "A/Blank", {}, {}, {}},
    };
    EXPECT_EQ(imported.warnings, expected);
}

// Like RuleCase without a vendors file, since these loops need only devices and groups.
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
    // For two devices each the other's parent, both end with the loop's combined values, 10x10
    // from L/B and 1024 from L/A's 1k, and L/C inherits the same through L/A. A loop path starts
    // and ends with the same member, so L/A, L/B, L/A has three entries for two devices. In the
    // group loop, the device's chain is G2, G1, G3: G1's screen 7x7 beats G3's 8x8, the heap 2
    // comes from G2 and the JAR size 3 from G3.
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
            <device><identifier>L/Self</identifier><parent>L/Self</parent>
              <capability name="ScreenSize" value="5x5"/></device>
            <device><identifier>L/Child</identifier><parent>L/Self</parent></device>
          </devices>)",
         noGroups,
         {{"L/Self", {}, PixelSize{5, 5}, kNone, kNone, kNone, kNone},
          {"L/Child", {}, PixelSize{5, 5}, kNone, kNone, kNone, kNone}},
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
    // Each row runs in its own folder without vendors.xml; only handsets and warnings are compared
    // here.
    for (const LoopCase& c : cases) {
        const DeviceDatabase imported = Database(c.devices, c.groups).import();
        EXPECT_EQ(imported.handsets, c.handsets) << c.name;
        EXPECT_EQ(imported.warnings, c.warnings) << c.name;
    }
}

// Far deeper than a recursive walk's stack would allow; each parent defined before its child.
TEST(DeviceDatabase, DeepParentChainsResolve) {
    // The chain is written root first: D/100000 holds the screen and each later D/i names D/i+1,
    // so every parent precedes its child and no warning may appear.
    constexpr int kDepth = 100000;
    QByteArray devices = "<devices><device><identifier>D/" + QByteArray::number(kDepth) +
                         R"(</identifier><capability name="ScreenSize" value="3x4"/></device>)";
    // Counts i down from kDepth-1 to 0; the decrement sits in the condition so the body sees each
    // value once.
    for (int i = kDepth; i-- > 0;)
        devices += "<device><identifier>D/" + QByteArray::number(i) + "</identifier><parent>D/" +
                   QByteArray::number(i + 1) + "</parent></device>";
    devices += "</devices>";
    const DeviceDatabase imported = Database(devices.constData(), "<groups/>").import();
    // kDepth+1 handsets in file order, so the last is D/0, which must reach the screen 3x4 through
    // 100000 parent links.
    ASSERT_EQ(imported.handsets.size(), static_cast<std::size_t>(kDepth + 1));
    EXPECT_EQ(imported.handsets.back().id, "D/0");
    EXPECT_EQ(imported.handsets.back().screen, (PixelSize{3, 4}));
    EXPECT_EQ(imported.warnings, std::vector<DeviceWarning>());
}

// One loop of many devices, one of them giving the screen: every member takes it, once round.
TEST(DeviceDatabase, LongLoopsResolveOnceRound) {
    // Device L/i names L/(i+1) mod kLength as its parent, so L/19999 closes the ring at L/0.
    constexpr int kLength = 20000;
    QByteArray devices = "<devices>";
    for (int i = 0; i < kLength; ++i)
        devices += "<device><identifier>L/" + QByteArray::number(i) + "</identifier><parent>L/" +
                   QByteArray::number((i + 1) % kLength) + "</parent>" +
                   (i == kLength / 2 ? R"(<capability name="ScreenSize" value="9x9"/>)" : "") +
                   "</device>";
    devices += "</devices>";
    const DeviceDatabase imported = Database(devices.constData(), "<groups/>").import();
    ASSERT_EQ(imported.handsets.size(), static_cast<std::size_t>(kLength));
    EXPECT_TRUE(
        std::all_of(imported.handsets.begin(), imported.handsets.end(), [](const Handset& h) {
            return h.screen == PixelSize{9, 9};
        }));
    // Exactly one warning for the whole ring: the loop itself.
    ASSERT_EQ(imported.warnings.size(), 1u);
    EXPECT_EQ(imported.warnings[0].kind, Kind::DeviceLoop);
    // The path lists all 20000 members plus the first again at its end, hence kLength+1.
    EXPECT_EQ(imported.warnings[0].loop.size(), static_cast<std::size_t>(kLength + 1));
}

// A named pipe where devices.xml belongs would wait for a writer forever.
TEST(DeviceDatabase, OnlyRegularFilesAreRead) {
    // The folder gets a FIFO named devices.xml and a valid groups.xml, so only the file type can
    // make the import refuse.
    QTemporaryDir dir;
    const QByteArray devices = QFile::encodeName(QDir(dir.path()).filePath("devices.xml"));
    // mkfifo returns 0 on success; mode 0600 gives the owner read and write.
    ASSERT_EQ(::mkfifo(devices.constData(), 0600), 0);
    QFile groups(QDir(dir.path()).filePath("groups.xml"));
    ASSERT_TRUE(groups.open(QIODevice::WriteOnly));
    groups.write("<groups/>");
    // Closed before the import so the written text is on disk when it is read.
    groups.close();
    const DeviceDatabase imported = ImportDeviceDatabase(dir.path());
    // The full error text is compared here, not only a prefix, and no handset may come out.
    EXPECT_EQ(imported.error, U(u8"无法读取 devices.xml：不是普通文件"));
    EXPECT_TRUE(imported.handsets.empty());
}

// What the system says stays in the message, after the program's own sentence.
TEST(DeviceDatabase, AFileThatCannotBeOpenedIsToldInChineseWithTheSystemsText) {
    // Each way devices.xml can be unreadable, with the exact message expected; a folder in its
    // place is refused like the FIFO, a missing file has a message of its own, and the permission
    // and open-file cases carry the system's text in parentheses.
    const struct {
        Unreadable kind;
        const char8_t* error;
    } cases[] = {
        {Unreadable::Folder, u8"无法读取 devices.xml：不是普通文件"},
        {Unreadable::Missing, u8"缺少 devices.xml"},
        {Unreadable::NoPermission, u8"无法读取 devices.xml：没有权限（Permission denied）"},
        {Unreadable::TooManyOpenFiles,
         u8"无法读取 devices.xml：打开的文件太多（Too many open files）"},
    };
    for (const auto& c : cases) {
        // The sanitizers' runtime checks an object's type through a pipe of its own, which it
        // cannot open once no descriptor is left; the plain build runs this case.
        if (MIDP_ADDRESS_SANITIZER && c.kind == Unreadable::TooManyOpenFiles)
            continue;
        // Each case gets a fresh folder in which devices.xml is made unreadable in the given way.
        QTemporaryDir dir;
        // The path goes through QFile::encodeName here and QFile::decodeName in the call below,
        // the pair Qt provides for converting between QString and local file names.
        const std::filesystem::path folder = QFile::encodeName(dir.path()).toStdString();
        MakeUnreadable(c.kind, folder, "devices.xml");
        // The import runs through ReadInChild with the same kind, and only its error text comes
        // back as a std::string to compare.
        const std::string error = ReadInChild(c.kind, [&] {
            return ImportDeviceDatabase(QFile::decodeName(folder.c_str())).error.toStdString();
        });
        // The kind is streamed as a number to tell the cases apart on failure.
        EXPECT_EQ(error, reinterpret_cast<const char*>(c.error)) << int(c.kind);
    }
}

// A device's unknown parent, a group's unknown parent and an unknown group of the device are each
// reported and skipped, while the known group G still gives the screen 2x2. The expected warnings
// come in that order: device parent, group parent, device group.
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

// A folder that must fail to import, with the start of its expected error.
struct RefusalCase {
    const char* name;
    const char* devices; // nullptr: the file is missing
    const char* groups;
    const char* vendors;
    // Only a prefix is checked, so the parser's own wording after the colon is not pinned.
    QString error;
};

// A folder that cannot be read whole gives nothing, and says which file and where: the column is
// the one where reading stopped, just past the faulty markup.
TEST(DeviceDatabase, BrokenOrMissingFilesAreRefused) {
    // A valid devices.xml for rows whose fault lies in another file.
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
        // Every refused folder must also give an empty handset list, never a partial import.
        EXPECT_TRUE(imported.error.startsWith(c.error))
            << c.name << ": " << imported.error.toStdString();
        EXPECT_EQ(imported.handsets, std::vector<Handset>()) << c.name;
    }
}

// WarningText turns each kind into one Chinese line naming the subject and, where set, the
// capability, the value, the other name or the loop path; each text is compared whole.
TEST(DeviceDatabase, WarningsReadAsOneLineEach) {
    // The last case has 17 devices in its path plus the repeated first: the text shows the first
    // eight entries, then the count 17 between ellipses, then the last eight, ending at the
    // repeated 1.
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
        {{Kind::UnknownVendorGroup, "A", {}, "G", {}}, U(u8"厂商“A”的分组“G”没有定义，已忽略")},
        {{Kind::ParentDefinedLater, "A/B", {}, "A/C", {}},
         U(u8"设备“A/B”的上级“A/C”定义在它之后，J2ME Polish 会拒绝这个机型库")},
        {{Kind::DuplicateIdentifier, "a/b", {}, "A/B", {}},
         U(u8"标识“a/b”重复，已归前面的设备“A/B”，这一处已略去")},
        {{Kind::ExternalEntity, "devices.xml", {}, "e", {}},
         U(u8"devices.xml 声明了外部实体“e”，它不会被读取：引用它的地方缺少这段文字")},
        // A long loop shows its ends and its length, not a line of a whole screen.
        {{Kind::DeviceLoop,
          "1",
          {},
          {},
          {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
           "17", "1"}},
         U(u8"设备的上级形成循环：1 → 2 → 3 → 4 → 5 → 6 → 7 → 8 → …（共 17 项）… → 11 → 12 → "
           u8"13 → 14 → 15 → 16 → 17 → 1，在循环处停止继承")},
    };
    // Structured bindings take each warning and its expected line from the pairs.
    for (const auto& [warning, text] : cases)
        EXPECT_EQ(WarningText(warning), text);
}

} // namespace
