#pragma once

#include "layout_document.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Why a screen cannot have this name wherever a screen's name becomes a file's: empty, holding a
// control or invisible character, or no file name.
QString ScreenNameProblem(const QString& name);

class QTimer;
class QUndoStack;

// A JAR that a build of the game wrote, as the budget shows it beside its estimate.
struct BuiltJar {
    std::string target; // empty: the design screen's
    QString path;
    std::uint64_t bytes = 0;
};
class RecoveryStore;

// A game: the ordered screens of one project file, each a document with its own layout and
// history, with the file they are saved to and the recovery file that follows them. One screen
// is current: the window shows it and its buttons work on it. The list itself (adding,
// duplicating, renaming, moving, removing screens, their class names) has a history of its own.
class GameProject : public QObject {
    Q_OBJECT

public:
    // One empty screen, as a fresh window shows it.
    explicit GameProject(QObject* parent = nullptr);
    ~GameProject() override;

    int count() const { return static_cast<int>(screens_.size()); }
    LayoutDocument* screen(int index) const { return screens_.at(std::size_t(index)).get(); }
    LayoutDocument* current() const { return screen(current_); }
    int currentIndex() const { return current_; }
    int indexOf(const LayoutDocument* document) const;
    int indexOfName(const QString& name) const;
    void setCurrent(int index);
    void setInteractive(bool interactive);

    // The list's own steps; each can be taken back with the list's history.
    QUndoStack* screenHistory() const { return screenHistory_; }
    // Names the steps of the list's history and of every screen's, the screens it holds for
    // undo too, again in the language installed now.
    void retranslateHistories();
    // A new empty screen after the current one, at the current screen's size, made current;
    // why not, when the project file holds no more screens.
    QString addScreen();
    // A copy of the screen after it, its pictures sharing their pixels, made current; why not,
    // when the project file holds no more screens or pictures.
    QString duplicateScreen(int index);
    // Why the name cannot be the screen's, or nothing once it is.
    QString renameScreen(int index, const QString& name);
    void moveScreen(int from, int to);
    // The last screen stays: a project has one at least.
    bool removeScreen(int index);
    // Why the names cannot be the screen's (not Java names, or another screen's class), or
    // nothing once they are.
    QString setClasses(int index, const JavaClassNames& classes);
    // Why a screen may not be named so: empty, no file name, or another screen's name.
    QString nameProblem(const QString& name, int except) const;
    // Why the screen's Java may not be written: another screen is the same class, and javac
    // would take one for the other (a file may hold such a clash, so that it can be mended).
    // Empty when the class is its own.
    QString javaClash(int index) const;
    // The screen other than except whose source is that class; -1 when none is.
    int indexOfClass(const JavaClassNames& classes, int except = -1) const;

    // The project file; empty while it has never been saved or opened.
    const QString& path() const { return path_; }
    bool isModified() const;

    void showEmpty();
    // Replaces every screen with those of a project; the histories start again. The first
    // screen becomes current, kept as the same document.
    void show(std::vector<OpenedProject> screens, std::vector<ProjectTarget> targets = {},
              MidletSuiteInfo suite = {});
    // The handsets the game is ported to, as the file gives them.
    const std::vector<ProjectTarget>& targets() const { return targets_; }
    // The target of that identifier, or none.
    const ProjectTarget* target(const std::string& id) const;
    // Why the project cannot have these targets (an identifier twice or blank, a size or a
    // limit the project file cannot hold), or nothing once it has them, as one step of the
    // list's history named name.
    // The pictures keep their positions on a target taken away, so that its undo brings them
    // back; the file holds those of listed targets only.
    QString setTargets(std::vector<ProjectTarget> targets, const StepName& name);
    // The MIDlet suite's name, vendor and version as the file holds them (empty: the default).
    const MidletSuiteInfo& suite() const { return suite_; }
    // Every field filled, the name by default the project file's stem.
    MidletSuiteInfo resolvedSuite() const;
    // Why the manifest cannot hold the values, or nothing once the project has them, as one
    // step of the list's history. A field equal to its default is kept empty, so that the file
    // leaves it out.
    QString setSuite(MidletSuiteInfo suite);
    // The JARs the last build wrote, for as long as the game is shown; not saved.
    const std::vector<BuiltJar>& builtJars() const { return builtJars_; }
    void setBuiltJars(std::vector<BuiltJar> jars);
    ProjectRead open(const QString& path, const PictureFileReader& read);
    // Empty on success; otherwise why nothing was saved.
    QString save(const QString& path);
    // What the file would hold, picture files relative to folder (absolute when empty).
    ProjectContents contents(const std::string& folder) const;

