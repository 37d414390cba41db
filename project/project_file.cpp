/*
 * Reads, checks and writes the JSON project file of screen layouts, target handsets, suite details
 * and key codes. ReadProjectFile opens a regular file, reads it up to a limit and passes the bytes
 * to ParseProject, which first counts values, then parses with Qt, then walks the object through
 * ContentsOf and the field readers below. Every field check throws a Refusal, and ParseProject's
 * single catch turns it into the result's message. ProjectJson writes the reverse, leaving out
 * default values, and CheckedProjectJson applies the reader's limits and finally runs the reader
 * on its own output before returning the bytes.
 */
#include "project_file.h"

#include "layout_state.h"
#include "preprocessor_symbols.h"
#include "regular_file.h"
#include "system_reason.h"
#include "translation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The position range a layout accepts, used for picture and per-target coordinates outside the
// recovery range.
constexpr qint64 kMinCoordinate = LayoutState::kMinPosition;
constexpr qint64 kMaxCoordinate = LayoutState::kMaxPosition;
// Far beyond any layout, and far from overflowing the counter that names the next import.
constexpr qint64 kMaxTag = qint64(1) << 30;
// The largest game holds about 2.4 million: nine values a picture, four a position on a target
// with its picture's overrides object, sixteen a target with its key codes.
constexpr qint64 kMaxJsonValues = 4000000;

// What every field check below throws, holding the text the user sees; ParseProject is where it is
// caught.
struct Refusal {
    QString message;
};

// The values of a JSON text, counted from its commas and the starts of its objects and arrays
// outside strings, without parsing it; stops counting once past the limit.
qint64 JsonValuesAtLeast(const QByteArray& json) {
    // One value even with no separators; each comma adds the next item and each bracket a
    // container, so {"a":[1,2]} counts 1 + { + [ + , = 4.
    qint64 values = 1;
    bool inString = false;
    // The loop ends as soon as the count passes the limit, so an oversized text is not scanned to
    // its end and reports kMaxJsonValues + 1.
    for (qsizetype i = 0; i < json.size() && values <= kMaxJsonValues; ++i) {
        const char c = json.at(i);
        if (inString) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == ',' || c == '[' || c == '{') {
            ++values;
        }
    }
    return values;
}

// The reader's words for a count past its limit, which a save uses too; pattern: marked, %1 the
// count, %2 the limit.
QString OverLimit(const char* pattern, qint64 count, qint64 limit) {
    // The pattern is translated here at the call, so the same words serve the reader's refusals
    // and the save's checks.
    return Q(Tr("ProjectFile", pattern)).arg(QString::number(count), QString::number(limit));
}

QString OverGamePictures(qint64 count) {
    return OverLimit(
        MIDP_TR_NOOP("ProjectFile", "项目的屏幕共有 %1 张图片，超过每个项目 %2 张图片的上限"),
        count, kMaxGamePictures);
}

QString OverTargets(qint64 count) {
    return OverLimit(
        MIDP_TR_NOOP("ProjectFile", "项目有 %1 个目标机型，超过每个项目 %2 个目标机型的上限"),
        count, kMaxTargets);
}

QString OverPlaces(qint64 count) {
    return OverLimit(
        MIDP_TR_NOOP("ProjectFile", "图片在目标机型上的位置共有 %1 个，超过每个项目 %2 个的上限"),
        count, kMaxGamePlaces);
}

QString Megabytes(qint64 bytes) {
    // One decimal only when the size is not a whole number of MiB (1 << 20 bytes): 5242880 gives
    // "5 MB" and 1572864 gives "1.5 MB".
    return QString::number(double(bytes) / double(1 << 20), 'f', bytes % (1 << 20) ? 1 : 0) +
           QStringLiteral(" MB");
}

// Line and column (both from 1, the column in characters) of a byte offset into UTF-8 text.
QString Place(const QByteArray& json, qsizetype offset) {
    // Keeps an offset outside the text from reaching left() and mid() out of range.
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    const QByteArray before = json.left(offset);
    // lastIndexOf gives -1 when there is no newline, so a first-line offset starts its line at 0.
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype line = before.count('\n') + 1;
    // The column counts QString units of the decoded text; for "ab\ncd" at offset 4 the line is 2,
    // lineStart is 3 and the column is 2.
    const qsizetype column = QString::fromUtf8(before.mid(lineStart)).size() + 1;
    return Q(Tr("ProjectFile", "第 %1 行第 %2 列"))
        .arg(QString::number(line), QString::number(column));
}

// What a JSON syntax error is, in the program's language: Qt's errorString() is English outside the
// window, which alone loads Qt's translations. The wording follows what Qt's parser checks, so an
// object or array "unterminated" is one whose next item or end is not where expected.
QString SyntaxError(QJsonParseError::ParseError error) {
    // Each listed parse error gets its own message; NoError and any value not listed fall through
    // to the general syntax message after the switch.
    switch (error) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::UnterminatedObject:
        return Q(Tr("ProjectFile", "对象在此处缺少逗号或结尾的 }"));
    case QJsonParseError::MissingNameSeparator:
        return Q(Tr("ProjectFile", "字段名之后缺少冒号"));
    case QJsonParseError::UnterminatedArray:
        return Q(Tr("ProjectFile", "数组在此处缺少逗号或结尾的 ]"));
    case QJsonParseError::MissingValueSeparator:
        return Q(Tr("ProjectFile", "两个值之间缺少逗号"));
    case QJsonParseError::IllegalValue:
        return Q(Tr("ProjectFile", "此处不是合法的值"));
    case QJsonParseError::TerminationByNumber:
        return Q(Tr("ProjectFile", "文件在数字之后意外结束"));
    case QJsonParseError::IllegalNumber:
        return Q(Tr("ProjectFile", "此处不是合法的数字或值"));
    case QJsonParseError::IllegalEscapeSequence:
        return Q(Tr("ProjectFile", "字符串中的转义序列无效"));
    case QJsonParseError::IllegalUTF8String:
        return Q(Tr("ProjectFile", "字符串不是有效的 UTF-8 文本"));
    case QJsonParseError::UnterminatedString:
        return Q(Tr("ProjectFile", "字符串缺少结尾的引号"));
    case QJsonParseError::MissingObject:
        return Q(Tr("ProjectFile", "逗号之后缺少下一项"));
    case QJsonParseError::DeepNesting:
        return Q(Tr("ProjectFile", "对象或数组嵌套太深"));
    case QJsonParseError::DocumentTooLarge:
        return Q(Tr("ProjectFile", "文件太大"));
    case QJsonParseError::GarbageAtEnd:
        return Q(Tr("ProjectFile", "顶层的值之后还有多余的内容"));
    }
    return Q(Tr("ProjectFile", "语法错误"));
}

