/*
 * Keeps a game's screens, each a LayoutDocument with its own history, together with its target
 * devices and MIDlet suite info, and one shared history for changes to the list itself. Each list
 * change is checked first, then pushed as a ListStep; pushing runs its redo, and both redo and
 * undo end in listChanged, which clamps the current index and reports the change. The modified
 * state joins the list history's clean flag, each screen's own flag and any unsaved recovery. A
 * change by an interactive project starts a single-shot timer that writes a recovery copy. show
 * replaces everything but keeps the first screen's document object; save writes everything and
 * marks it all clean.
 */
#include "game_project.h"

#include "native_names.h"
#include "qt_file_writer.h"
#include "qt_text.h"
#include "recovery_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <set>
#include <unordered_set>

namespace {

// Well within the promised five seconds of a change, and rarely enough to cost nothing.
constexpr int kRecoveryDelayMs = 2000;
// The list history keeps at most this many steps; QUndoStack drops the oldest beyond it.
constexpr int kListHistoryLimit = 100;

} // namespace

// One step of the screen list. It does its work in redo, which pushing it runs; a screen that
// the list does not hold while the step stands (removed, or added and taken back) is kept here.
class GameProject::ListStep : public NamedStep {
public:
    using Action = std::function<void(GameProject&, std::unique_ptr<LayoutDocument>&)>;

    // held is the screen this step keeps while the list lacks it; it stays null for steps that
    // neither add nor remove a screen.
    ListStep(GameProject& project, StepName name, Action redo, Action undo,
             std::unique_ptr<LayoutDocument> held = nullptr)
        : NamedStep(std::move(name)), project_(project), redo_(std::move(redo)),
          undo_(std::move(undo)), held_(std::move(held)) {}

    // QUndoStack::push calls this at once, so each action below takes effect when its step is
    // pushed.
    void redo() override {
        redo_(project_, held_);
        project_.listChanged();
    }
    void undo() override {
        undo_(project_, held_);
        project_.listChanged();
    }
    // A held screen is outside screens_, so retranslateHistories cannot reach its history; the
    // step passes the call on to it.
    void retranslate() override {
        NamedStep::retranslate();
        if (held_)
            held_->retranslateHistory();
    }

private:
    // The step refers to its project, so it must not outlive it; the destructor clears the history
    // before anything else goes.
    GameProject& project_;
    Action redo_;
    Action undo_;
    // Owned here only while the screen is out of the list; destroying the step destroys the screen
    // with it.
    std::unique_ptr<LayoutDocument> held_;
};

// The undo limit is set while the stack is still empty, which QUndoStack requires for the limit to
// take effect.
GameProject::GameProject(QObject* parent) : QObject(parent) {
    screenHistory_ = new QUndoStack(this);
    screenHistory_->setUndoLimit(kListHistoryLimit);
    connect(screenHistory_, &QUndoStack::cleanChanged, this, &GameProject::updateModified);
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(kRecoveryDelayMs);
    connect(recoveryTimer_, &QTimer::timeout, this, &GameProject::writeRecovery);
    // A project always starts with one screen at index 0, so current() has a screen to return from
    // the start.
    adopt(makeScreen(), 0);
    screens_.front()->showEmpty();
    screens_.front()->setScreenName(
        freeName(U(u8"屏幕"))); // untranslated: a name saved in the project
}

// Screens are disconnected before they are destroyed, so their last signals cannot reach
// updateModified on a project that is being torn down.
GameProject::~GameProject() {
    // The held screens go with the history, before the list.
    screenHistory_->clear();
    for (const auto& screen : screens_)
        disconnect(screen.get(), nullptr, this, nullptr);
    // The recovery copy goes too, once the project itself is gone.
    screens_.clear();
    if (recovery_)
        recovery_->remove();
}

// Compares pointers; gives -1 for a document that is not in the list, such as one held by a step.
int GameProject::indexOf(const LayoutDocument* document) const {
    for (std::size_t i = 0; i < screens_.size(); ++i)
        if (screens_[i].get() == document)
            return static_cast<int>(i);
    return -1;
}

// Returns the first match, so with two screens of one name the later one gets the earlier one's
// index; save relies on that to find duplicates.
int GameProject::indexOfName(const QString& name) const {
    for (std::size_t i = 0; i < screens_.size(); ++i)
        if (screens_[i]->screenName() == name)
            return static_cast<int>(i);
    return -1;
}

