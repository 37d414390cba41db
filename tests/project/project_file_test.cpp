/*
 * Exercises the project file. ParseProject reads JSON bytes into a ProjectReadResult, whose ok,
 * message and project (or document() for the file's screen) the tests check, and ProjectJson
 * writes a ProjectContents or a single ProjectDocument back. Most tests write, parse and write
 * again, requiring the second write to match the first byte for byte, and check that defaults are
 * left out so older files stay unchanged. Refusals are checked by a piece of their Chinese message
 * that names the field path. ReadProjectFile adds size caps and the system's reasons,
 * CheckedProjectJson refuses a save the reader would refuse, and SetTextTranslator changes the
 * wording of messages.
 */
#include "project_file.h"

#include "layout_state.h"
#include "translation.h"
#include "unreadable_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A version 1 file with a 240x320 screen. pictures is spliced in unchecked, so refusal cases can
// pass anything, even something that is not an array.
QByteArray Minimal(const QByteArray& pictures = "[]") {
    return R"({"format": "midp-screen-layout", "version": 1,
               "screen": {"width": 240, "height": 320}, "pictures": )" +
           pictures + "}";
}

// A version 2 project: a first screen "a" of the default class, then second.
QByteArray Screens(const QByteArray& second) {
    // The second screen is spliced in after the first, whose comma is already written, so it must
    // be a single JSON object. Screen "a" has no class key, which gives it the default class.
    return R"({"format": "midp-screen-layout", "version": 2, "screens": [
               {"name": "a", "screen": {"width": 1, "height": 1}, "pictures": []}, )" +
           second + "]}";
}

} // namespace

TEST(ProjectFile, OnlyTheDocumentedFieldsOpen) {
    // Positions at both ends of the short range, -32768 and 32767, are accepted, and a missing
    // name reads as no value rather than an empty one.
    const ProjectReadResult read =
        ParseProject(Minimal(R"([{"file": "pics/bg.png", "name": "bg", "x": 10, "y": 20},
                                 {"file": "/abs/b.png", "x": -32768, "y": 32767}])"));
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(read.document().screenWidth, 240);
    EXPECT_EQ(read.document().screenHeight, 320);
    ASSERT_EQ(read.document().pictures.size(), 2u);
    EXPECT_EQ(read.document().pictures[0].file, "pics/bg.png");
    EXPECT_EQ(read.document().pictures[0].name, std::optional<std::string>("bg"));
    EXPECT_EQ(read.document().pictures[0].x, 10);
    EXPECT_EQ(read.document().pictures[0].y, 20);
    EXPECT_FALSE(read.document().pictures[1].name.has_value());
    EXPECT_FALSE(read.document().pictures[1].tag.has_value());
    EXPECT_EQ(read.document().pictures[1].x, -32768);
    EXPECT_EQ(read.document().pictures[1].y, 32767);
    // loadedCount is missing from the file and stays unset instead of becoming 0.
    EXPECT_FALSE(read.document().loadedCount.has_value());
}

TEST(ProjectFile, WrittenFileReadsBackTheSameAndIsStable) {
    ProjectDocument document;
    document.screenWidth = 800;
    // A height of 0 is inside the 0..600 range that BadFilesAreRefusedWithTheirProblem checks, so
    // it must survive the round trip.
    document.screenHeight = 0;
    document.loadedCount = 7;
    document.screenTexts = false;
    document.pictures.push_back({"pics/背景.png", std::string("背景"), -5, 600, 3, {}});
    // An empty name is not the same as no name: it is written and reads back as an empty string.
    document.pictures.push_back({"x.gif", std::string(""), 0, 0, 6, {}});
    const QByteArray json = ProjectJson(document);
    const ProjectReadResult read = ParseProject(json);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    // Writing what was read must give the same bytes, so the output's key order and formatting are
    // fixed.
    EXPECT_EQ(ProjectJson(read.document()), json);
    EXPECT_EQ(read.document().loadedCount, std::optional<int>(7));
    EXPECT_EQ(read.document().screenTexts, std::optional<bool>(false));
    EXPECT_EQ(read.document().pictures[0].name, std::optional<std::string>("背景"));
    EXPECT_EQ(read.document().pictures[1].name, std::optional<std::string>(""));
    EXPECT_EQ(read.document().pictures[1].tag, std::optional<int>(6));
    // Pretty-printed, one key a line, so that a change shows as a small diff.
    EXPECT_TRUE(json.contains("\n        \"format\": \"midp-screen-layout\"") ||
                json.contains("\n    \"format\": \"midp-screen-layout\""));
    EXPECT_TRUE(json.contains("背景")); // UTF-8, not escaped
}

TEST(ProjectFile, GridHiddenAndLockedReadBackAndStayOutWhileDefault) {
    ProjectDocument document;
    document.pictures.push_back({"a.png", std::string("a"), 1, 2, 0, {}});
    document.pictures.push_back({"b.png", std::string("b"), 3, 4, 1, {}});
    const QByteArray plain = ProjectJson(document);
    // With every option at its default, none of the three keys is written at all.
    for (const char* key : {"grid", "hidden", "locked"})
        EXPECT_FALSE(plain.contains(key)) << key;
    EXPECT_EQ(ParseProject(plain).document().grid, LayoutState::kDefaultGrid);

    struct Case {
        int grid;
        bool hidden;
        bool locked;
    };
    // Grids at both ends of 1..256, with mixes of the two flags. Only the second picture changes,
    // so the first must read back with both flags false in each case.
    for (const Case c : {Case{1, true, false}, Case{256, false, true}, Case{8, true, true}}) {
        document.grid = c.grid;
        document.pictures[1].hidden = c.hidden;
        document.pictures[1].locked = c.locked;
        const QByteArray json = ProjectJson(document);
        // grid is written only when it differs from kDefaultGrid, whichever of these cases that
        // turns out to be.
        EXPECT_EQ(json.contains("\"grid\""), c.grid != LayoutState::kDefaultGrid) << c.grid;
        EXPECT_EQ(json.contains("\"hidden\": true"), c.hidden);
        EXPECT_EQ(json.contains("\"locked\": true"), c.locked);
        const ProjectReadResult read = ParseProject(json);
        ASSERT_TRUE(read.ok) << read.message.toStdString();
        EXPECT_EQ(read.document().grid, c.grid);
        EXPECT_FALSE(read.document().pictures[0].hidden || read.document().pictures[0].locked);
        EXPECT_EQ(read.document().pictures[1].hidden, c.hidden);
        EXPECT_EQ(read.document().pictures[1].locked, c.locked);
        EXPECT_EQ(ProjectJson(read.document()), json);
    }
    // Beside the screen's size, in a screen of several too.
    document.grid = 16;
    ProjectContents two;
    // Two copies of the document under different names and grids; each screen reads back with its
    // own grid.
    two.screens = {document, document};
    two.screens[0].name = "a";
    two.screens[1].name = "b";
    two.screens[1].grid = 32;
    const ProjectReadResult read = ParseProject(ProjectJson(two));
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(read.project.screens[0].grid, 16);
    EXPECT_EQ(read.project.screens[1].grid, 32);
}