QString Range(qint64 low, qint64 high) {
    return QString::number(low) + QStringLiteral("..") + QString::number(high);
}

// Accepts only a JSON number that is finite and whole and lies within low..high: 3.0 gives 3,
// while 3.5, the text "3" and a missing field (undefined) are refused as not integers.
qint64 Integer(const QJsonValue& value, const QString& field, qint64 low, qint64 high) {
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number)
        throw Refusal{Q(Tr("ProjectFile", "字段 %1 应为整数")).arg(field)};
    if (number < static_cast<double>(low) || number > static_cast<double>(high))
        throw Refusal{Q(Tr("ProjectFile", "字段 %1 的值 %2 超出 %3"))
                          .arg(field, value.toVariant().toString(), Range(low, high))};
    // Within range, so the cast keeps the value.
    return static_cast<qint64>(number);
}

// A missing field arrives here as undefined and is refused as not text.
QString Text(const QJsonValue& value, const QString& field) {
    if (!value.isString())
        throw Refusal{Q(Tr("ProjectFile", "字段 %1 应为文本")).arg(field)};
    return value.toString();
}

// A missing field arrives here as undefined and is refused as not an object.
QJsonObject Object(const QJsonValue& value, const QString& field) {
    if (!value.isObject())
        throw Refusal{Q(Tr("ProjectFile", "字段 %1 应为对象")).arg(field)};
    return value.toObject();
}

// One entry of a pictures array. file, x and y are required; name, tag, hidden, locked, anchor and
// overrides are optional, and those left absent keep ProjectPicture's defaults. at is the entry's
// path as used in messages, and range picks the bounds for x and y.
ProjectPicture PictureOf(const QJsonValue& value, const QString& at, ProjectRange range) {
    const QJsonObject object = Object(value, at);
    ProjectPicture picture;
    if (!object.contains(QLatin1String("file")))
        throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(at + QStringLiteral(".file"))};
    const QString file = Text(object.value(QLatin1String("file")), at + QStringLiteral(".file"));
    // An empty name or one holding U+0000 is refused as not a file name.
    if (file.isEmpty() || file.contains(QChar(0)))
        throw Refusal{Q(Tr("ProjectFile", "字段 %1 不是文件名")).arg(at + QStringLiteral(".file"))};
    picture.file = file.toStdString();
    if (object.contains(QLatin1String("name")))
        picture.name =
            Text(object.value(QLatin1String("name")), at + QStringLiteral(".name")).toStdString();
    for (const auto& [key, target] : {std::pair{"x", &picture.x}, std::pair{"y", &picture.y}}) {
        const QString field = at + QLatin1Char('.') + QLatin1String(key);
        if (!object.contains(QLatin1String(key)))
            throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(field)};
        // Half of int's range at most, so that moves from there cannot overflow.
        const qint64 low = range == ProjectRange::Recovery ? -(qint64(1) << 30) : kMinCoordinate;
        const qint64 high = range == ProjectRange::Recovery ? qint64(1) << 30 : kMaxCoordinate;
        *target = static_cast<int>(Integer(object.value(QLatin1String(key)), field, low, high));
    }
    if (object.contains(QLatin1String("tag")))
        picture.tag = static_cast<int>(
            Integer(object.value(QLatin1String("tag")), at + QStringLiteral(".tag"), 0, kMaxTag));
    // Each flag must be a JSON boolean when present; an absent one keeps its default.
    for (const auto& [key, target] :
         {std::pair{"hidden", &picture.hidden}, std::pair{"locked", &picture.locked}}) {
        if (!object.contains(QLatin1String(key)))
            continue;
        const QJsonValue flag = object.value(QLatin1String(key));
        if (!flag.isBool())
            throw Refusal{Q(Tr("ProjectFile", "字段 %1 应为 true 或 false"))
                              .arg(at + QLatin1Char('.') + QLatin1String(key))};
        *target = flag.toBool();
    }
    if (object.contains(QLatin1String("anchor"))) {
        const QString field = at + QStringLiteral(".anchor");
        const QJsonObject anchor = Object(object.value(QLatin1String("anchor")), field);
        // The vertical flag picks which words AnchorOfWord accepts and which list the refusal
        // names.
        for (const auto& [key, vertical, target] :
             {std::tuple{"x", false, &picture.placing.anchors.x},
              std::tuple{"y", true, &picture.placing.anchors.y}}) {
            // A missing axis keeps its default anchor.
            if (!anchor.contains(QLatin1String(key)))
                continue;
            const QString word = Text(anchor.value(QLatin1String(key)),
                                      field + QLatin1Char('.') + QLatin1String(key));
            const std::optional<Anchor> read = AnchorOfWord(word.toStdString(), vertical);
            if (!read)
                throw Refusal{
                    (vertical
                         ? Q(Tr("ProjectFile",
                                "字段 %1 的值“%2”不是 top、centre、bottom、proportional 之一"))
                         : Q(Tr("ProjectFile",
                                "字段 %1 的值“%2”不是 left、centre、right、proportional 之一")))
                        .arg(field + QLatin1Char('.') + QLatin1String(key), word)};
            *target = *read;
        }
    }
    if (object.contains(QLatin1String("overrides"))) {
        const QString field = at + QStringLiteral(".overrides");
        const QJsonObject overrides = Object(object.value(QLatin1String("overrides")), field);
        // Each key is a target id; the ids are checked against targets later in CheckOverrides,
        // because targets are read after the screens.
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            const QString place = field + QStringLiteral("[\"") + it.key() + QStringLiteral("\"]");
            const QJsonObject position = Object(it.value(), place);
            // A file of its own for the target, beside or instead of a position.
            if (position.contains(QLatin1String("file"))) {
                const QString name = place + QStringLiteral(".file");
                const QString variant = Text(position.value(QLatin1String("file")), name);
                if (variant.isEmpty() || variant.contains(QChar(0)))
                    throw Refusal{Q(Tr("ProjectFile", "字段 %1 不是文件名")).arg(name)};
                picture.placing.files.emplace(it.key().toStdString(), variant.toStdString());
                // A file alone needs no position, but once x or y is present both are required:
                // {"file":"a.png"} stores only the file, while {"file":"a.png","x":3} is refused
                // for its missing y.
                if (!position.contains(QLatin1String("x")) &&
                    !position.contains(QLatin1String("y")))
                    continue;
            }
            // An entry with neither a file nor a position reaches this loop and is refused for its
            // missing x.
            PicturePlace exact;
            for (const auto& [key, target] : {std::pair{"x", &exact.x}, std::pair{"y", &exact.y}}) {
                const QString coordinate = place + QLatin1Char('.') + QLatin1String(key);
                if (!position.contains(QLatin1String(key)))
                    throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(coordinate)};
                *target = static_cast<int>(Integer(position.value(QLatin1String(key)), coordinate,
                                                   kMinCoordinate, kMaxCoordinate));
            }
            picture.placing.overrides.emplace(it.key().toStdString(), exact);
        }
    }
    return picture;
}