    // A copy of a picture that some screen shows from path, sharing its pixels, while the file
    // is as it was read.
    std::optional<ShownPicture> pictureOfFile(const QString& path) const;

    // Recovery after a crash or a kill: the files that ended programs left behind, each this
    // project's to recover or discard.
    QStringList claimLeftBehind();
    // Shows a project read from a left-behind file as unsaved, and lets the file go once the
    // project's own recovery file holds it.
    void recover(const QString& file, std::vector<OpenedProject> screens,
                 std::vector<ProjectTarget> targets = {}, MidletSuiteInfo suite = {});
    void discardLeftBehind(const QString& file);
    // A left-behind file that cannot be read goes out of the way of later starts, kept: where
    // it is now, empty when it could not be moved.
    QString setAsideLeftBehind(const QString& file);
    bool writeRecovery();
    // The project is closed: nothing of it is left behind.
    void closeRecovery();

signals:
    // The window shows another screen; previous may be gone already when it was removed.
    void currentChanged(LayoutDocument* current);
    // Screens came, went, moved or were renamed, or their class names changed.
    void screensChanged();
    // Targets came, went or changed.
    void targetsChanged();
    // The suite's name, vendor or version changed.
    void suiteChanged();
    void builtJarsChanged();
    // Any screen changed as a saved project would show it.
    void changed();
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);
    // The recovery file cannot be written into folder: a crash would lose the changes. Said
    // once; later changes try again without a word.
    void recoveryUnwritable(const QString& folder);
    // The game is past what a project file may hold (why): the recovery file keeps the last
    // state that opens. Said once.
    void recoveryRefused(const QString& why);
    // A picture file of any screen, shown or not, changed and cannot be read, or would take
    // the pixels past the cap: each told once, as the screen's document tells it.
    void pictureUnreadable(const QString& path);
    void pictureOverCap(const QString& path);

private:
    class ListStep;
    friend class ListStep;

    LayoutDocument* adopt(std::unique_ptr<LayoutDocument> document, int at);
    std::unique_ptr<LayoutDocument> release(int index);
    std::unique_ptr<LayoutDocument> makeScreen() const;
    QString freeName(const QString& base) const;
    QString screenLimitProblem() const;
    JavaClassNames freeClass(JavaClassNames classes) const;
    // A step that puts the screen at; taken back, back is current again.
    void insertScreen(const StepName& name, OpenedProject screen, int at, int back);
    void setPath(const QString& path);
    void somethingChanged();
    void listChanged();
    void updateModified();
    void markSaved();

    std::vector<std::unique_ptr<LayoutDocument>> screens_;
    std::vector<ProjectTarget> targets_;
    MidletSuiteInfo suite_;
    std::vector<BuiltJar> builtJars_;
    int current_ = 0;
    bool interactive_ = false;
    QString path_;
    QUndoStack* screenHistory_;
    bool unsavedRecovery_ = false; // restored from a recovery file: unsaved until saved
    bool modified_ = false;        // as last signalled
    std::unique_ptr<RecoveryStore> recovery_;
    QTimer* recoveryTimer_;
    bool recoveryUnwritableSaid_ = false;
    bool recoveryRefusedSaid_ = false;
};
