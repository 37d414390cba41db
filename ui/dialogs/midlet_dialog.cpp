/*
 * Asks in a modal dialog for a MIDlet suite's name, vendor and version, whether to build for the
 * design screen, one target or every target, and where the JAR or the folder of JARs goes. A test
 * script held in a function-local static can answer instead, and a second hook receives the filled
 * dialog just before it runs. A recheck lambda runs on every edit and once before showing. It
 * validates the three manifest fields through SuiteValueProblem and then the path, shows the first
 * problem in red, and enables 生成 only when there is none. The caller's MidletChoice supplies the
 * starting values and is rewritten only when the dialog is accepted.
 */
#include "midlet_dialog.h"

#include "dialog_title.h"
#include "file_dialog.h"
#include "qt_text.h"
#include "save_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

MidletDialogScript& Script() {
    static MidletDialogScript script;
    return script;
}

MidletDialogShown& Shown() {
    static MidletDialogShown shown;
    return shown;
}

// The 生成对象 entries after the design screen and the targets.
constexpr int kDesignEntry = 0;

} // namespace

void SetMidletDialogScriptForTesting(MidletDialogScript script) {
    Script() = std::move(script);
}

void SetMidletDialogShownForTesting(MidletDialogShown shown) {
    Shown() = std::move(shown);
}