// The codes a target's device gives its keys, by their Common.Data names.
KeyOverrides KeysOf(const QJsonValue& value, const QString& field) {
    // Keys are Common.Data constant names, and only keys whose InfoOf capability is set can be
    // given a code; any int value is accepted.
    KeyOverrides keys;
    const QJsonObject object = Object(value, field);
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const std::optional<GameKey> key = KeyOfConstant(entry.key().toStdString());
        if (!key)
            throw Refusal{Q(Tr("ProjectFile", "字段 %1 中的“%2”不是 Common.Data 的按键"))
                              .arg(field, entry.key())};
        if (!InfoOf(*key).capability)
            throw Refusal{
                Q(Tr("ProjectFile", "字段 %1 中的“%2”的键值由 MIDP 规定，各机型相同，不能另给"))
                    .arg(field, entry.key())};
        // Stored at the key's enum index, so the last entry for a key wins.
        keys[std::size_t(*key)] = static_cast<int>(
            Integer(entry.value(), field + QLatin1Char('.') + entry.key(),
                    std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    return keys;
}

// The MIDlet suite's name, vendor and version, each as the manifest can hold it.
MidletSuiteInfo SuiteOf(const QJsonValue& value) {
    // Each field present must be text, and SuiteValueProblem must return an empty string for it;
    // absent fields keep their defaults.
    MidletSuiteInfo suite;
    const QJsonObject object = Object(value, QStringLiteral("suite"));
    for (const auto& [key, field, kind] :
         {std::tuple{"name", &suite.name, SuiteField::Name},
          std::tuple{"vendor", &suite.vendor, SuiteField::Vendor},
          std::tuple{"version", &suite.version, SuiteField::Version}}) {
        if (!object.contains(QLatin1String(key)))
            continue;
        const QString name = QStringLiteral("suite.") + QLatin1String(key);
        const std::string text = Text(object.value(QLatin1String(key)), name).toStdString();
        if (const std::string problem = SuiteValueProblem(kind, text); !problem.empty())
            throw Refusal{
                Q(Tr("ProjectFile", "字段 %1：%2")).arg(name, QString::fromStdString(problem))};
        *field = text;
    }
    return suite;
}

// Each handset the game is ported to, with the size it uses and its limits.
std::vector<ProjectTarget> TargetsOf(const QJsonValue& value) {
    // The target count is checked before any entry is read.
    if (!value.isArray())
        throw Refusal{Q(Tr("ProjectFile", "字段 targets 应为数组"))};
    std::vector<ProjectTarget> targets;
    QSet<QString> ids;
    const QJsonArray list = value.toArray();
    if (list.size() > kMaxTargets)
        throw Refusal{OverTargets(list.size())};
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("targets[") + QString::number(i) + QLatin1Char(']');
        const QJsonObject object = Object(list.at(i), at);
        ProjectTarget target;
        if (!object.contains(QLatin1String("id")))
            throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(at + QStringLiteral(".id"))};
        const QString id = Text(object.value(QLatin1String("id")), at + QStringLiteral(".id"));
        // Only the emptiness check trims; the id is stored and compared for duplicates exactly as
        // written.
        if (id.trimmed().isEmpty())
            throw Refusal{Q(Tr("ProjectFile", "字段 %1 不能为空")).arg(at + QStringLiteral(".id"))};
        if (ids.contains(id))
            throw Refusal{Q(Tr("ProjectFile", "机型“%1”在 targets 中出现了两次")).arg(id)};
        ids.insert(id);
        target.id = id.toStdString();
        for (const auto& [key, field] :
             {std::pair{"width", &target.width}, std::pair{"height", &target.height}}) {
            const QString name = at + QLatin1Char('.') + QLatin1String(key);
            if (!object.contains(QLatin1String(key)))
                throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(name)};
            *field = static_cast<int>(
                Integer(object.value(QLatin1String(key)), name, 1, ProjectTarget::kMaxSide));
        }
        if (object.contains(QLatin1String("size"))) {
            const QString size =
                Text(object.value(QLatin1String("size")), at + QStringLiteral(".size"));
            if (size == QLatin1String("fullCanvas"))
                target.size = ProjectTarget::Size::FullCanvas;
            else if (size == QLatin1String("canvas"))
                target.size = ProjectTarget::Size::Canvas;
            else if (size == QLatin1String("screen"))
                target.size = ProjectTarget::Size::Screen;
            else
                throw Refusal{
                    Q(Tr("ProjectFile", "字段 %1 的值“%2”不是 fullCanvas、canvas、screen 之一"))
                        .arg(at + QStringLiteral(".size"), size)};
        }
        // jar and heap are unset when absent or null; ProjectJson writes null for an unset limit,
        // so its own output reads back the same.
        constexpr auto kMaxLimit = static_cast<qint64>(ProjectTarget::kMaxLimitBytes);
        for (const auto& [key, field] :
             {std::pair{"jar", &target.jarBytes}, std::pair{"heap", &target.heapBytes}}) {
            const QJsonValue limit = object.value(QLatin1String(key));
            if (!limit.isUndefined() && !limit.isNull())
                *field = static_cast<std::uint64_t>(
                    Integer(limit, at + QLatin1Char('.') + QLatin1String(key), 0, kMaxLimit));
        }
        if (object.contains(QLatin1String("symbol"))) {
            const QString symbol =
                Text(object.value(QLatin1String("symbol")), at + QStringLiteral(".symbol"));
            if (!IsPreprocessorSymbol(symbol.toStdString()))
                throw Refusal{Q(Tr("ProjectFile", "字段 %1 的值“%2”不是预处理符号"))
                                  .arg(at + QStringLiteral(".symbol"), symbol)};
            // A symbol equal to the target's default is stored as empty, and ProjectJson writes
            // only a non-empty symbol, so the default never appears in the file.
            if (symbol != QString::fromStdString(DefaultTargetSymbol(target)))
                target.symbol = symbol.toStdString();
        }
        if (object.contains(QLatin1String("keys")))
            target.keys = KeysOf(object.value(QLatin1String("keys")), at + QStringLiteral(".keys"));
        targets.push_back(std::move(target));
    }
    return targets;
}

