#include "project_check.h"

#include "builtin_handsets.h"
#include "check_report.h"
#include "layout_document.h"
#include "layout_report.h"
#include "native_names.h"
#include "picture_facts.h"
#include "project_export.h"
#include "qt_text.h"
#include "target_checks.h"
#include "utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>

ProjectCheck CheckProject(const QString& project, const CheckOptions& options) {
    ProjectCheck check;
    const auto write = [&](std::string_view text) {
        if (options.write)
            options.write(text);
        else
            check.report += text;
    };
    NativeAliases aliases;
    ProjectRead read = ReadNamedProject(project, aliases);
    if (read.status != ProjectRead::Status::Read) {
        check.error = QCoreApplication::translate("ProjectCheck", "无法打开布局“%1”：%2")
                          .arg(project, read.message);
        return check;
    }
    check.opened = true;
    // One cache for the game, so that a file that several screens show is looked at once.
    PictureFactsCache facts;
    std::vector<CheckedScreen> screens;
    std::vector<std::vector<BudgetPicture>> costs;
    BudgetClass budget = StandardBudgetClasses().front();
    // Kept open: each target's checks follow the screens' pictures there.
    std::vector<std::unique_ptr<LayoutDocument>> documents;
    for (OpenedProject& opened : read.screens) {
        LayoutDocument& document = *documents.emplace_back(std::make_unique<LayoutDocument>());
        document.show(std::move(opened));
        const LayoutState& layout = document.layout();
        screens.push_back({ToUtf8(document.screenName()), document.classes(),
                           CheckedPicturesOf(layout, facts), layout.screenWidth(),
                           layout.screenHeight()});
        costs.push_back(BudgetPicturesOf(layout, facts));
        // The game runs on one phone: the first screen's budget is the game's.
        if (screens.size() == 1)
            budget = document.budget();
    }
    const GameBudgetTotals gameTotals = ComputeGameBudget(costs);
    if (screens.size() == 1) {
        // As a project of one screen always printed it.
        const CheckedScreen& screen = screens.front();
        const std::vector<CheckItem> items =
            CheckLayout(screen.pictures, screen.screenWidth, screen.screenHeight);
        const BudgetTotals totals = ComputeBudget(costs.front());
        // What the export of the screen's source would refuse.
        const std::string classFile = ClassFileProblem(screen.classes);
        if (!classFile.empty())
            write(DisplayUtf8(screen.classes.package + "." + screen.classes.className) + "\t" +
                  classFile + "\n");
        write(CheckReport(screen.pictures, items, totals, budget));
        check.passed = CheckPassed(items, totals, budget) && classFile.empty();
    } else {
        const std::vector<GameCheckItem> items = CheckGame(screens);
        write(GameCheckReport(screens, items, gameTotals, budget));
        check.passed = GameCheckPassed(items, gameTotals, budget);
    }
    const std::uint64_t estimate =
        screens.size() == 1 ? ComputeBudget(costs.front()).jarBytes : gameTotals.jarBytes;
    // A JAR that a build wrote, at its size on disk.
    const auto judgeJar = [&](const std::string& target, const QString& path,
                              std::uint64_t expected, std::optional<std::uint64_t> limit) {
        const QFileInfo file(path);
        if (!file.isFile()) {
            // The key stays for scripts; the reason after it is a sentence.
            write(
                (target.empty() ? std::string() : DisplayUtf8(target) + "\t") +
                ToUtf8(U(u8"实际 JAR\t") + // untranslated: a --check key that scripts read
                       QCoreApplication::translate("ProjectCheck", "没有这个文件：%1").arg(path)) +
                "\n");
            check.passed = false;
            return;
        }
        const BuiltJarJudged judged =
            BuiltJarLine(target, std::uint64_t(file.size()), expected, limit);
        write(judged.line);
        if (judged.over)
            check.passed = false;
    };
    if (!options.jar.isEmpty())
        judgeJar({}, options.jar, estimate, budget.jarLimit);
    // Then what goes wrong on each handset the game is ported to.
    std::vector<const LayoutDocument*> open;
    for (const auto& document : documents)
        open.push_back(document.get());
    // A database loaded knows its phones better than the built-in list.
    const std::vector<Handset> builtin = BuiltinHandsets();
    KnownHandsets known;
    if (options.database)
        known.push_back(options.database);
    known.push_back(&builtin);
    // Written as they come: a game of many pictures and targets has more lines than it is
    // worth holding.
    std::string line;
    EachOpenTargetCheck(open, read.targets, facts, known, [&](const TargetCheckItem& item) {
        line.assign(item.target).append("\t").append(item.name).append("\t").append(item.reason);
        line += '\n';
        write(line);
        check.passed = false;
    });
    if (!options.jarDir.isEmpty() && !read.targets.empty()) {
        const std::vector<std::uint64_t> estimates =
            OpenTargetJarEstimates(open, read.targets, facts);
        for (std::size_t t = 0; t < read.targets.size(); ++t)
            judgeJar(read.targets[t].id,
                     QDir(options.jarDir)
                         .filePath(TargetFolderName(read.targets[t].id) + QStringLiteral(".jar")),
                     estimates[t], read.targets[t].jarBytes);
    }
    if (options.database)
        EachOpenCoverageLine(open, read.targets, facts, known, *options.database,
                             [&](const std::string& text) {
                                 line.assign(text) += '\n';
                                 write(line);
                             });
    return check;
}