TEST(ProjectFile, TwoScreensOfOneClassOpenForTheirMending) {
    const ProjectReadResult read = ParseProject(
        Screens(R"({"name": "b", "screen": {"width": 1, "height": 1}, "pictures": []})"));
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    ASSERT_EQ(read.project.screens.size(), 2u);
    EXPECT_EQ(read.project.screens[1].name, "b");
    EXPECT_EQ(read.project.screens[0].classes, read.project.screens[1].classes);
}

TEST(ProjectFile, BadFilesAreRefusedWithTheirProblem) {
    struct Case {
        const char* name;
        QByteArray json;
        const char* message; // a part of the message
    };
    // Each case must fail with a message containing its fragment; fragments are Chinese and give
    // the field path, such as screens[1].pictures[0].x for a picture of the second screen. "values
    // past any layout" writes "0," four million times plus a final 0, making 4000001 values, one
    // past the limit the message names.
    const Case cases[] = {
        {"not json", "{\n  \"format\": \"midp-screen-layout\",\n  \"version\": 1,,\n}",
         "第 3 行第 17 列"},
        {"json column counts characters", "{\"名字\": 1 2}", "第 1 行第 11 列"},
        {"top level array", "[]", "顶层不是 JSON 对象"},
        {"other format", R"({"format": "x", "version": 1, "screen": {"width": 1, "height": 1}})",
         "format"},
        {"version newer", R"({"format": "midp-screen-layout", "version": 3,
            "screen": {"width": 1, "height": 1}})",
         "版本 3"},
        {"v2 without screens", R"({"format": "midp-screen-layout", "version": 2})",
         "缺少字段 screens"},
        {"v2 screens not array", R"({"format": "midp-screen-layout", "version": 2, "screens": {}})",
         "screens 应为数组"},
        {"v2 no screen at all", R"({"format": "midp-screen-layout", "version": 2, "screens": []})",
         "没有屏幕"},
        {"v2 screen without name",
         Screens(R"({"screen": {"width": 1, "height": 1}, "pictures": []})"),
         "缺少字段 screens[1].name"},
        {"v2 screen without pictures",
         Screens(R"({"name": "b", "screen": {"width": 1, "height": 1}})"),
         "缺少字段 screens[1].pictures"},
        {"v2 screen without size", Screens(R"({"name": "b", "pictures": []})"),
         "缺少字段 screens[1].screen"},
        {"v2 picture field named with its screen",
         Screens(R"({"name": "b", "screen": {"width": 1, "height": 1},
                     "pictures": [{"file": "a.png", "x": 1.5, "y": 0}]})"),
         "screens[1].pictures[0].x 应为整数"},
        {"v2 same name twice",
         Screens(
             R"({"name": "a", "class": "B", "screen": {"width": 1, "height": 1}, "pictures": []})"),
         "都叫“a”"},
        {"v2 screen name with a NUL",
         Screens(R"({"name": "b\u0000", "screen": {"width": 1, "height": 1}, "pictures": []})"),
         "screens[1].name 含有空字符 U+0000"},
        {"v1 with keys of version 2",
         R"({"format": "midp-screen-layout", "version": 1, "screen": {"width": 1, "height": 1},
            "pictures": [], "class": "Menu", "screens": []})",
         "版本 1 的文件不能有字段 class、screens"},
        {"v2 with keys of version 1 at the top",
         R"({"format": "midp-screen-layout", "version": 2, "screen": {"width": 1, "height": 1},
            "pictures": [], "screens": [{"name": "a", "screen": {"width": 1, "height": 1},
            "pictures": []}]})",
         "版本 2 的文件顶层不能有字段 pictures、screen"},
        {"values past any layout",
         Minimal("[" + QByteArray(4000000, '0').replace("0", "0,") + "0]"), "4000000 个的上限"},
        {"v2 class no identifier",
         Screens(
             R"({"name": "b", "class": "class", "screen": {"width": 1, "height": 1}, "pictures": []})"),
         "类名"},
        {"v2 midlet without package",
         Screens(
             R"({"name": "b", "class": "B", "midlet": "Main", "screen": {"width": 1, "height": 1}, "pictures": []})"),
         "MIDlet"},
        {"target id twice",
         R"({"format": "midp-screen-layout", "version": 1, "screen": {"width": 1, "height": 1},
            "targets": [{"id": "A/1", "width": 128, "height": 128},
                        {"id": "A/1", "width": 176, "height": 208}]})",
         "“A/1”在 targets 中出现了两次"},
        {"target without width",
         R"({"format": "midp-screen-layout", "version": 1, "screen": {"width": 1, "height": 1},
            "targets": [{"id": "A/1", "height": 128}]})",
         "缺少字段 targets[0].width"},
        {"target size unknown",
         R"({"format": "midp-screen-layout", "version": 1, "screen": {"width": 1, "height": 1},
            "targets": [{"id": "A/1", "width": 1, "height": 1, "size": "full"}]})",
         "targets[0].size"},
        {"target symbol no symbol",
         R"({"format": "midp-screen-layout", "version": 1, "screen": {"width": 1, "height": 1},
            "targets": [{"id": "A/1", "width": 1, "height": 1, "symbol": "1 x"}]})",
         "不是预处理符号"},
        {"target symbol that Antenna reads without its underscore",
         R"({"format": "midp-screen-layout", "version": 1, "screen": {"width": 1, "height": 1},
            "targets": [{"id": "A/1", "width": 1, "height": 1, "symbol": "_S208"}]})",
         "“_S208”不是预处理符号"},
        {"anchor word unknown",
         Minimal(R"([{"file": "a.png", "x": 0, "y": 0, "anchor": {"x": "top"}}])"),
         "pictures[0].anchor.x 的值“top”"},
        {"override of a target not listed",
         Minimal(R"([{"file": "a.png", "x": 0, "y": 0, "overrides": {"B/2": {"x": 1, "y": 2}}}])"),
         "pictures[0].overrides 中的机型“B/2”不在 targets 中"},
        {"override without y",
         Minimal(R"([{"file": "a.png", "x": 0, "y": 0, "overrides": {"B/2": {"x": 1}}}])"),
         "缺少字段 pictures[0].overrides[\"B/2\"].y"},
        {"own file for a target not listed",
         Minimal(R"([{"file": "a.png", "x": 0, "y": 0, "overrides": {"B/2": {"file": "b.png"}}}])"),
         "pictures[0].overrides 中的机型“B/2”不在 targets 中"},
        {"own file empty",
         Minimal(R"([{"file": "a.png", "x": 0, "y": 0, "overrides": {"B/2": {"file": ""}}}])"),
         "字段 pictures[0].overrides[\"B/2\"].file 不是文件名"},
        {"own file no text",
         Minimal(R"([{"file": "a.png", "x": 0, "y": 0, "overrides": {"B/2": {"file": 3}}}])"),
         "字段 pictures[0].overrides[\"B/2\"].file 应为文本"},
        {"own file beside half a position",
         Minimal(
             R"([{"file": "a.png", "x": 0, "y": 0, "overrides": {"B/2": {"file": "b.png", "y": 1}}}])"),
         "缺少字段 pictures[0].overrides[\"B/2\"].x"},
        {"an empty override",
         Minimal(R"([{"file": "a.png", "x": 0, "y": 0, "overrides": {"B/2": {}}}])"),
         "缺少字段 pictures[0].overrides[\"B/2\"].x"},
        {"v2 name empty",
         Screens(
             R"({"name": " ", "class": "B", "screen": {"width": 1, "height": 1}, "pictures": []})"),
         "screens[1].name 不能为空"},
        {"version text", R"({"format": "midp-screen-layout", "version": "1",
            "screen": {"width": 1, "height": 1}})",
         "version 应为整数"},
        {"no screen", R"({"format": "midp-screen-layout", "version": 1})", "screen 应为对象"},
        {"screen too wide", R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 801, "height": 1}})",
         "screen.width 的值 801 超出 0..800"},
        {"screen too high", R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 1, "height": 601}})",
         "screen.height 的值 601 超出 0..600"},
        {"screen negative", R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": -1, "height": 1}})",
         "超出 0..800"},
        {"x beyond short", Minimal(R"([{"file": "a.png", "x": 32768, "y": 0}])"),
         "pictures[0].x 的值 32768 超出 -32768..32767"},
        {"y beyond short", Minimal(R"([{"file": "a.png", "x": 0, "y": 0},
                                       {"file": "a.png", "x": 0, "y": -32769}])"),
         "pictures[1].y 的值 -32769 超出"},
        {"x fraction", Minimal(R"([{"file": "a.png", "x": 1.5, "y": 0}])"),
         "pictures[0].x 应为整数"},
        {"x text", Minimal(R"([{"file": "a.png", "x": "1", "y": 0}])"), "pictures[0].x 应为整数"},
        {"no y", Minimal(R"([{"file": "a.png", "x": 1}])"), "缺少字段 pictures[0].y"},
        {"file number", Minimal(R"([{"file": 3, "x": 1, "y": 0}])"), "pictures[0].file 应为文本"},
        {"file empty", Minimal(R"([{"file": "", "x": 1, "y": 0}])"), "不是文件名"},
        {"name number", Minimal(R"([{"file": "a.png", "name": 1, "x": 1, "y": 0}])"),
         "pictures[0].name 应为文本"},
        {"picture not object", Minimal("[3]"), "pictures[0] 应为对象"},
        {"pictures not array", Minimal("{}"), "pictures 应为数组"},
        {"tag negative", Minimal(R"([{"file": "a.png", "x": 1, "y": 0, "tag": -1}])"),
         "pictures[0].tag 的值 -1 超出"},
        {"counter huge", R"({"format": "midp-screen-layout", "version": 1, "loadedCount": 1e300,
            "screen": {"width": 1, "height": 1}})",
         "loadedCount"},
        {"grid of 0", R"({"format": "midp-screen-layout", "version": 1, "grid": 0,
            "screen": {"width": 1, "height": 1}, "pictures": []})",
         "grid 的值 0 超出 1..256"},
        {"grid past 256", R"({"format": "midp-screen-layout", "version": 1, "grid": 257,
            "screen": {"width": 1, "height": 1}, "pictures": []})",
         "grid 的值 257 超出 1..256"},
        {"grid fraction", R"({"format": "midp-screen-layout", "version": 1, "grid": 2.5,
            "screen": {"width": 1, "height": 1}, "pictures": []})",
         "grid 应为整数"},
        {"v2 grid named with its screen",
         Screens(R"({"name": "b", "grid": -3, "screen": {"width": 1, "height": 1},
                     "pictures": []})"),
         "screens[1].grid 的值 -3 超出"},
        {"v2 grid at the top",
         R"({"format": "midp-screen-layout", "version": 2, "grid": 4, "screens": [{"name": "a",
            "screen": {"width": 1, "height": 1}, "pictures": []}]})",
         "版本 2 的文件顶层不能有字段 grid"},
        {"hidden not a flag", Minimal(R"([{"file": "a.png", "x": 1, "y": 0, "hidden": 1}])"),
         "pictures[0].hidden 应为 true 或 false"},
        {"locked not a flag", Minimal(R"([{"file": "a.png", "x": 1, "y": 0, "locked": "true"}])"),
         "pictures[0].locked 应为 true 或 false"},
    };
    // The case name prints with any failure, and the whole message is shown when the fragment is
    // missing.
    for (const Case& c : cases) {
        const ProjectReadResult read = ParseProject(c.json);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_TRUE(read.message.contains(QString::fromUtf8(c.message)))
            << c.name << ": " << read.message.toStdString();
    }
}