// The targets a picture gives a position or a file of its own, each once, in order.
std::set<std::string> TargetsGiven(const PicturePlacing& placing) {
    // A std::set, so the ids come out sorted and unique, whichever of the two maps names them.
    std::set<std::string> ids;
    for (const auto& [id, place] : placing.overrides)
        ids.insert(id);
    for (const auto& [id, file] : placing.files)
        ids.insert(id);
    return ids;
}

// The targets a picture gives a position or a file of its own: each counts once against the
// game's limit, as each is one entry of its overrides in the file.
qint64 PlacesGiven(const PicturePlacing& placing) {
    // With overrides {a, b} and files {b, c}, this gives 2 + 0 + 1 = 3, the same as the size of
    // TargetsGiven, {a, b, c}.
    qint64 places = qint64(placing.overrides.size());
    for (const auto& [id, file] : placing.files)
        places += placing.overrides.count(id) ? 0 : 1;
    return places;
}

// Every position a picture gives for a target names one the project lists.
void CheckOverrides(const ProjectContents& contents) {
    // Must run after TargetsOf, because the screens are read before the targets list. The total
    // count is checked first, then each id.
    std::set<std::string> listed;
    for (const ProjectTarget& target : contents.targets)
        listed.insert(target.id);
    qint64 places = 0;
    for (const ProjectDocument& screen : contents.screens)
        for (const ProjectPicture& picture : screen.pictures)
            places += PlacesGiven(picture.placing);
    if (places > kMaxGamePlaces)
        throw Refusal{OverPlaces(places)};
    // The message names screens[s] only when there is more than one screen, matching a file of one
    // screen, where pictures sit at the top level.
    for (std::size_t s = 0; s < contents.screens.size(); ++s)
        for (std::size_t p = 0; p < contents.screens[s].pictures.size(); ++p)
            for (const std::string& id : TargetsGiven(contents.screens[s].pictures[p].placing))
                if (!listed.count(id))
                    throw Refusal{Q(Tr("ProjectFile", "%1 中的机型“%2”不在 targets 中"))
                                      .arg((contents.screens.size() > 1
                                                ? QStringLiteral("screens[") + QString::number(s) +
                                                      QStringLiteral("].")
                                                : QString()) +
                                               QStringLiteral("pictures[") + QString::number(p) +
                                               QStringLiteral("].overrides"),
                                           QString::fromStdString(id))};
}

