// 工具 → 生成 MIDlet…: the game as a MIDlet suite, built from its saved file.
#include "Main.h"

#include "message_box.h"
#include "midlet_dialog.h"
#include "qt_text.h"
#include "save_names.h"
#include "suite_progress.h"

#include <QFileInfo>

// The build reads the saved file, so an untitled layout must be saved first: any answer but the
// first button, or a save that fails or is cancelled, ends here.
void TForm1::buildMidletTriggered() {
    // The suite is built from the file, so that the JAR is what the file describes.
    if (project_->path().isEmpty()) {
        if (AskQuestion(this, tr("MIDlet 按保存的布局文件生成，请先保存布局。"),
                        {tr("保存…"), tr("取消")}, 0, 1) != 0 ||
            !saveLayoutTriggered())
            return;
    }
    // Only the project's target ids are offered in the dialog.
    QStringList targets;
    for (const ProjectTarget& target : project_->targets())
        targets << ToQString(target.id);
    // The dialog starts from the last choice, while the suite info is always taken afresh from the
    // project.
    MidletChoice choice = midletChoice_;
    choice.info = project_->resolvedSuite();
    // The default JAR sits beside the layout file: /games/demo.midplayout gives /games/demo.jar,
    // and a.b.midplayout gives a.b.jar, since only the last suffix is dropped.
    if (choice.jar.isEmpty()) {
        const QFileInfo file(project_->path());
        choice.jar = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
                     QStringLiteral(".jar");
    }
    // A remembered target the project no longer has is cleared, not offered.
    if (!choice.target.isEmpty() && !targets.contains(choice.target))
        choice.target.clear();
    if (!AskMidletChoice(this, targets, choice))
        return;
    // With everyTarget the path is a folder (jarDir below), so the .jar extension is required only
    // for a single JAR.
    if (!choice.everyTarget)
        choice.jar = ToQString(WithRequiredExtension(ToUtf8(choice.jar), ".jar"));
    // The choice is remembered before setSuite checks it, so a rejected suite reopens with what
    // was entered.
    midletChoice_ = choice;
    if (const QString problem = project_->setSuite(choice.info); !problem.isEmpty()) {
        ShowMessage(this, problem, MessageIcon::Error);
        return;
    }
    // Setting the suite may leave unsaved changes, which the build from the file would not see;
    // they must be saved or the build is dropped.
    if (project_->isModified() &&
        (AskQuestion(this, tr("布局有未保存的修改，MIDlet 按保存的布局文件生成。"),
                     {tr("保存并生成"), tr("取消")}, 0, 1) != 0 ||
         !saveProject(project_->path())))
        return;

    SuiteBuildRequest request{project_->path()};
    request.info = project_->resolvedSuite();
    if (choice.everyTarget) {
        request.jarDir = choice.jar;
    } else {
        request.jar = choice.jar;
        request.target = choice.target;
    }
    const SuiteBuildResult result = BuildSuiteWithProgress(this, std::move(request));
    if (result.cancelled) {
        ShowMessage(this, tr("已取消，没有写出任何文件。"));
        return;
    }
    // No error but no JAR either is still a failure.
    if (!result.error.isEmpty() || result.jars.empty()) {
        ShowMessage(
            this,
            tr("MIDlet 未生成：%1").arg(result.error.isEmpty() ? tr("没有写出 JAR") : result.error),
            MessageIcon::Error);
        return;
    }
    std::vector<BuiltJar> built;
    QStringList lines;
    // Each JAR is recorded in the project and listed with its size; one JAR gets a plain message,
    // several get a count with the list in the details.
    for (const SuiteJar& jar : result.jars) {
        built.push_back({ToUtf8(jar.target), jar.jarPath, std::uint64_t(jar.jarBytes)});
        lines << tr("%1（%2 字节）").arg(jar.jarPath, QString::number(jar.jarBytes));
    }
    project_->setBuiltJars(std::move(built));
    if (lines.size() == 1)
        ShowMessage(this, tr("已生成 MIDlet：%1，JAD 在它旁边。").arg(lines.front()));
    else
        ShowMessageWithDetails(
            this,
            tr("已生成 %1 个 MIDlet，每个目标机型一个 JAR，JAD 在各自旁边。").arg(lines.size()),
            lines.join(QLatin1Char('\n')));
}