TEST(ProjectFile, JsonSyntaxErrorsAreSaidInChinese) {
    struct Case {
        QByteArray json;
        const char* reason; // what follows the place
    };
    // The empty input and 2000 unclosed brackets are included: no content is reported as an
    // invalid value, and nesting too deep has its own reason.
    const Case cases[] = {
        {"{\"a\": 1 2}", "对象在此处缺少逗号或结尾的 }"},
        {"{\"a\" 1}", "字段名之后缺少冒号"},
        {"{\"a\": [1, 2}", "数组在此处缺少逗号或结尾的 ]"},
        {"{\"a\": [1 2]}", "两个值之间缺少逗号"},
        {"{\"a\": tru}", "此处不是合法的值"},
        {"", "此处不是合法的值"},
        {"{\"a\": 12", "文件在数字之后意外结束"},
        {"{\"a\": 1e}", "此处不是合法的数字或值"},
        {"{\"a\": \"\\u12\"}", "字符串中的转义序列无效"},
        {"{\"a\": \"\xff\"}", "字符串不是有效的 UTF-8 文本"},
        {"{\"a\": \"b", "字符串缺少结尾的引号"},
        {"{\"a\": 1,}", "逗号之后缺少下一项"},
        {"[1,]", "逗号之后缺少下一项"},
        {QByteArray(2000, '['), "对象或数组嵌套太深"},
        {"{} x", "顶层的值之后还有多余的内容"},
    };
    // Every syntax error has the same frame: the Chinese opening, the line and column, a
    // full-width comma, then the case's reason.
    for (const Case& c : cases) {
        const ProjectReadResult read = ParseProject(c.json);
        EXPECT_FALSE(read.ok) << c.json.left(20).constData();
        const QString message = read.message;
        EXPECT_TRUE(message.startsWith(QString::fromUtf8("它不是有效的 JSON：第 ")))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf8("列，") + QString::fromUtf8(c.reason)))
            << message.toStdString();
        // Qt's English wording would show as Latin letters; the format's own names are kept.
        QString rest = message;
        // Once the two format names are removed, the message must hold no ASCII letter at all.
        rest.remove(QStringLiteral("JSON")).remove(QStringLiteral("UTF-8"));
        EXPECT_FALSE(rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            << message.toStdString();
    }
}