// The fields of one screen, from the top of a version 1 file or from an entry of a version 2
// file's screens; at names the entry in messages ("screens[1].").
ProjectDocument ScreenOf(const QJsonObject& object, const QString& at, bool picturesRequired,
                         ProjectRange range) {
    // picturesRequired is true for version 2 entries. For version 1 a missing screen is still
    // refused, by Object, as not an object, and a missing width or height is refused by Integer.
    ProjectDocument document;
    const auto field = [&at](const char* name) { return at + QLatin1String(name); };
    if (picturesRequired && !object.contains(QLatin1String("screen")))
        throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(field("screen"))};
    const QJsonObject screen = Object(object.value(QLatin1String("screen")), field("screen"));
    // Width 0..800 and height 0..600; zero is accepted.
    document.screenWidth = static_cast<int>(
        Integer(screen.value(QLatin1String("width")), field("screen.width"), 0, 800));
    document.screenHeight = static_cast<int>(
        Integer(screen.value(QLatin1String("height")), field("screen.height"), 0, 600));
    if (object.contains(QLatin1String("grid")))
        document.grid = static_cast<int>(Integer(object.value(QLatin1String("grid")), field("grid"),
                                                 LayoutState::kMinGrid, LayoutState::kMaxGrid));

    const QJsonValue pictures = object.value(QLatin1String("pictures"));
    if (pictures.isUndefined() && picturesRequired)
        throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(field("pictures"))};
    if (!pictures.isUndefined()) {
        if (!pictures.isArray())
            throw Refusal{Q(Tr("ProjectFile", "字段 %1 应为数组")).arg(field("pictures"))};
        const QJsonArray list = pictures.toArray();
        // The count is checked before any picture is read, with the version 1 message when at is
        // empty.
        if (list.size() > LayoutState::kMaxPictures)
            throw Refusal{
                at.isEmpty()
                    ? Q(Tr("ProjectFile", "它有 %1 张图片，超过每个布局 %2 张的上限"))
                          .arg(QString::number(list.size()),
                               QString::number(LayoutState::kMaxPictures))
                    : Q(Tr("ProjectFile", "屏幕 %1 有 %2 张图片，超过每个布局 %3 张的上限"))
                          .arg(at.chopped(1), QString::number(list.size()),
                               QString::number(LayoutState::kMaxPictures))};
        document.pictures.reserve(static_cast<std::size_t>(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i)
            document.pictures.push_back(PictureOf(
                list.at(i), field("pictures[") + QString::number(i) + QLatin1Char(']'), range));
    }
    if (object.contains(QLatin1String("loadedCount")))
        document.loadedCount = static_cast<int>(
            Integer(object.value(QLatin1String("loadedCount")), field("loadedCount"), 0, kMaxTag));
    if (object.contains(QLatin1String("screenTexts"))) {
        const QJsonValue texts = object.value(QLatin1String("screenTexts"));
        if (!texts.isBool())
            throw Refusal{
                Q(Tr("ProjectFile", "字段 %1 应为 true 或 false")).arg(field("screenTexts"))};
        document.screenTexts = texts.toBool();
    }
    if (object.contains(QLatin1String("budget"))) {
        // When budget is present its class is required text, while jar and heap are optional.
        const QJsonObject budget = Object(object.value(QLatin1String("budget")), field("budget"));
        document.budget =
            Text(budget.value(QLatin1String("class")), field("budget.class")).toStdString();
        constexpr auto kMaxLimit = static_cast<qint64>(ProjectTarget::kMaxLimitBytes);
        if (budget.contains(QLatin1String("jar")))
            document.budgetJar = static_cast<std::uint64_t>(
                Integer(budget.value(QLatin1String("jar")), field("budget.jar"), 0, kMaxLimit));
        if (budget.contains(QLatin1String("heap")))
            document.budgetHeap = static_cast<std::uint64_t>(
                Integer(budget.value(QLatin1String("heap")), field("budget.heap"), 0, kMaxLimit));
    }
    return document;
}

// A version 2 screen: a version 1 layout with its name and class names.
ProjectDocument NamedScreenOf(const QJsonValue& value, qsizetype index, ProjectRange range) {
    // The screen's layout fields are read first and refused first; then the name, which must be
    // text without U+0000 and not blank, and is stored untrimmed.
    const QString at = QStringLiteral("screens[") + QString::number(index) + QStringLiteral("]");
    const QJsonObject object = Object(value, at);
    const QString prefix = at + QLatin1Char('.');
    ProjectDocument document = ScreenOf(object, prefix, true, range);
    if (!object.contains(QLatin1String("name")))
        throw Refusal{Q(Tr("ProjectFile", "缺少字段 %1")).arg(prefix + QStringLiteral("name"))};
    const QString name = Text(object.value(QLatin1String("name")), prefix + QStringLiteral("name"));
    if (name.contains(QChar(0)))
        throw Refusal{Q(Tr("ProjectFile", "字段 %1 含有空字符 U+0000，不能作屏幕名"))
                          .arg(prefix + QStringLiteral("name"))};
    if (name.trimmed().isEmpty())
        throw Refusal{
            Q(Tr("ProjectFile", "字段 %1 不能为空")).arg(prefix + QStringLiteral("name"))};
    document.name = name.toStdString();
    for (const auto& [key, target] : {std::pair{"package", &document.classes.package},
                                      std::pair{"class", &document.classes.className},
                                      std::pair{"midlet", &document.classes.midlet}}) {
        if (object.contains(QLatin1String(key)))
            *target =
                Text(object.value(QLatin1String(key)), prefix + QLatin1String(key)).toStdString();
    }
    // The three class names are checked together once all are read; an empty problem string means
    // they are accepted.
    if (const std::string problem = ClassNamesProblem(document.classes); !problem.empty())
        throw Refusal{
            Q(Tr("ProjectFile", "屏幕“%1”：%2")).arg(name, QString::fromStdString(problem))};
    return document;
}