bool AskMidletChoice(QWidget* parent, const QStringList& targets, MidletChoice& choice) {
    // A set script answers alone: it may edit choice, and its result is returned as the
    // acceptance.
    if (Script())
        return Script()(choice);
    QDialog dialog(parent);
    // Object names let the widgets be found by name, for example through the dialog handed to the
    // Shown hook.
    dialog.setObjectName(QStringLiteral("midletDialog"));
    dialog.setWindowTitle(DialogTitle::current());
    auto* name = new QLineEdit(ToQString(choice.info.name), &dialog);
    auto* vendor = new QLineEdit(ToQString(choice.info.vendor), &dialog);
    auto* version = new QLineEdit(ToQString(choice.info.version), &dialog);
    name->setObjectName(QStringLiteral("suiteName"));
    vendor->setObjectName(QStringLiteral("suiteVendor"));
    version->setObjectName(QStringLiteral("suiteVersion"));
    auto* what = new QComboBox(&dialog);
    what->setObjectName(QStringLiteral("midletTarget"));
    what->addItem(QCoreApplication::translate("MidletDialog", "设计屏幕"));
    for (const QString& target : targets)
        what->addItem(QCoreApplication::translate("MidletDialog", "机型 %1").arg(target), target);
    // The every-target entry follows the last target: with two targets the items are design 0,
    // targets 1 and 2, and every 3; with no targets it is not added and everyEntry is -1.
    const int everyEntry = targets.isEmpty() ? -1 : what->count();
    if (!targets.isEmpty())
        what->addItem(QCoreApplication::translate("MidletDialog", "每个目标机型各一个 JAR"));
    // everyTarget wins only when that entry exists. Otherwise an empty target picks the design
    // screen, and a target missing from the list gives indexOf -1, plus 1, so entry 0 as well.
    what->setCurrentIndex(choice.everyTarget && everyEntry > 0 ? everyEntry
                          : choice.target.isEmpty()
                              ? kDesignEntry
                              : std::max(0, int(targets.indexOf(choice.target)) + 1));
    auto* jar = new QLineEdit(choice.jar, &dialog);
    jar->setObjectName(QStringLiteral("midletJar"));
    jar->setMinimumWidth(320);
    auto* browse = new QPushButton(QCoreApplication::translate("MidletDialog", "浏览…"), &dialog);
    auto* where = new QHBoxLayout;
    where->addWidget(jar, 1);
    where->addWidget(browse);
    auto* whereLabel = new QLabel(&dialog);
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("MidletDialog", "名称（MIDlet-Name）"), name);
    form->addRow(QCoreApplication::translate("MidletDialog", "厂商（MIDlet-Vendor）"), vendor);
    form->addRow(QCoreApplication::translate("MidletDialog", "版本（MIDlet-Version）"), version);
    form->addRow(QCoreApplication::translate("MidletDialog", "生成对象"), what);
    form->addRow(whereLabel, where);
    auto* problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("midletProblem"));
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #c00000;"));
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* build = buttons->addButton(QCoreApplication::translate("MidletDialog", "生成"),
                                            QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("MidletDialog", "取消"),
                       QDialogButtonBox::RejectRole);
    build->setDefault(true);
    auto* column = new QVBoxLayout(&dialog);
    column->addLayout(form);
    column->addWidget(problem);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    const auto every = [&] { return everyEntry > 0 && what->currentIndex() == everyEntry; };
    // Recomputes the location caption, the problem line and 生成's enabled state from the current
    // fields. The manifest fields are checked in name, vendor, version order and only the first
    // problem is shown; an empty path is reported only after all three pass.
    const auto recheck = [&] {
        whereLabel->setText(every() ? QCoreApplication::translate("MidletDialog", "JAR 文件夹")
                                    : QCoreApplication::translate("MidletDialog", "JAR 文件"));
        QString why;
        const struct {
            SuiteField field;
            QLineEdit* edit;
            const char* label;
        } fields[] = {{SuiteField::Name, name, "MIDlet-Name"},
                      {SuiteField::Vendor, vendor, "MIDlet-Vendor"},
                      {SuiteField::Version, version, "MIDlet-Version"}};
        for (const auto& field : fields) {
            const std::string problemText =
                SuiteValueProblem(field.field, ToUtf8(field.edit->text()));
            if (!problemText.empty()) {
                why = QCoreApplication::translate("MidletDialog", "%1：%2")
                          .arg(QString::fromLatin1(field.label), ToQString(problemText));
                break;
            }
        }
        // A path of only whitespace counts as empty, matching the trim applied when the choice is
        // written back.
        if (why.isEmpty() && jar->text().trimmed().isEmpty())
            why = every() ? QCoreApplication::translate("MidletDialog", "请选择放 JAR 的文件夹")
                          : QCoreApplication::translate("MidletDialog", "请选择 JAR 文件");
        problem->setText(why);
        build->setEnabled(why.isEmpty());
    };
    for (QLineEdit* edit : {name, vendor, version, jar})
        QObject::connect(edit, &QLineEdit::textChanged, &dialog, recheck);
    QObject::connect(what, &QComboBox::currentIndexChanged, &dialog, recheck);
    // Captures locals by reference, which holds because exec below blocks until the dialog closes;
    // cancelling the picker leaves the path unchanged.
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        // A build for every target picks a folder for one JAR per target; otherwise a save dialog
        // picks a single file.
        FileDialog pick{every() ? FileDialog::Mode::Folder : FileDialog::Mode::Save};
        pick.Filter = QStringLiteral("*.jar|*.jar");
        pick.FileName = jar->text();
        if (!pick.Execute(&dialog))
            return;
        // Only a single file is forced to end in .jar; a folder is taken as picked.
        jar->setText(every() ? pick.FileName
                             : ToQString(WithRequiredExtension(ToUtf8(pick.FileName), ".jar")));
    });
    // Run once before showing so the starting values are judged too: a blank name in choice opens
    // the dialog with 生成 disabled.
    recheck();
    if (Shown())
        Shown()(dialog);
    // On cancel, choice keeps the values it came with.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice.info = {ToUtf8(name->text()), ToUtf8(vendor->text()), ToUtf8(version->text())};
    choice.everyTarget = every();
    // target is empty both for the design screen and for every target; everyTarget tells the two
    // apart.
    choice.target = choice.everyTarget || what->currentIndex() == kDesignEntry
                        ? QString()
                        : what->currentData().toString();
    choice.jar = jar->text().trimmed();
    return true;
}