TEST(ProjectFile, FilesOverTheCapAreNotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.midplayout"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON that only its size rules out, at a cap of its own size and one byte less.
    QByteArray json = Minimal();
    // A mebibyte of trailing spaces keeps the JSON valid while making the file big enough for its
    // size alone to decide.
    json.append(QByteArray(1 << 20, ' '));
    file.write(json);
    file.close();
    // The cap is inclusive: a file of exactly the cap reads, and a cap one byte smaller refuses it
    // with a message saying the file is larger.
    EXPECT_TRUE(ReadProjectFile(path, ProjectRange::Project, json.size()).ok);
    const ProjectReadResult over = ReadProjectFile(path, ProjectRange::Project, json.size() - 1);
    EXPECT_FALSE(over.ok);
    EXPECT_TRUE(over.message.contains(QStringLiteral("大于"))) << over.message.toStdString();

    // The file's own cap, past which nothing is parsed: a file of no blocks.
    ASSERT_TRUE(file.resize(kProjectFileLimit + 1));
    // With the default range and cap, a file one byte past kProjectFileLimit is refused before any
    // parsing, and the message gives the limit in MB.
    const ProjectReadResult read = ReadProjectFile(path);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.message.contains(QStringLiteral("136 MB"))) << read.message.toStdString();
}

TEST(ProjectFile, FoldersAndMissingFilesAreRefused) {
    QTemporaryDir dir;
    // A folder is refused as well as a missing path; the missing one says it cannot be read.
    EXPECT_FALSE(ReadProjectFile(dir.path()).ok);
    const ProjectReadResult missing = ReadProjectFile(dir.filePath(QStringLiteral("none")));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(QStringLiteral("无法读取")));
}

// What the system says stays in the message, after the program's own sentence.
TEST(ProjectFile, AFileThatCannotBeOpenedIsToldInChineseWithTheSystemsText) {
    const struct {
        Unreadable kind;
        const char8_t* message;
    } cases[] = {
        {Unreadable::Folder, u8"它不是普通文件"},
        {Unreadable::Missing, u8"无法读取：文件或文件夹不存在（No such file or directory）"},
        {Unreadable::NoPermission, u8"无法读取：没有权限（Permission denied）"},
        {Unreadable::NameTooLong, u8"无法读取：文件名太长（File name too long）"},
        {Unreadable::TooManyOpenFiles, u8"无法读取：打开的文件太多（Too many open files）"},
    };
    // Each case builds its own unreadable path under a fresh temporary folder, so the cases do not
    // share state.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::filesystem::path path =
            MakeUnreadable(c.kind, QFile::encodeName(dir.path()).toStdString(), "game.midplayout");
        // The message is compared whole: the program's Chinese sentence with the system's English
        // reason in full-width brackets, except a folder, which gets a sentence of its own.
        const std::string message = ReadInChild(c.kind, [&] {
            const ProjectReadResult read = ReadProjectFile(QFile::decodeName(path.c_str()));
            return read.ok ? std::string("read") : read.message.toStdString();
        });
        // The char8_t literal must be cast to plain chars to compare with the std::string.
        EXPECT_EQ(message, reinterpret_cast<const char*>(c.message)) << int(c.kind);
    }
}