// Out-of-range indexes and the index already current are ignored, so currentChanged is emitted
// only on a real change.
void GameProject::setCurrent(int index) {
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    emit currentChanged(current());
}

// The recovery store is made the first time the project turns interactive and is kept if it turns
// back.
void GameProject::setInteractive(bool interactive) {
    interactive_ = interactive;
    if (interactive && !recovery_)
        recovery_ = std::make_unique<RecoveryStore>();
    for (const auto& screen : screens_)
        screen->setInteractive(interactive);
}

std::unique_ptr<LayoutDocument> GameProject::makeScreen() const {
    return std::make_unique<LayoutDocument>();
}

// Wires the screen's signals to the project before inserting it at at, which must lie between 0
// and count(). current_ is left as it is. The returned pointer stays valid, since moving the
// unique_ptr does not move the document.
LayoutDocument* GameProject::adopt(std::unique_ptr<LayoutDocument> document, int at) {
    LayoutDocument* adopted = document.get();
    connect(adopted, &LayoutDocument::changed, this, &GameProject::somethingChanged);
    connect(adopted, &LayoutDocument::modifiedChanged, this, &GameProject::updateModified);
    connect(adopted, &LayoutDocument::pictureUnreadable, this, &GameProject::pictureUnreadable);
    connect(adopted, &LayoutDocument::pictureOverCap, this, &GameProject::pictureOverCap);
    adopted->setInteractive(interactive_);
    screens_.insert(screens_.begin() + at, std::move(document));
    return adopted;
}

// at() throws on a bad index before anything is erased. The screen is disconnected and made
// non-interactive while it is out of the list.
std::unique_ptr<LayoutDocument> GameProject::release(int index) {
    std::unique_ptr<LayoutDocument> document = std::move(screens_.at(std::size_t(index)));
    screens_.erase(screens_.begin() + index);
    disconnect(document.get(), nullptr, this, nullptr);
    document->setInteractive(false);
    return document;
}

// Tries base1, base2 and so on; with 屏幕1 and 屏幕2 taken it returns 屏幕3. The loop ends because the
// list is finite.
QString GameProject::freeName(const QString& base) const {
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (indexOfName(name) < 0)
            return name;
    }
}

void GameProject::retranslateHistories() {
    RetranslateSteps(*screenHistory_);
    for (const auto& screen : screens_)
        screen->retranslateHistory();
}

// except lets a screen keep its own name, since a match at that index is not a clash.
QString GameProject::nameProblem(const QString& name, int except) const {
    if (const QString problem = ScreenNameProblem(name); !problem.isEmpty())
        return problem;
    const int other = indexOfName(name);
    if (other >= 0 && other != except)
        return tr("已经有叫“%1”的屏幕").arg(name);
    return {};
}

// Clamps current_ when it points past the end; with three screens and index 2 current, a removal
// that leaves two sets it to 1. Then it reports the change, starts the recovery timer and updates
// the modified state.
void GameProject::listChanged() {
    if (current_ >= count())
        current_ = count() - 1;
    emit screensChanged();
    somethingChanged();
    updateModified();
}

// Keeps the package and appends 2, 3 and so on to the original class name; with Game taken it
// gives Game2, and with that taken too, Game3.
JavaClassNames GameProject::freeClass(JavaClassNames classes) const {
    // Another class of the same package, so that the screens can live in one game.
    const std::string base = classes.className;
    for (int n = 2; indexOfClass(classes) >= 0; ++n)
        classes.className = base + std::to_string(n);
    return classes;
}

// The screen is built and filled before the push; the push then runs redo, which adopts it at at
// and makes it current. Undo puts it back into held and returns to back, clamped to the list.
// Adding after screen 1 gives at 2 and back 1.
void GameProject::insertScreen(const StepName& name, OpenedProject opened, int at, int back) {
    std::unique_ptr<LayoutDocument> screen = makeScreen();
    screen->show(std::move(opened));
    screenHistory_->push(new ListStep(
        *this, name,
        [at](GameProject& project, std::unique_ptr<LayoutDocument>& held) {
            project.adopt(std::move(held), at);
            project.current_ = at;
            emit project.currentChanged(project.current());
        },
        [at, back](GameProject& project, std::unique_ptr<LayoutDocument>& held) {
            held = project.release(at);
            project.current_ = std::min(back, project.count() - 1);
            emit project.currentChanged(project.current());
        },
        std::move(screen)));
}