ProjectContents ContentsOf(const QJsonObject& root, ProjectRange range) {
    // Order: format, version, keys of the wrong version, screens, targets, CheckOverrides, suite,
    // projectFile; CheckOverrides needs both screens and targets, so it comes after TargetsOf.
    ProjectContents contents;
    if (root.value(QLatin1String("format")) != QLatin1String(kProjectFormat))
        throw Refusal{Q(Tr("ProjectFile", "它不是 MIDP 屏幕布局（format 应为 \"%1\"）"))
                          .arg(QLatin1String(kProjectFormat))};
    if (!root.contains(QLatin1String("version")))
        throw Refusal{Q(Tr("ProjectFile", "缺少字段 version"))};
    // Read with wide bounds, so that a newer file gets its own message below instead of an
    // out-of-range one.
    const qint64 version = Integer(root.value(QLatin1String("version")), QStringLiteral("version"),
                                   0, std::numeric_limits<int>::max());
    if (version > kProjectVersion)
        throw Refusal{
            Q(Tr("ProjectFile", "它的版本 %1 比本程序认识的版本 %2 新，请使用更新的程序打开"))
                .arg(QString::number(version), QString::number(kProjectVersion))};
    if (version < 1)
        throw Refusal{
            Q(Tr("ProjectFile", "字段 version 的值 %1 无效")).arg(QString::number(version))};

    // A key of the other version would be dropped without a word, and lost by the next save.
    static const QStringList kScreenKeys{
        QStringLiteral("budget"),   QStringLiteral("grid"),   QStringLiteral("loadedCount"),
        QStringLiteral("pictures"), QStringLiteral("screen"), QStringLiteral("screenTexts")};
    static const QStringList kSecondKeys{QStringLiteral("class"), QStringLiteral("midlet"),
                                         QStringLiteral("name"), QStringLiteral("package"),
                                         QStringLiteral("screens")};
    QStringList mixed;
    // Version 1 refuses version 2's keys; any other accepted version refuses a screen's keys at
    // the top level.
    for (const QString& key : version == 1 ? kSecondKeys : kScreenKeys)
        if (root.contains(key))
            mixed << key;
    if (!mixed.isEmpty())
        throw Refusal{
            (version == 1
                 ? Q(Tr("ProjectFile", "版本 1 的文件不能有字段 %1（它们属于版本 2）"))
                 : Q(Tr("ProjectFile",
                        "版本 2 的文件顶层不能有字段 %1（它们属于 screens 中的每个屏幕）")))
                .arg(mixed.join(Q(Tr("ProjectFile", "、"))))};

    if (version == 1) {
        // Version 1 keeps its screen fields at the top and may leave out pictures.
        contents.screens.push_back(ScreenOf(root, QString(), false, range));
    } else {
        if (!root.contains(QLatin1String("screens")))
            throw Refusal{Q(Tr("ProjectFile", "缺少字段 screens"))};
        const QJsonValue screens = root.value(QLatin1String("screens"));
        if (!screens.isArray())
            throw Refusal{Q(Tr("ProjectFile", "字段 screens 应为数组"))};
        const QJsonArray list = screens.toArray();
        if (list.isEmpty())
            throw Refusal{Q(Tr("ProjectFile", "字段 screens 中没有屏幕"))};
        if (list.size() > kMaxScreens)
            throw Refusal{Q(Tr("ProjectFile", "它有 %1 个屏幕，超过每个项目 %2 个的上限"))
                              .arg(QString::number(list.size()), QString::number(kMaxScreens))};
        // Two screens of one class open, so that the user can mend them; the checks list the
        // clash and the Java outputs refuse it. A name is the key of --screen and of file names.
        QSet<QString> names;
        qint64 pictures = 0;
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Names are compared exactly as stored, so names that differ only in spaces count as
            // distinct.
            ProjectDocument screen = NamedScreenOf(list.at(i), i, range);
            const QString name = QString::fromStdString(screen.name);
            if (names.contains(name))
                throw Refusal{Q(Tr("ProjectFile", "有两个屏幕都叫“%1”")).arg(name)};
            names.insert(name);
            // A running total, so reading stops at the first screen that takes the project past
            // its limit.
            pictures += qint64(screen.pictures.size());
            if (pictures > kMaxGamePictures)
                throw Refusal{OverGamePictures(pictures)};
            contents.screens.push_back(std::move(screen));
        }
    }
    if (root.contains(QLatin1String("targets")))
        contents.targets = TargetsOf(root.value(QLatin1String("targets")));
    CheckOverrides(contents);
    if (root.contains(QLatin1String("suite")))
        contents.suite = SuiteOf(root.value(QLatin1String("suite")));
    if (root.contains(QLatin1String("projectFile")))
        contents.projectFile =
            Text(root.value(QLatin1String("projectFile")), QStringLiteral("projectFile"))
                .toStdString();
    return contents;
}