TEST(ProjectFile, ScreensReadBackAndTheVersionFollowsWhatTheFileMustHold) {
    ProjectDocument menu;
    menu.name = "menu";
    menu.classes = {"game", "MenuCanvas", "game.GameMidlet"};
    menu.pictures.push_back({"pics/bg.png", std::string("bg"), 1, 2, 0, {}});
    ProjectDocument play;
    play.name = "游戏";
    play.loadedCount = 4;
    // Two screens force version 2 and a screens array, and neither screen's default values are
    // written.
    const QByteArray two = ProjectJson(ProjectContents{{menu, play}, {}, {}});
    EXPECT_TRUE(two.contains("\"version\": 2"));
    EXPECT_FALSE(two.contains("\"midlet\": \"MainMid.MainMidlet\"")); // defaults left out
    const ProjectReadResult read = ParseProject(two);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    ASSERT_EQ(read.project.screens.size(), 2u);
    EXPECT_EQ(read.project.screens[0].name, "menu");
    EXPECT_EQ(read.project.screens[0].classes, menu.classes);
    EXPECT_EQ(read.project.screens[0].pictures[0].file, "pics/bg.png");
    EXPECT_EQ(read.project.screens[1].name, "游戏");
    // The second screen had no classes set, so it reads back with the defaults rather than
    // borrowing the first screen's.
    EXPECT_TRUE(read.project.screens[1].classes.isDefault());
    EXPECT_EQ(read.project.screens[1].loadedCount, std::optional<int>(4));
    EXPECT_EQ(ProjectJson(read.project), two);

    struct Case {
        const char* name;
        std::vector<ProjectDocument> screens;
        int version;
    };
    ProjectDocument renamed = play;
    renamed.classes.className = "PlayCanvas";
    // A single screen stays version 1 only while its classes are the defaults; a class of its own
    // needs version 2 and the screens array.
    const Case cases[] = {
        {"one screen of the defaults", {play}, 1},
        {"one screen of its own class", {renamed}, 2},
        {"two screens", {menu, renamed}, 2},
    };
    for (const Case& c : cases) {
        const QByteArray json = ProjectJson(ProjectContents{c.screens, {}, {}});
        EXPECT_TRUE(json.contains("\"version\": " + QByteArray::number(c.version))) << c.name;
        EXPECT_EQ(json.contains("\"screens\""), c.version == 2) << c.name;
        EXPECT_TRUE(ParseProject(json).ok) << c.name;
    }
    // A lone screen of version 1 is the file of old, its name left to the file's.
    EXPECT_EQ(ProjectJson(ProjectContents{{play}, {}, {}}), ProjectJson(play));
    // Version 1 has no place for a screen name, so 游戏 does not appear in the file.
    EXPECT_FALSE(ProjectJson(play).contains("游戏"));
}

TEST(ProjectFile, AFileForATargetBesideOrInsteadOfAPosition) {
    // Nokia/6600 has only a file, and Nokia/6230i has a file and a position; the two kinds go into
    // separate maps of the placing.
    const QByteArray json = R"({"format": "midp-screen-layout", "version": 1,
        "screen": {"width": 240, "height": 320},
        "targets": [{"id": "Nokia/6600", "width": 176, "height": 208},
                    {"id": "Nokia/6230i", "width": 208, "height": 208}],
        "pictures": [{"file": "pics/bg.png", "x": 0, "y": 0, "overrides": {
            "Nokia/6600": {"file": "pics/bg_176x208.png"},
            "Nokia/6230i": {"x": 3, "y": 4, "file": "pics/bg_208.png"}}}]})";
    const ProjectReadResult read = ParseProject(json);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    const PicturePlacing& placing = read.document().pictures[0].placing;
    EXPECT_EQ(placing.files,
              (std::map<std::string, std::string>{{"Nokia/6600", "pics/bg_176x208.png"},
                                                  {"Nokia/6230i", "pics/bg_208.png"}}));
    // A file alone gives no position: the anchors still place the picture there.
    EXPECT_EQ(placing.overrides, (std::map<std::string, PicturePlace>{{"Nokia/6230i", {3, 4}}}));
    // Written back as it was read, and read again to the same.
    const QByteArray written = ProjectJson(read.project);
    const ProjectReadResult again = ParseProject(written);
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    EXPECT_EQ(again.document().pictures[0].placing, placing);
    // In the written JSON the file-only override holds just the file key, with no x or y, and the
    // other holds all three.
    const QJsonObject overrides =
        QJsonDocument::fromJson(written).object()[u"pictures"][0][u"overrides"].toObject();
    EXPECT_EQ(overrides[u"Nokia/6600"].toObject(),
              (QJsonObject{{QStringLiteral("file"), QStringLiteral("pics/bg_176x208.png")}}));
    EXPECT_EQ(overrides[u"Nokia/6230i"].toObject(),
              (QJsonObject{{QStringLiteral("file"), QStringLiteral("pics/bg_208.png")},
                           {QStringLiteral("x"), 3},
                           {QStringLiteral("y"), 4}}));
}

TEST(ProjectFile, TargetsAnchorsAndOverridesReadBackAndStayOutWhileDefault) {
    ProjectDocument screen;
    ProjectPicture bg{"pics/bg.png", std::string("bg"), 10, 20, 0, {}};
    // The first anchor, Proportional, is written under x, as the check on the JSON below expects.
    bg.placing.anchors = {Anchor::Proportional, Anchor::End};
    bg.placing.overrides["Nokia/6230i"] = {3, 4};
    ProjectPicture plain{"pics/hero.png", std::string("hero"), 1, 2, 1, {}};
    screen.pictures = {bg, plain};
    // nokia sets a size, two byte limits and an empty symbol; small leaves both limits unset and
    // has a symbol of its own.
    ProjectTarget nokia{"Nokia/6230i", 208,     208, ProjectTarget::Size::FullCanvas,
                        524288,        2097152, ""};
    ProjectTarget small{"Nokia/3410", 96,           65,     ProjectTarget::Size::Screen,
                        std::nullopt, std::nullopt, "SMALL"};
    const QByteArray json = ProjectJson(ProjectContents{{screen}, {nokia, small}, {}});
    EXPECT_TRUE(json.contains("\"version\": 1")); // one screen of the defaults: still version 1
    EXPECT_TRUE(json.contains("\"x\": \"proportional\""));
    // An unset limit is written as null instead of being left out.
    EXPECT_TRUE(json.contains("\"jar\": null"));
    const ProjectReadResult read = ParseProject(json);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(read.project.targets, (std::vector<ProjectTarget>{nokia, small}));
    EXPECT_EQ(read.document().pictures[0].placing, bg.placing);
    EXPECT_TRUE(read.document().pictures[1].placing.isDefault());
    EXPECT_EQ(ProjectJson(read.project), json);

    // Without targets and anchors nothing of them is written: the file of old.
    ProjectDocument old;
    old.pictures = {plain};
    // Without targets or anchors, none of their keys appear, so such a file keeps its older form.
    const QByteArray plainJson = ProjectJson(old);
    for (const char* key : {"targets", "anchor", "overrides", "symbol"})
        EXPECT_FALSE(plainJson.contains(key)) << key;

    // A symbol that is the default one is not kept apart from it.
    const ProjectReadResult symbol = ParseProject(R"({"format": "midp-screen-layout",
        "version": 1, "screen": {"width": 1, "height": 1},
        "targets": [{"id": "A/1", "width": 128, "height": 160, "symbol": "SCREEN_128x160"}]})");
    ASSERT_TRUE(symbol.ok) << symbol.message.toStdString();
    // A symbol equal to DefaultTargetSymbol reads back empty, so a later write leaves it out; a
    // missing size reads as FullCanvas.
    EXPECT_EQ(symbol.project.targets[0].symbol, "");
    EXPECT_EQ(DefaultTargetSymbol(symbol.project.targets[0]), "SCREEN_128x160");
    EXPECT_EQ(symbol.project.targets[0].size, ProjectTarget::Size::FullCanvas);
    // Antenna's symbols beyond a Java name's letters.
    for (const char* own : {"SE-K800i", "screen.240x320", "Nokia/6230i"}) {
        const ProjectReadResult read =
            ParseProject(QByteArray(R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 1, "height": 1},
            "targets": [{"id": "A/1", "width": 1, "height": 1, "symbol": ")") +
                         own + R"("}]})");
        ASSERT_TRUE(read.ok) << own << ": " << read.message.toStdString();
        EXPECT_EQ(read.project.targets[0].symbol, own);
    }
}