// Refuses once the list has reached kMaxScreens, so a saved project opens again.
QString GameProject::screenLimitProblem() const {
    if (count() >= kMaxScreens)
        return tr("项目已有 %1 个屏幕，项目文件最多容纳 %2 个，不能再添加")
            .arg(QString::number(count()), QString::number(kMaxScreens));
    return {};
}

// The empty screen takes the shown screen's screen size and text flag, the project path, a free
// name and a free class in the shown class's package. It goes right after the current screen.
QString GameProject::addScreen() {
    if (QString problem = screenLimitProblem(); !problem.isEmpty())
        return problem;
    const LayoutDocument* shown = current();
    OpenedProject empty;
    empty.path = path_;
    empty.document.screenWidth = shown->layout().screenWidth();
    empty.document.screenHeight = shown->layout().screenHeight();
    empty.document.screenTexts = shown->screenTexts();
    empty.document.name =
        ToUtf8(freeName(U(u8"屏幕"))); // untranslated: a name saved in the project
    empty.document.classes = freeClass(shown->classes());
    insertScreen(StepName("GameProject", QT_TRANSLATE_NOOP("GameProject", "添加屏幕")),
                 std::move(empty), current_ + 1, current_);
    return {};
}

// A bad index gives no problem and does nothing. The picture cap counts every screen: screens
// holding 40 pictures with a source of 10 need room for 50.
QString GameProject::duplicateScreen(int index) {
    if (index < 0 || index >= count())
        return {};
    if (QString problem = screenLimitProblem(); !problem.isEmpty())
        return problem;
    const LayoutDocument* source = screen(index);
    qint64 pictures = 0;
    for (const auto& screen : screens_)
        pictures += qint64(screen->layout().images().size());
    const qint64 copied = qint64(source->layout().images().size());
    if (pictures + copied > kMaxGamePictures)
        return tr("复制后项目的屏幕共有 %1 张图片，超过项目文件 %2 张的上限，不能复制")
            .arg(QString::number(pictures + copied), QString::number(kMaxGamePictures));
    OpenedProject copy;
    copy.path = path_;
    copy.document = source->projectDocument(std::string());
    copy.document.name =
        ToUtf8(freeName(source->screenName() + U(u8" 副本"))); // untranslated: a saved name
    copy.document.classes = freeClass(source->classes());
    // One entry per image, in image order; an image with no shown picture gets an empty
    // ShownPicture so that the two lists stay aligned.
    for (const auto& image : source->layout().images()) {
        const ShownPicture* shown = source->pictures().find(image->Id());
        copy.pictures.push_back(shown ? shown->copy() : ShownPicture{});
    }
    copy.variants = source->pictures().variantCopies();
    insertScreen(StepName("GameProject", QT_TRANSLATE_NOOP("GameProject", "复制屏幕")),
                 std::move(copy), index + 1, index);
    return {};
}

// A bad index or an unchanged name gives no problem and pushes no step.
QString GameProject::renameScreen(int index, const QString& name) {
    if (index < 0 || index >= count())
        return {};
    if (const QString problem = nameProblem(name, index); !problem.isEmpty())
        return problem;
    const QString before = screen(index)->screenName();
    if (before == name)
        return {};
    LayoutDocument* renamed = screen(index);
    // The actions capture the document rather than its index, so moving the screen later does not
    // send the step to another screen.
    const auto named = [renamed](const QString& text) {
        return [renamed, text](GameProject&, std::unique_ptr<LayoutDocument>&) {
            renamed->setScreenName(text);
        };
    };
    screenHistory_->push(
        new ListStep(*this, StepName("GameProject", QT_TRANSLATE_NOOP("GameProject", "重命名屏幕")),
                     named(name), named(before)));
    return {};
}

// Names the lower index first: screen 3 clashing with screen 1 is told as 1, then 3.
QString GameProject::javaClash(int index) const {
    if (index < 0 || index >= count())
        return {};
    const int other = indexOfClass(screen(index)->classes(), index);
    if (other < 0)
        return {};
    const JavaClassNames& classes = screen(index)->classes();
    const auto [first, second] = std::minmax(other, index);
    return tr("屏幕“%1”和“%2”是同一个 Java 类 %3，请先修改其中一个的类名。")
        .arg(screen(first)->screenName(), screen(second)->screenName(),
             ToQString(classes.package + "." + classes.className));
}