// The inverse of ScreenOf: screen size, file, x and y are always written, and each other field
// only when it is set or differs from its default.
QJsonObject ScreenObject(const ProjectDocument& document) {
    QJsonObject object;
    object.insert(QLatin1String("screen"),
                  QJsonObject{{QLatin1String("width"), document.screenWidth},
                              {QLatin1String("height"), document.screenHeight}});
    if (document.grid != LayoutState::kDefaultGrid)
        object.insert(QLatin1String("grid"), document.grid);
    QJsonArray pictures;
    for (const ProjectPicture& picture : document.pictures) {
        QJsonObject entry{{QLatin1String("file"), QString::fromStdString(picture.file)},
                          {QLatin1String("x"), picture.x},
                          {QLatin1String("y"), picture.y}};
        if (picture.name)
            entry.insert(QLatin1String("name"), QString::fromStdString(*picture.name));
        if (picture.tag)
            entry.insert(QLatin1String("tag"), *picture.tag);
        if (picture.hidden)
            entry.insert(QLatin1String("hidden"), true);
        if (picture.locked)
            entry.insert(QLatin1String("locked"), true);
        // Left out while they hold their defaults, so that a layout of one screen is the file of
        // old.
        if (picture.placing.anchors != PictureAnchors{})
            entry.insert(
                QLatin1String("anchor"),
                QJsonObject{{QLatin1String("x"),
                             QString::fromUtf8(AnchorWord(picture.placing.anchors.x, false))},
                            {QLatin1String("y"),
                             QString::fromUtf8(AnchorWord(picture.placing.anchors.y, true))}});
        if (picture.placing.ownOnSomeTarget()) {
            QJsonObject overrides;
            // One object per target in sorted id order, holding x and y when the picture has a
            // position there and file when it has a file there, which is the shape PictureOf
            // accepts.
            for (const std::string& id : TargetsGiven(picture.placing)) {
                QJsonObject own;
                if (const auto place = picture.placing.overrides.find(id);
                    place != picture.placing.overrides.end()) {
                    own.insert(QLatin1String("x"), place->second.x);
                    own.insert(QLatin1String("y"), place->second.y);
                }
                if (const std::string* file = picture.placing.fileOn(id))
                    own.insert(QLatin1String("file"), QString::fromStdString(*file));
                overrides.insert(QString::fromStdString(id), own);
            }
            entry.insert(QLatin1String("overrides"), overrides);
        }
        pictures.append(entry);
    }
    object.insert(QLatin1String("pictures"), pictures);
    if (document.loadedCount)
        object.insert(QLatin1String("loadedCount"), *document.loadedCount);
    if (document.screenTexts)
        object.insert(QLatin1String("screenTexts"), *document.screenTexts);
    if (!document.budget.empty()) {
        QJsonObject budget{{QLatin1String("class"), QString::fromStdString(document.budget)}};
        // Only the "custom" class carries its own jar and heap numbers.
        if (document.budget == "custom") {
            budget.insert(QLatin1String("jar"), static_cast<qint64>(document.budgetJar));
            budget.insert(QLatin1String("heap"), static_cast<qint64>(document.budgetHeap));
        }
        object.insert(QLatin1String("budget"), budget);
    }
    return object;
}

} // namespace

ProjectReadResult ParseProject(const QByteArray& json, ProjectRange range) {
    // Four stages, each ending with a message: value count, JSON syntax, top-level type, then the
    // fields; ok is set only when ContentsOf returns.
    ProjectReadResult result;
    // Qt's parser keeps 16 bytes and more for each value: a file of tiny values would take
    // ten times its size before any count could refuse it.
    if (const qint64 values = JsonValuesAtLeast(json); values > kMaxJsonValues) {
        result.message = Q(Tr("ProjectFile", "它有 %1 个以上的 JSON 值，超过布局文件 %2 个的上限"))
                             .arg(QString::number(values), QString::number(kMaxJsonValues));
        return result;
    }
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // The message gives the line and column of Qt's error offset and the cause in the
        // program's language.
        result.message = Q(Tr("ProjectFile", "它不是有效的 JSON：%1，%2"))
                             .arg(Place(json, error.offset), SyntaxError(error.error));
        return result;
    }
    if (!parsed.isObject()) {
        result.message = Q(Tr("ProjectFile", "它的顶层不是 JSON 对象"));
        return result;
    }
    try {
        result.project = ContentsOf(parsed.object(), range);
        result.ok = true;
    } catch (const Refusal& refusal) {
        result.message = refusal.message;
    }
    return result;
}

// Refuses anything that is not a regular file before reading it; limit caps the bytes read, and
// ParseProject does the rest.
ProjectReadResult ReadProjectFile(const QString& path, ProjectRange range, qint64 limit) {
    ProjectReadResult result;
    const RegularFile file = OpenRegularFile(QFile::encodeName(path).constData());
    if (file.notRegular) {
        result.message = Q(Tr("ProjectFile", "它不是普通文件"));
        return result;
    }
    if (!file.descriptor.valid()) {
        result.message = Q(Tr("ProjectFile", "无法读取：%1"))
                             .arg(QString::fromStdString(SystemReason(file.error)));
        return result;
    }
    // A buffer of the file's size, not of the limit, and one byte past the limit at most rather
    // than trust a size that may change under us.
    QByteArray json;
    int error = 0;
    switch (ReadWhole(file, limit, json, error)) {
    case ReadEnd::OverLimit:
        result.message = Q(Tr("ProjectFile", "它大于 %1，不是布局文件")).arg(Megabytes(limit));
        return result;
    case ReadEnd::Failed:
        result.message =
            Q(Tr("ProjectFile", "无法读取：%1")).arg(QString::fromStdString(SystemReason(error)));
        return result;
    case ReadEnd::Whole:
        break;
    }
    // range passes through to the picture coordinate checks.
    return ParseProject(json, range);
}

