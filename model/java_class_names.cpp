#include "java_class_names.h"

#include "java_names.h"
#include "translation.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// The simple type names the generated source itself writes; a class or an imported MIDlet of one
// of these names takes its place there and the source stops compiling.
constexpr std::array<std::string_view, 8> kSourceTypes = {
    "GameCanvas", "Runnable", "Thread", "InterruptedException",
    "Graphics",   "Image",    "Data",   "Tools",
};

// The game's own classes the source imports: no package may share their names.
constexpr std::array<std::string_view, 2> kFixedClasses = {"Common.Data", "Common.Tools"};

// CLDC keeps these packages to the platform: a suite that adds a class to them is refused.
constexpr std::array<std::string_view, 2> kSystemPackages = {"java", "javax.microedition"};

std::vector<std::string_view> Segments(std::string_view dotted) {
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        const std::size_t dot = dotted.find('.', start);
        segments.push_back(
            dotted.substr(start, dot == std::string_view::npos ? dotted.npos : dot - start));
        if (dot == std::string_view::npos)
            return segments;
        start = dot + 1;
    }
}

// Whether the dotted name is the other or lies inside it, as javac compares names.
bool IsOrIsUnder(std::string_view dotted, std::string_view other) {
    const std::string key = JavaNameKey(dotted);
    const std::string otherKey = JavaNameKey(other);
    return key == otherKey || key.starts_with(otherKey + ".");
}

// Identifiers joined by ".": why not, naming the offending segment.
std::string DottedNameProblem(std::string_view utf8) {
    if (!DecodeUtf8(utf8))
        return Tr("JavaClassNames", "不是有效的 UTF-8 文本");
    if (utf8.empty())
        return Tr("JavaClassNames", "名称为空");
    const auto segments = Segments(utf8);
    if (segments.size() == 1)
        return JavaNameProblem(utf8);
    if (segments.front().empty())
        return Tr("JavaClassNames", "不能以“.”开头");
    if (segments.back().empty())
        return Tr("JavaClassNames", "不能以“.”结尾");
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].empty())
            return Tr("JavaClassNames", "不能含连续的“.”");
        const std::string problem = JavaNameProblem(segments[i]);
        if (!problem.empty())
            return FormatText(Tr("JavaClassNames", "第 %1 段“%2”，%3"),
                              {std::to_string(i + 1), DisplayUtf8(segments[i]), problem});
    }
    return {};
}

// A package the platform keeps, or one that shares a fixed class's name.
std::string PackagePlaceProblem(std::string_view package) {
    for (std::string_view system : kSystemPackages) {
        if (IsOrIsUnder(package, system))
            return FormatText(Tr("JavaClassNames", "%1 包及其子包归平台所有，不能放游戏的类"),
                              {system});
    }
    for (std::string_view fixed : kFixedClasses) {
        if (IsOrIsUnder(package, fixed))
            return FormatText(Tr("JavaClassNames", "%1 已是类名，不能再作包名"), {fixed});
    }
    return {};
}

std::string SourceTypeProblem(std::string_view simpleName) {
    const std::string key = JavaNameKey(simpleName);
    const auto found = std::find(kSourceTypes.begin(), kSourceTypes.end(), key);
    if (found == kSourceTypes.end())
        return {};
    return FormatText(Tr("JavaClassNames", "与源文件用到的类 %1 同名"), {*found});
}

std::string_view MidletPackage(std::string_view midlet) {
    const std::size_t dot = midlet.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : midlet.substr(0, dot);
}

// label: a marked pattern, %1 the problem.
std::string Labelled(const char* label, const std::string& problem) {
    return problem.empty() ? problem : FormatText(Tr("JavaClassNames", label), {problem});
}

} // namespace

bool JavaClassNames::isDefault() const {
    return *this == JavaClassNames{};
}

std::string PackageNameProblem(std::string_view utf8) {
    std::string problem = DottedNameProblem(utf8);
    return problem.empty() ? PackagePlaceProblem(utf8) : problem;
}

std::string ClassNameProblem(std::string_view utf8) {
    std::string problem = JavaNameProblem(utf8);
    return problem.empty() ? SourceTypeProblem(utf8) : problem;
}

std::string MidletNameProblem(std::string_view utf8) {
    std::string problem = DottedNameProblem(utf8);
    if (!problem.empty())
        return problem;
    if (utf8.find('.') == std::string_view::npos)
        return Tr("JavaClassNames", "缺少包名：无名包中的类不能被导入");
    problem = PackagePlaceProblem(MidletPackage(utf8));
    return problem.empty() ? SourceTypeProblem(MidletSimpleName(utf8)) : problem;
}

std::string ClassNamesProblem(const JavaClassNames& names) {
    for (const std::string& problem :
         {Labelled(MIDP_TR_NOOP("JavaClassNames", "包名：%1"), PackageNameProblem(names.package)),
          Labelled(MIDP_TR_NOOP("JavaClassNames", "类名：%1"), ClassNameProblem(names.className)),
          Labelled(MIDP_TR_NOOP("JavaClassNames", "MIDlet 类名：%1"),
                   MidletNameProblem(names.midlet))}) {
        if (!problem.empty())
            return problem;
    }
    const std::string simple = MidletSimpleName(names.midlet);
    if (JavaNameKey(simple) == JavaNameKey(names.className))
        return FormatText(
            Tr("JavaClassNames", "类名与 MIDlet 类名同为 %1：导入的类会与声明的类冲突"), {simple});
    // javac lets no package share its name with a class, the screen's own or its MIDlet.
    const std::string canvas = names.package + "." + names.className;
    if (IsOrIsUnder(names.package, names.midlet))
        return FormatText(Tr("JavaClassNames", "包名：%1 已是 MIDlet 类名，不能再作包名"),
                          {names.midlet});
    if (IsOrIsUnder(MidletPackage(names.midlet), canvas))
        return FormatText(Tr("JavaClassNames", "MIDlet 类名：%1 已是类名，不能再作包名"), {canvas});
    return {};
}

std::string MidletSimpleName(std::string_view midlet) {
    const std::size_t dot = midlet.rfind('.');
    return std::string(dot == std::string_view::npos ? midlet : midlet.substr(dot + 1));
}

std::string JavaSourcePath(const JavaClassNames& names) {
    // javac wants the file named as it sees the class, without the ignorable characters.
    std::string path = JavaNameKey(names.package);
    std::replace(path.begin(), path.end(), '.', '/');
    return path + "/" + JavaNameKey(names.className) + ".java";
}

std::string JavaClassKey(const JavaClassNames& names) {
    return JavaNameKey(names.package) + "." + JavaNameKey(names.className);
}