// Compares JavaClassKey values and skips except; gives -1 when no other screen has that class.
int GameProject::indexOfClass(const JavaClassNames& classes, int except) const {
    const std::string key = JavaClassKey(classes);
    for (std::size_t i = 0; i < screens_.size(); ++i)
        if (static_cast<int>(i) != except && JavaClassKey(screens_[i]->classes()) == key)
            return static_cast<int>(i);
    return -1;
}

// Checks in order: index, the names' own form, a clash with another screen, then an unchanged
// value, which pushes nothing.
QString GameProject::setClasses(int index, const JavaClassNames& classes) {
    if (index < 0 || index >= count())
        return {};
    if (const std::string problem = ClassNamesProblem(classes); !problem.empty())
        return ToQString(problem);
    if (const int other = indexOfClass(classes, index); other >= 0)
        return tr("屏幕“%1”已经是 Java 类 %2")
            .arg(screen(other)->screenName(), ToQString(classes.package + "." + classes.className));
    LayoutDocument* changed = screen(index);
    const JavaClassNames before = changed->classes();
    if (before == classes)
        return {};
    const auto named = [changed](const JavaClassNames& names) {
        return [changed, names](GameProject&, std::unique_ptr<LayoutDocument>&) {
            changed->setClasses(names);
        };
    };
    screenHistory_->push(new ListStep(
        *this, StepName("GameProject", QT_TRANSLATE_NOOP("GameProject", "修改屏幕的类名")),
        named(classes), named(before)));
    return {};
}

const ProjectTarget* GameProject::target(const std::string& id) const {
    for (const ProjectTarget& target : targets_)
        if (target.id == id)
            return &target;
    return nullptr;
}

// Every check runs before anything changes; the first problem found is returned and the list stays
// as it was. name comes from the caller, so one method serves several kinds of target edit.
QString GameProject::setTargets(std::vector<ProjectTarget> targets, const StepName& name) {
    std::set<std::string> ids;
    // Only what the project file takes, so that a save opens again.
    if (qint64(targets.size()) > kMaxTargets)
        return tr("目标机型有 %1 个，项目文件最多容纳 %2 个")
            .arg(QString::number(targets.size()), QString::number(kMaxTargets));
    for (const ProjectTarget& target : targets) {
        const QString id = ToQString(target.id);
        if (id.trimmed().isEmpty())
            return tr("机型名不能为空");
        // It names the target's folder of outputs.
        if (const QString hidden = HiddenCharacter(id); !hidden.isEmpty())
            return tr("机型名“%1”含有控制字符或不可见字符 %2").arg(id, hidden);
        // The set catches a second target with the same id.
        if (!ids.insert(target.id).second)
            return tr("机型“%1”已经是目标机型").arg(id);
        if (target.width <= 0 || target.height <= 0)
            return tr("机型“%1”没有屏幕尺寸").arg(id);
        if (target.width > ProjectTarget::kMaxSide || target.height > ProjectTarget::kMaxSide)
            return tr("机型“%1”的屏幕 %2×%3 超过了 %4×%4，项目文件容纳不下")
                .arg(id, QString::number(target.width), QString::number(target.height),
                     QString::number(ProjectTarget::kMaxSide));
        // Each limit is optional and is checked only when it is set.
        for (const auto& limit : {target.jarBytes, target.heapBytes})
            if (limit && *limit > ProjectTarget::kMaxLimitBytes)
                return tr("机型“%1”的 JAR 或堆上限 %2 字节大得不可能，项目文件容纳不下")
                    .arg(id, QString::number(*limit));
    }
    // An unchanged list pushes no step.
    if (targets == targets_)
        return {};
    const auto set = [](std::vector<ProjectTarget> list) {
        return [list = std::move(list)](GameProject& project, std::unique_ptr<LayoutDocument>&) {
            project.targets_ = list;
            emit project.targetsChanged();
        };
    };
    // set(targets_) copies the current list at push time, so undo restores it even after redo has
    // replaced it.
    screenHistory_->push(new ListStep(*this, name, set(std::move(targets)), set(targets_)));
    return {};
}