TEST(ProjectFile, KeyCodesAndTheSuiteReadBackAndStayOutWhileDefault) {
    ProjectDocument screen;
    screen.pictures = {ProjectPicture{"pics/bg.png", std::string("bg"), 1, 2, 0, {}}};
    ProjectTarget nokia{"Nokia/6230i", 208, 208};
    ProjectTarget plain{"Nokia/3410", 96, 65};
    // KEY_OK at the smallest int tests the extreme of the round trip; in JSON it becomes the
    // double -2147483648.
    nokia.keys[std::size_t(GameKey::LeftSoft)] = 21;
    nokia.keys[std::size_t(GameKey::Ok)] = -2147483647 - 1;
    ProjectContents game{{screen}, {nokia, plain}, {}};
    // The suite's vendor is empty and is left out of the written object, which holds only the name
    // and version.
    game.suite = {"太空赛车", "", "2.1"};
    const QByteArray json = ProjectJson(game);
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root[u"suite"].toObject(),
              (QJsonObject{{QStringLiteral("name"), QString::fromUtf8("太空赛车")},
                           {QStringLiteral("version"), QStringLiteral("2.1")}}));
    const QJsonArray targets = root[u"targets"].toArray();
    EXPECT_EQ(
        targets[0].toObject()[u"keys"].toObject(),
        (QJsonObject{{QStringLiteral("KEY_LS"), 21}, {QStringLiteral("KEY_OK"), -2147483648.0}}));
    // A target without key codes writes no keys object.
    EXPECT_FALSE(targets[1].toObject().contains(u"keys"));
    const ProjectReadResult read = ParseProject(json);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(read.project.targets, game.targets);
    EXPECT_EQ(read.project.suite, game.suite);
    EXPECT_EQ(ProjectJson(read.project), json);

    // With the usual keys and the default suite, the file is the one of old, byte for byte.
    ProjectContents old{{screen}, {plain}, {}};
    const QByteArray oldJson = ProjectJson(old);
    EXPECT_FALSE(oldJson.contains("keys"));
    EXPECT_FALSE(oldJson.contains("suite"));
    // A file with none of the newer parts reads and writes back to the same bytes.
    ProjectContents reread = ParseProject(oldJson).project;
    EXPECT_EQ(ProjectJson(reread), oldJson);

    // One-target and suite-only files, so that each refusal below tests a single value.
    const auto withTarget = [](const char* keys) {
        return QByteArray(R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 1, "height": 1},
            "targets": [{"id": "A/1", "width": 1, "height": 1, "keys": )") +
               keys + "}]}";
    };
    const auto withSuite = [](const char* suite) {
        return QByteArray(R"({"format": "midp-screen-layout", "version": 1,
            "screen": {"width": 1, "height": 1}, "suite": )") +
               suite + "}";
    };
    const struct {
        const char* name;
        QByteArray json;
        const char* message;
    } refused[] = {
        {"keys not an object", withTarget("[]"), "targets[0].keys 应为对象"},
        {"no key of Common.Data", withTarget(R"({"KEY_FIRE": -8})"), "“KEY_FIRE”不是"},
        {"a digit's code is MIDP's", withTarget(R"({"KEY_5": 53})"), "由 MIDP 规定"},
        {"a code not whole", withTarget(R"({"KEY_LS": -6.5})"), "targets[0].keys.KEY_LS 应为整数"},
        {"a code past int", withTarget(R"({"KEY_RS": 2147483648})"), "超出"},
        {"suite not an object", withSuite("\"x\""), "suite 应为对象"},
        {"name of two lines", withSuite(R"({"name": "a\nb"})"), "suite.name"},
        {"vendor empty", withSuite(R"({"vendor": ""})"), "suite.vendor"},
        {"version of four parts", withSuite(R"({"version": "1.0.0.0"})"), "suite.version"},
        {"version a number", withSuite(R"({"version": 1.0})"), "suite.version 应为文本"},
    };
    // Each file must fail, and its message must contain the fragment that names the field or the
    // rule.
    for (const auto& c : refused) {
        const ProjectReadResult bad = ParseProject(c.json);
        EXPECT_FALSE(bad.ok) << c.name;
        EXPECT_TRUE(bad.message.contains(QString::fromUtf8(c.message)))
            << c.name << ": " << bad.message.toStdString();
    }
}