QByteArray ProjectJson(const ProjectContents& project) {
    QJsonObject root;
    // A single screen with default class names is written in the version 1 shape, with its layout
    // fields at the top; that shape has no name field, so the screen's name is not written.
    const bool oneDefault =
        project.screens.size() == 1 && project.screens.front().classes.isDefault();
    if (oneDefault) {
        root = ScreenObject(project.screens.front());
        root.insert(QLatin1String("version"), 1);
    } else {
        QJsonArray screens;
        for (const ProjectDocument& document : project.screens) {
            QJsonObject screen = ScreenObject(document);
            screen.insert(QLatin1String("name"), QString::fromStdString(document.name));
            // A default-constructed set is the reference: only class names that differ from it are
            // written.
            const JavaClassNames defaults;
            if (document.classes.package != defaults.package)
                screen.insert(QLatin1String("package"),
                              QString::fromStdString(document.classes.package));
            if (document.classes.className != defaults.className)
                screen.insert(QLatin1String("class"),
                              QString::fromStdString(document.classes.className));
            if (document.classes.midlet != defaults.midlet)
                screen.insert(QLatin1String("midlet"),
                              QString::fromStdString(document.classes.midlet));
            screens.append(screen);
        }
        root.insert(QLatin1String("screens"), screens);
        root.insert(QLatin1String("version"), kProjectVersion);
    }
    root.insert(QLatin1String("format"), QLatin1String(kProjectFormat));
    if (!project.targets.empty()) {
        QJsonArray targets;
        for (const ProjectTarget& target : project.targets) {
            QJsonObject entry{{QLatin1String("id"), QString::fromStdString(target.id)},
                              {QLatin1String("width"), target.width},
                              {QLatin1String("height"), target.height}};
            // jar and heap are always written, as null when unset, which TargetsOf reads back as
            // unset.
            entry.insert(QLatin1String("jar"), target.jarBytes
                                                   ? QJsonValue(qint64(*target.jarBytes))
                                                   : QJsonValue(QJsonValue::Null));
            entry.insert(QLatin1String("heap"), target.heapBytes
                                                    ? QJsonValue(qint64(*target.heapBytes))
                                                    : QJsonValue(QJsonValue::Null));
            // FullCanvas writes no size field.
            if (target.size == ProjectTarget::Size::Canvas)
                entry.insert(QLatin1String("size"), QStringLiteral("canvas"));
            else if (target.size == ProjectTarget::Size::Screen)
                entry.insert(QLatin1String("size"), QStringLiteral("screen"));
            if (!target.symbol.empty())
                entry.insert(QLatin1String("symbol"), QString::fromStdString(target.symbol));
            // Left out while its keys have their usual codes, as a file of old has them.
            if (HasOwnKeys(target.keys)) {
                QJsonObject keys;
                // Only keys with a code of their own are written, under their constant names.
                for (const GameKeyInfo& info : GameKeyTable())
                    if (const std::optional<int> code = target.keys[std::size_t(info.key)])
                        keys.insert(QLatin1String(info.constant), *code);
                entry.insert(QLatin1String("keys"), keys);
            }
            targets.append(entry);
        }
        root.insert(QLatin1String("targets"), targets);
    }
    // Written only when some detail is set, and then without its empty fields.
    if (!project.suite.isDefault()) {
        QJsonObject suite;
        for (const auto& [key, value] :
             {std::pair{"name", &project.suite.name}, std::pair{"vendor", &project.suite.vendor},
              std::pair{"version", &project.suite.version}})
            if (!value->empty())
                suite.insert(QLatin1String(key), QString::fromStdString(*value));
        root.insert(QLatin1String("suite"), suite);
    }
    if (!project.projectFile.empty())
        root.insert(QLatin1String("projectFile"), QString::fromStdString(project.projectFile));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray ProjectJson(const ProjectDocument& document) {
    // A single screen with no targets and the default suite, written by the overload above.
    return ProjectJson(ProjectContents{{document}, {}, {}});
}

// Applies the reader's counts with the reader's messages, then the file size cap, then the reader
// itself, and returns bytes only when all of these pass; otherwise problem holds the first
// refusal.
ProjectBytes CheckedProjectJson(const ProjectContents& project, ProjectRange range) {
    ProjectBytes bytes;
    // The counts first, in the words of the reader, before a large file is made for nothing.
    if (project.screens.size() > std::size_t(kMaxScreens)) {
        bytes.problem =
            Q(Tr("ProjectFile", "项目有 %1 个屏幕，超过每个项目 %2 个的上限"))
                .arg(QString::number(project.screens.size()), QString::number(kMaxScreens));
        return bytes;
    }
    qint64 pictures = 0;
    qint64 places = 0;
    for (const ProjectDocument& screen : project.screens) {
        // Reading a screen with more pictures than this is refused, so the save refuses it first,
        // naming the screen.
        if (screen.pictures.size() > std::size_t(LayoutState::kMaxPictures)) {
            bytes.problem = Q(Tr("ProjectFile", "屏幕“%1”有 %2 张图片，超过每个布局 %3 张的上限"))
                                .arg(QString::fromStdString(screen.name),
                                     QString::number(screen.pictures.size()),
                                     QString::number(LayoutState::kMaxPictures));
            return bytes;
        }
        pictures += qint64(screen.pictures.size());
        for (const ProjectPicture& picture : screen.pictures)
            places += PlacesGiven(picture.placing);
    }
    // When several limits are passed, only the first in this order is reported: pictures, targets,
    // then places.
    if (pictures > kMaxGamePictures)
        bytes.problem = OverGamePictures(pictures);
    else if (qint64(project.targets.size()) > kMaxTargets)
        bytes.problem = OverTargets(qint64(project.targets.size()));
    else if (places > kMaxGamePlaces)
        bytes.problem = OverPlaces(places);
    if (!bytes.problem.isEmpty())
        return bytes;
    QByteArray json = ProjectJson(project);
    // The file size check runs on the finished text, since that size is only known once it is
    // written.
    if (json.size() > kProjectFileLimit) {
        bytes.problem = Q(Tr("ProjectFile", "文件会有 %1，超过布局文件 %2 的上限"))
                            .arg(Megabytes(json.size()), Megabytes(kProjectFileLimit));
        return bytes;
    }
    // Whatever else the reader asks of a file, as it would ask it.
    if (const ProjectReadResult read = ParseProject(json, range); !read.ok) {
        bytes.problem = read.message;
        return bytes;
    }
    bytes.json = std::move(json);
    return bytes;
}