// Defaults come from the project file's base name, so /x/game.proj gives "game"; an unsaved
// project gives an empty base.
MidletSuiteInfo GameProject::resolvedSuite() const {
    return ResolvedSuiteInfo(suite_, path_.isEmpty() ? std::string()
                                                     : ToUtf8(QFileInfo(path_).completeBaseName()));
}

// Fields typed the same as their resolved defaults are cleared below, so only values of the user's
// own are stored and compared.
QString GameProject::setSuite(MidletSuiteInfo suite) {
    if (const std::string problem = SuiteInfoProblem(suite); !problem.empty())
        return ToQString(problem);
    // A default given is no value of its own: the file stays as it was.
    const MidletSuiteInfo defaults =
        ResolvedSuiteInfo({}, ToUtf8(QFileInfo(path_).completeBaseName()));
    for (const auto& [field, usual] :
         {std::pair{&suite.name, &defaults.name}, std::pair{&suite.vendor, &defaults.vendor},
          std::pair{&suite.version, &defaults.version}})
        if (*field == *usual)
            field->clear();
    if (suite == suite_)
        return {};
    const auto set = [](MidletSuiteInfo info) {
        return [info = std::move(info)](GameProject& project, std::unique_ptr<LayoutDocument>&) {
            project.suite_ = info;
            emit project.suiteChanged();
        };
    };
    screenHistory_->push(new ListStep(
        *this, StepName("GameProject", QT_TRANSLATE_NOOP("GameProject", "修改 MIDlet 信息")),
        set(suite), set(suite_)));
    return {};
}

// Not a step in the history: built JARs are not undone.
void GameProject::setBuiltJars(std::vector<BuiltJar> jars) {
    builtJars_ = std::move(jars);
    emit builtJarsChanged();
}

// One action serves both ways with its ends swapped. It finds the shown document again after the
// move, so the same screen stays current and no currentChanged is needed: moving 0 to 2 in [A, B,
// C] with A shown gives [B, C, A] and current 2.
void GameProject::moveScreen(int from, int to) {
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    const auto move = [](int a, int b) {
        return [a, b](GameProject& project, std::unique_ptr<LayoutDocument>&) {
            LayoutDocument* shown = project.current();
            std::unique_ptr<LayoutDocument> moved = std::move(project.screens_[std::size_t(a)]);
            project.screens_.erase(project.screens_.begin() + a);
            project.screens_.insert(project.screens_.begin() + b, std::move(moved));
            project.current_ = project.indexOf(shown);
        };
    };
    screenHistory_->push(
        new ListStep(*this, StepName("GameProject", QT_TRANSLATE_NOOP("GameProject", "移动屏幕")),
                     move(from, to), move(to, from)));
}

// Refuses to remove the last screen, so the list is never empty and current() always has a screen.
bool GameProject::removeScreen(int index) {
    if (count() < 2 || index < 0 || index >= count())
        return false;
    screenHistory_->push(new ListStep(
        *this, StepName("GameProject", QT_TRANSLATE_NOOP("GameProject", "删除屏幕")),
        [index](GameProject& project, std::unique_ptr<LayoutDocument>& held) {
            // A removed shown screen gives way to the one now at its index, or to the last one.
            // Otherwise the shown screen is found again, since the indexes above the removed one
            // shift down: removing A from [A, B, C] with C shown makes current 1.
            const bool wasShown = project.current_ == index;
            const LayoutDocument* shown = project.current();
            held = project.release(index);
            if (wasShown) {
                project.current_ = std::min(index, project.count() - 1);
                emit project.currentChanged(project.current());
            } else {
                project.current_ = project.indexOf(shown);
            }
        },
        [index](GameProject& project, std::unique_ptr<LayoutDocument>& held) {
            project.adopt(std::move(held), index);
            project.current_ = index;
            emit project.currentChanged(project.current());
        }));
    return true;
}

// True for an unsaved recovery, an unclean list history or any modified screen.
bool GameProject::isModified() const {
    if (unsavedRecovery_ || !screenHistory_->isClean())
        return true;
    for (const auto& screen : screens_)
        if (screen->isModified())
            return true;
    return false;
}