namespace {

// A game of the given counts, every field at its longest: numbers at the ends of the recovery
// range, both anchors proportional, the custom budget, and every path, name and identifier of
// textBytes bytes.
ProjectContents WidestGame(int screens, int picturesEach, int targets, int placesEach,
                           std::size_t textBytes) {
    // Pads to exactly textBytes bytes: the number, an underscore, then c. With 64 bytes and n = 12
    // that is "12_" and 61 copies of c, so textBytes must exceed the number's digits plus one.
    const auto text = [textBytes](char c, int n) {
        std::string made = std::to_string(n) + "_";
        return made + std::string(textBytes - made.size(), c);
    };
    ProjectContents game;
    for (int t = 0; t < targets; ++t) {
        ProjectTarget target{text('t', t), ProjectTarget::kMaxSide, ProjectTarget::kMaxSide,
                             ProjectTarget::Size::Canvas};
        target.jarBytes = ProjectTarget::kMaxLimitBytes;
        target.heapBytes = ProjectTarget::kMaxLimitBytes;
        target.symbol = "S" + text('s', t);
        // Only keys with a capability are set, each to the int minimum, the longest decimal an int
        // can have.
        for (const GameKeyInfo& info : GameKeyTable())
            if (info.capability)
                target.keys[std::size_t(info.key)] = std::numeric_limits<int>::min();
        game.targets.push_back(target);
    }
    for (int s = 0; s < screens; ++s) {
        ProjectDocument& screen = game.screens.emplace_back();
        screen.name = text('n', s);
        screen.classes = {"p" + text('p', s), "C" + text('c', s), "m.M" + text('m', s)};
        // The largest screen size, counts of 1 << 30 and byte limits at kMaxLimitBytes give each
        // number its longest form.
        screen.screenWidth = 800;
        screen.screenHeight = 600;
        screen.loadedCount = 1 << 30;
        screen.screenTexts = false;
        screen.budget = "custom";
        screen.budgetJar = ProjectTarget::kMaxLimitBytes;
        screen.budgetHeap = ProjectTarget::kMaxLimitBytes;
        for (int p = 0; p < picturesEach; ++p) {
            ProjectPicture picture{text('f', p), text('u', p), -(1 << 30), -(1 << 30), 1 << 30};
            picture.placing.anchors = {Anchor::Proportional, Anchor::Proportional};
            // placesEach must not exceed targets, because the o-th target's id names both a
            // position and a file.
            for (int o = 0; o < placesEach; ++o) {
                const std::string& id = game.targets[std::size_t(o)].id;
                picture.placing.overrides.emplace(id, PicturePlace{-32768, -32768});
                picture.placing.files.emplace(id, text('v', o));
            }
            screen.pictures.push_back(std::move(picture));
        }
    }
    // The project path and the suite belong to the game as a whole, so they count once in every
    // size.
    game.projectFile = "/" + text('r', 0);
    game.suite = {std::string(kMaxSuiteText, 'n'), std::string(kMaxSuiteText, 'v'), "99.99.99"};
    return game;
}

} // namespace

// The file grows by the same bytes for each screen, picture, target and position on a target,
// so that a few small games give the size of the largest one that the counts admit.
TEST(ProjectFile, TheLargestGameFitsTheCap) {
    constexpr std::size_t kText = 64;
    const auto size = [](int screens, int pictures, int targets, int places) {
        return qint64(ProjectJson(WidestGame(screens, pictures, targets, places, kText)).size());
    };
    const qint64 base = size(2, 1, 1, 0); // two screens of a picture each, one target
    // Going from one picture to two on each of the two screens adds two pictures, so the
    // difference is halved.
    const qint64 picture = (size(2, 2, 1, 0) - base) / 2;
    // A third screen brings its own picture, which is subtracted to leave the cost of the screen
    // alone.
    const qint64 screen = size(3, 1, 1, 0) - base - picture;
    // A second target with no positions adds one target's bytes.
    const qint64 target = size(2, 1, 2, 0) - base;
    // A picture's first position brings the overrides object with it: the widest game gives
    // each position a picture of its own.
    const qint64 place = (size(2, 2, 2, 1) - size(2, 2, 2, 0)) / 4;
    // base already holds two screens, two pictures and one target, so only the rest are added;
    // positions start from none. For example, kMaxScreens screens need kMaxScreens - 2 more screen
    // costs.
    const qint64 largest = base + (kMaxScreens - 2) * screen + (kMaxGamePictures - 2) * picture +
                           kMaxGamePlaces * place + (kMaxTargets - 1) * target;
    std::printf("largest game: %lld bytes (screen %lld, picture %lld, place %lld, target %lld)\n",
                static_cast<long long>(largest), static_cast<long long>(screen),
                static_cast<long long>(picture), static_cast<long long>(place),
                static_cast<long long>(target));
    EXPECT_LE(largest, kProjectFileLimit);
    // And such a game, smaller, opens again as it was written.
    const ProjectContents game = WidestGame(3, 4, 3, 2, kText);
    const ProjectBytes written = CheckedProjectJson(game, ProjectRange::Recovery);
    ASSERT_TRUE(written.problem.isEmpty()) << written.problem.toStdString();
    const ProjectReadResult read = ParseProject(written.json, ProjectRange::Recovery);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(ProjectJson(read.project), written.json);
}

// Past each count the reader refuses the file, and a save is told the same before it writes.
TEST(ProjectFile, ASaveIsRefusedWhatTheReaderRefuses) {
    // Each screen has a class of its own, so the only problem left is a count; pictures are bare
    // a.png entries.
    const auto screensOf = [](int screens, int picturesEach) {
        ProjectContents game;
        for (int s = 0; s < screens; ++s) {
            ProjectDocument& screen = game.screens.emplace_back();
            screen.name = "s" + std::to_string(s);
            screen.classes.className = "C" + std::to_string(s);
            screen.pictures.resize(std::size_t(picturesEach), ProjectPicture{"a.png"});
        }
        return game;
    };
    ProjectContents manyTargets = screensOf(2, 1);
    // t runs from 0 up to kMaxTargets inclusive, one target more than allowed.
    for (qint64 t = 0; t <= kMaxTargets; ++t)
        manyTargets.targets.push_back({"T" + std::to_string(t), 1, 1});
    // One full screen more than kMaxGamePlaces divided by kMaxPictures, with every picture given a
    // position on target A, gives more positions than a game admits.
    ProjectContents manyPlaces =
        screensOf(int(kMaxGamePlaces / LayoutState::kMaxPictures) + 1, LayoutState::kMaxPictures);
    manyPlaces.targets = {{"A", 1, 1}};
    for (ProjectDocument& screen : manyPlaces.screens)
        for (ProjectPicture& picture : screen.pictures)
            picture.placing.overrides.emplace("A", PicturePlace{1, 1});
    // The counts are within limits but the symbol is one the reader refuses, so the save check
    // covers the reader's other rules too.
    ProjectContents badSymbol = screensOf(2, 0);
    badSymbol.targets = {{"A", 1, 1}};
    badSymbol.targets[0].symbol = "1 x";
    const struct {
        const char* name;
        ProjectContents game;
        const char* said;
    } cases[] = {
        {"screens", screensOf(kMaxScreens + 1, 0), "201 个屏幕"},
        {"pictures of a layout", screensOf(2, LayoutState::kMaxPictures + 1), "10001 张图片"},
        {"pictures of the game",
         screensOf(int(kMaxGamePictures / LayoutState::kMaxPictures) + 1,
                   LayoutState::kMaxPictures),
         "共有 210000 张图片"},
        {"targets", manyTargets, "10001 个目标机型"},
        {"positions on targets", manyPlaces, "位置共有 110000 个"},
        {"a rule beside the counts", badSymbol, "不是预处理符号"},
    };
    for (const auto& c : cases) {
        // A refused save writes nothing: the JSON is empty and the problem holds the reader's
        // wording.
        const ProjectBytes written = CheckedProjectJson(c.game);
        EXPECT_TRUE(written.json.isEmpty()) << c.name;
        EXPECT_TRUE(written.problem.contains(QString::fromUtf8(c.said)))
            << c.name << ": " << written.problem.toStdString();
    }
}