// Emits only when the joined state actually flips.
void GameProject::updateModified() {
    const bool modified = isModified();
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

// A running timer is not restarted, so a recovery copy follows the first change of a burst within
// the delay and is not put off by later changes.
void GameProject::somethingChanged() {
    if (interactive_ && !recoveryTimer_->isActive())
        recoveryTimer_->start();
    emit changed();
}

// Each screen is given the path even when the project's path is unchanged; only the signal depends
// on a change.
void GameProject::setPath(const QString& path) {
    for (const auto& screen : screens_)
        screen->setPath(path);
    if (path == path_)
        return;
    path_ = path;
    emit pathChanged(path_);
}

// One screen at the largest screen size, with screen texts on, named like the first screen of a
// new project.
void GameProject::showEmpty() {
    OpenedProject empty;
    empty.document.screenWidth = LayoutState::kMaxScreenWidth;
    empty.document.screenHeight = LayoutState::kMaxScreenHeight;
    empty.document.screenTexts = true;
    std::vector<OpenedProject> screens;
    screens.push_back(std::move(empty));
    show(std::move(screens));
    screens_.front()->setScreenName(
        freeName(U(u8"屏幕"))); // untranslated: a name saved in the project
}

void GameProject::show(std::vector<OpenedProject> opened, std::vector<ProjectTarget> targets,
                       MidletSuiteInfo suite) {
    // An empty list is ignored and leaves the project as it was.
    if (opened.empty())
        return;
    targets_ = std::move(targets);
    emit targetsChanged();
    suite_ = std::move(suite);
    emit suiteChanged();
    // Another game's JARs say nothing of this one.
    if (!builtJars_.empty())
        setBuiltJars({});
    // The first screen's document stays, so that the window stays on it.
    if (current_ != 0) {
        current_ = 0;
        emit currentChanged(current());
    }
    // The history goes first: its steps point at screens by raw pointer and may hold screens of
    // their own.
    screenHistory_->clear();
    while (count() > 1)
        release(count() - 1).reset();
    const QString path = opened.front().path;
    screens_.front()->show(std::move(opened.front()));
    for (std::size_t i = 1; i < opened.size(); ++i) {
        std::unique_ptr<LayoutDocument> screen = makeScreen();
        screen->show(std::move(opened[i]));
        adopt(std::move(screen), static_cast<int>(i));
    }
    // The path is the first opened screen's path.
    setPath(path);
    unsavedRecovery_ = false;
    screenHistory_->setClean();
    emit screensChanged();
    updateModified();
}

// A failed read is returned as it is and leaves the project untouched.
ProjectRead GameProject::open(const QString& path, const PictureFileReader& read) {
    ProjectRead result = ReadProject(path, read);
    if (result.status != ProjectRead::Status::Read)
        return result;
    // What the caller tells of; the pictures go to the screens.
    ProjectRead told;
    told.status = result.status;
    for (const OpenedProject& screen : result.screens) {
        OpenedProject& kept = told.screens.emplace_back();
        kept.path = screen.path;
        kept.document.name = screen.document.name;
        kept.unreadable = screen.unreadable;
        kept.outOfMemory = screen.outOfMemory;
        kept.overLimit = screen.overLimit;
    }
    show(std::move(result.screens), std::move(result.targets), std::move(result.suite));
    return told;
}

// Overrides and files for targets no longer in the list are dropped from every picture.
ProjectContents GameProject::contents(const std::string& folder) const {
    ProjectContents contents;
    for (const auto& screen : screens_)
        contents.screens.push_back(screen->projectDocument(folder));
    contents.targets = targets_;
    contents.suite = suite_;
    for (ProjectDocument& screen : contents.screens)
        for (ProjectPicture& picture : screen.pictures) {
            std::erase_if(picture.placing.overrides,
                          [this](const auto& entry) { return !target(entry.first); });
            std::erase_if(picture.placing.files,
                          [this](const auto& entry) { return !target(entry.first); });
        }
    return contents;
}

// Every check runs before the write, and each failure returns before setPath, so the path and the
// clean state stay as they were.
QString GameProject::save(const QString& path) {
    for (const auto& screen : screens_)
        if (const QString problem = screen->unsavable(); !problem.isEmpty())
            return problem;
    // A file the program would refuse to open again is no save.
    for (int i = 0; i < count(); ++i) {
        // indexOfName returns the first screen of a name, so a later screen with the same name
        // gets a different index here.
        if (const int other = indexOfName(screen(i)->screenName()); other != i)
            return tr("布局未保存：有两个屏幕都叫“%1”，请先重命名其中一个。")
                .arg(screen(i)->screenName());
    }
    // The absolute path also gives the folder that the contents are laid out against.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const ProjectBytes made = CheckedProjectJson(contents(ProjectFolder(absolute)));
    if (!made.problem.isEmpty())
        return tr("布局未保存：%1。原来的文件没有改动。").arg(made.problem);
    const WriteResult written = WriteFileReplacing(absolute, made.json);
    if (!written.ok)
        return tr("布局未保存：%1").arg(ToQString(written.message));
    setPath(absolute);
    markSaved();
    emit screensChanged();
    return {};
}

// Marks each screen and the list history clean, stops a pending recovery write and removes the
// recovery copy.
void GameProject::markSaved() {
    for (const auto& screen : screens_)
        screen->markSaved();
    screenHistory_->setClean();
    unsavedRecovery_ = false;
    recoveryTimer_->stop();
    if (recovery_)
        recovery_->remove(); // the saved file holds all of it
    updateModified();
}

// The first screen in list order that shows the file wins.
std::optional<ShownPicture> GameProject::pictureOfFile(const QString& path) const {
    for (const auto& screen : screens_)
        if (std::optional<ShownPicture> shown = screen->pictureOfFile(path))
            return shown;
    return std::nullopt;
}

// Can run before the project turns interactive, so it makes the store itself if there is none.
QStringList GameProject::claimLeftBehind() {
    if (!recovery_)
        recovery_ = std::make_unique<RecoveryStore>();
    return recovery_->claimLeftBehind();
}

void GameProject::discardLeftBehind(const QString& file) {
    if (recovery_)
        recovery_->discard(file);
}

QString GameProject::setAsideLeftBehind(const QString& file) {
    return recovery_ ? recovery_->setAside(file) : QString();
}

// The recovered project is shown, then counted as modified even though its history is clean, until
// it is saved.
void GameProject::recover(const QString& file, std::vector<OpenedProject> screens,
                          std::vector<ProjectTarget> targets, MidletSuiteInfo suite) {
    show(std::move(screens), std::move(targets), std::move(suite));
    unsavedRecovery_ = true;
    updateModified();
    // The left-behind file goes only once this project's own holds the layout.
    if (writeRecovery())
        discardLeftBehind(file);
}

// True when nothing needed writing, in which case the copy is removed, or when the copy was
// written. Each kind of failure is reported once per project, since nothing here resets its flag.
bool GameProject::writeRecovery() {
    if (!recovery_)
        return false;
    if (!isModified()) {
        recovery_->remove();
        return true;
    }
    ProjectContents held = contents(std::string());
    held.projectFile = ToUtf8(path_);
    const ProjectBytes made = CheckedProjectJson(held, ProjectRange::Recovery);
    if (!made.problem.isEmpty()) {
        // The last file that opens stays; the user hears why once.
        if (!recoveryRefusedSaid_) {
            recoveryRefusedSaid_ = true;
            emit recoveryRefused(made.problem);
        }
        return false;
    }
    if (recovery_->write(made.json))
        return true;
    // The timer tries again after every change; the user hears of it once.
    if (!recoveryUnwritableSaid_) {
        recoveryUnwritableSaid_ = true;
        emit recoveryUnwritable(recovery_->folder());
    }
    return false;
}

// Stops a pending write, then removes the copy.
void GameProject::closeRecovery() {
    recoveryTimer_->stop();
    if (recovery_)
        recovery_->remove();
}

// The name becomes a file name, so checks run in order: blank, hidden characters, dot names and
// slashes, then length.
QString ScreenNameProblem(const QString& name) {
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("GameProject", "屏幕名不能为空");
    if (const QString hidden = HiddenCharacter(name); !hidden.isEmpty())
        return QCoreApplication::translate("GameProject",
                                           "屏幕名含有控制字符或不可见字符 %1，不能用作文件名")
            .arg(hidden);
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')))
        return QCoreApplication::translate("GameProject", "屏幕名“%1”不能用作文件名").arg(name);
    // A name and ".txt" or ".jpg" within the 255 bytes that a file name may take.
    if (name.toUtf8().size() > 250)
        return QCoreApplication::translate("GameProject", "屏幕名太长，不能用作文件名");
    return {};
}