// The counts of a game over its screens, in files made small: one entry a line, unindented.
TEST(ProjectFile, TheGamesCountsAreLimited) {
    // Builds version 2 JSON by hand: targets T0 upward, then screens s0 upward, each with its own
    // class C and picturesEach pictures, each with an override on T0 when placed is set.
    const auto game = [](qint64 screens, qint64 picturesEach, qint64 targets, bool placed) {
        QByteArray json = R"({"format": "midp-screen-layout", "version": 2, "targets": [)";
        for (qint64 t = 0; t < targets; ++t)
            json += (t ? ",\n" : "") + QByteArray(R"({"id": "T)") + QByteArray::number(t) +
                    R"(", "width": 1, "height": 1})";
        json += "], \"screens\": [";
        const QByteArray picture =
            placed ? R"({"file": "a", "x": 0, "y": 0, "overrides": {"T0": {"x": 0, "y": 0}}})"
                   : R"({"file": "a", "x": 0, "y": 0})";
        for (qint64 s = 0; s < screens; ++s) {
            json += (s ? ",\n" : "") + QByteArray(R"({"name": "s)") + QByteArray::number(s) +
                    R"(", "class": "C)" + QByteArray::number(s) +
                    R"(", "screen": {"width": 1, "height": 1}, "pictures": [)";
            for (qint64 p = 0; p < picturesEach; ++p)
                json += (p ? ",\n" : "") + picture;
            json += "]}";
        }
        return json + "]}";
    };
    // full is one screen's worth of pictures: kMaxGamePlaces / full screens stay within the
    // position limit, and one more screen passes it.
    const qint64 full = LayoutState::kMaxPictures;
    const struct {
        const char* name;
        QByteArray json;
        const char* said; // empty: read
    } cases[] = {
        // Past the limit by a full screen: one layout more than the limit holds.
        {"pictures past it", game(kMaxGamePictures / full + 1, full, 0, false),
         "共有 210000 张图片"},
        {"targets at the limit", game(1, 0, kMaxTargets, false), ""},
        {"targets past it", game(1, 0, kMaxTargets + 1, false), "10001 个目标机型"},
        {"positions past it", game(kMaxGamePlaces / full + 1, full, 1, true), "位置共有 110000 个"},
        {"positions at the limit", game(kMaxGamePlaces / full, full, 1, true), ""},
        // A file of its own on a target is an entry of the overrides as a position is.
        {"files past it",
         game(kMaxGamePlaces / full + 1, full, 1, true)
             .replace(R"({"T0": {"x": 0, "y": 0}})", R"({"T0": {"file": "b"}})"),
         "共有 110000 个"},
    };
    // An empty expectation means the file must read. Every message contains the empty string, so
    // the second check only matters for refusals.
    for (const auto& c : cases) {
        const ProjectReadResult read = ParseProject(c.json);
        EXPECT_EQ(read.ok, !*c.said) << c.name << ": " << read.message.toStdString();
        EXPECT_TRUE(read.message.contains(QString::fromUtf8(c.said)))
            << c.name << ": " << read.message.toStdString();
    }
}

namespace {

// English of two sentences with their placeholders in another order; every other marked text
// comes back tagged with its context.
std::string FakeEnglish(const char* context, const char* source) {
    // Only these two sentences match, by their exact Chinese text. Each English version uses its
    // placeholders in the opposite order, which shows that arguments are filled by number.
    const std::string text = source;
    if (text == "它的版本 %1 比本程序认识的版本 %2 新，请使用更新的程序打开")
        return "this program reads up to version %2, the file is version %1";
    if (text == "第 %1 行第 %2 列")
        return "column %2 of line %1";
    // Any other text keeps its Chinese behind the context in angle brackets, so a test can see
    // which texts went through the translator and under which context.
    return "<" + std::string(context) + ">" + text;
}

// Clears the translator when the test ends, including when an ASSERT returns early, so later tests
// see the built-in Chinese.
struct NoTranslator {
    ~NoTranslator() { SetTextTranslator(nullptr); }
};

} // namespace

TEST(ProjectFile, RefusalsComeFromTheTranslatorAndTheFileDoesNot) {
    // The picture carries a ui key. The file is read, and its written form kept, before any
    // translator is set.
    const ProjectReadResult read = ParseProject(Screens(
        R"({"name": "b", "screen": {"width": 1, "height": 1}, "pictures": [{"file": "a.png",
            "x": 1, "y": 2, "ui": "bg"}]})"));
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    const QByteArray chinese = ProjectJson(read.project);
    const NoTranslator reset;
    SetTextTranslator(&FakeEnglish);
    // In the JSON error, the outer sentence and the reason are each translated on their own, while
    // the place comes back as English with its line and column in swapped positions.
    const struct {
        QByteArray json;
        QString message;
    } cases[] = {
        {R"({"format": "midp-screen-layout", "version": 3})",
         QStringLiteral("this program reads up to version 2, the file is version 3")},
        {Screens(
             R"({"name": "a", "class": "B", "screen": {"width": 1, "height": 1}, "pictures": []})"),
         QStringLiteral("<ProjectFile>有两个屏幕都叫“a”")},
        {"{\"名字\": 1 2}", QStringLiteral("<ProjectFile>它不是有效的 JSON：column 11 of line "
                                           "1，<ProjectFile>对象在此处缺少逗号或结尾的 }")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseProject(c.json).message.toStdString(), c.message.toStdString())
            << c.json.toStdString();
    // The translator changes only messages: the file written under it has the same bytes as
    // before.
    EXPECT_EQ(ProjectJson(read.project), chinese);
}
