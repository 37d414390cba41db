#pragma once

#include "arrangement.h"
#include "budget.h"
#include "code_generator.h"
#include "file_stamp.h"
#include "gbk.h"
#include "layout_observer.h"
#include "layout_state.h"
#include "layout_step.h"
#include "picture_store.h"
#include "project_document.h"
#include "project_file.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class PictureReadJob;
class PictureWatch;
class QUndoStack;

// A view of the document that its steps record: the window supplies what it shows beside the
// layout, and puts it back when a step is undone or redone.
class DocumentView {
public:
    // The view as it stands. atStepStart: as the view last saw itself, before the event that
    // opens the step changed anything.
    virtual ViewStatePtr viewState(bool atStepStart) const = 0;
    // Shows a recorded state; the layout is already as the step left it.
    virtual void showViewState(const ViewState& state, bool screenChanged) = 0;
    // Called before every step opens, nested ones too.
    virtual void stepOpening() {}

protected:
    ~DocumentView() = default;
};

// Reads picture files for the document: for the window, while it goes on painting with a
// progress dialog; for the command line, at once. Nothing when the user cancels.
using PictureFileReader =
    std::function<std::optional<std::vector<ShownPicture>>(const QStringList& paths)>;

// Reads the files on every core and waits for them: the reader without a window.
std::optional<std::vector<ShownPicture>> ReadPictureFiles(const QStringList& paths);

// One screen of a project file with its pictures read, ready to be shown by a document.
struct OpenedProject {
    QString path;       // the project's, absolute; empty for a new layout
    std::string folder; // what the pictures' paths are relative to; empty: they are absolute
    ProjectDocument
        document; // its name settled: a lone screen of version 1 is named after the file
    std::vector<ShownPicture> pictures; // in the order of the project's pictures
    // The files that targets give its pictures, each once, by absolute path.
    std::vector<std::pair<std::string, ShownPicture>> variants;
    QStringList unreadable;  // the files of pictures that could not be read
    QStringList outOfMemory; // the files the system had no memory to decode
    QStringList overLimit;   // the files past the layout's decoded cap, shown as placeholders
};

// What reading a project came to.
struct ProjectRead {
    enum class Status { Read, Refused, Cancelled } status = Status::Refused;
    std::vector<OpenedProject> screens; // one at least, once read
    std::vector<ProjectTarget> targets; // the handsets the game is ported to
    MidletSuiteInfo suite;              // as the file gives it: empty fields take defaults
    QString message;                    // why it was refused

    OpenedProject& project() { return screens.front(); }
    const OpenedProject& project() const { return screens.front(); }
    // The screen of that name; the first for an empty name; none when no screen has it.
    const OpenedProject* screenNamed(const QString& name) const;
};

// What the pictures of a project file are relative to: its folder; none for a new project.
std::string ProjectFolder(const QString& projectPath);

// The name a screen of a project is known by when the file gives it none: the file's stem.
QString LoneScreenName(const QString& projectPath);

// The one way from a project file to its pictures: the file read and checked, the pictures'
// paths resolved against its folder (recovery files hold absolute ones), every picture read:
// each distinct file once, however many screens show it.
ProjectRead ReadProject(const QString& path, const PictureFileReader& read,
                        ProjectRange range = ProjectRange::Project);
// The same for a name from the command line, which need not be UTF-8; aliases hold what makes
// it reachable while the project is in use.
class NativeAliases;
ProjectRead ReadNamedProject(const QString& name, NativeAliases& aliases);
// The same for a file already read.
ProjectRead ReadProjectPictures(const QString& path, ProjectReadResult file,
                                const PictureFileReader& read, ProjectRange range);

// One layout, a screen of a project, with everything that belongs to it beside the window: its
// pictures decoded, its history, the watch on its picture files and its own settings.
// The window, the docks and the command line work on it alike; it links no widget.
class LayoutDocument : public QObject, private StepTarget {
    Q_OBJECT

public:
    explicit LayoutDocument(QObject* parent = nullptr);
    ~LayoutDocument() override;

    LayoutState& layout() { return layout_; }
    const LayoutState& layout() const { return layout_; }
    PictureStore& pictures() { return pictures_; }
    const PictureStore& pictures() const { return pictures_; }
    QUndoStack* history() const { return history_; }
    void setView(DocumentView* view) { view_ = view; }
    // A document that a person edits: its animations run and its picture files are watched.
    // A document of the command line is neither.
    void setInteractive(bool interactive);

    // The project file; empty while the layout has never been saved or opened.
    const QString& path() const { return path_; }
    void setPath(const QString& path);
    // Changed since it was last saved or shown.
    bool isModified() const;
    // The screen's name in its project, and the names its Java source carries.
    const QString& screenName() const { return screenName_; }
    void setScreenName(const QString& name);
    const JavaClassNames& classes() const { return classes_; }
    void setClasses(const JavaClassNames& classes);

    // Whether the screen area's texts are drawn: the snapshot shows them, the project keeps it.
    bool screenTexts() const { return screenTexts_; }
    void setScreenTexts(bool drawn);
    const BudgetClass& budget() const { return budget_; }
    void setBudget(const BudgetClass& budget);

    // Verbs beside the layout's own: each keeps the pictures, the watch and the views in step.
    PlacedImage& importPicture(const QString& path, ShownPicture picture);
    // Pictures named and tagged as imports of their files, each at its place with its placing,
    // added in one go inside the caller's step and then selected, the last the primary.
    struct PictureToAdd {
        QString path;
        ShownPicture shown;
        PicturePlace place;
        PicturePlacing placing;
    };
    std::vector<PlacedImage*> addPictures(std::vector<PictureToAdd> pictures);
    // Tells this document from every other one, of every window, while it lives.
    const QString& identity() const { return identity_; }
    // A copy of the picture the layout shows from path, sharing its pixels, while the file is
    // as it was when it was read; nothing otherwise.
    std::optional<ShownPicture> pictureOfFile(const QString& path) const;
    // Whether a picture newly read for the layout would take the decoded pictures that it shows,
    // each file once, past the cap of a layout; in place of those of file, where it is read again.
    bool passesDecodedCap(const ShownPicture& picture, const std::string& file = {}) const;
    // The decoded pictures the layout shows and the files its targets give them, without those
    // of the file except.
    qint64 decodedTotal(const std::string& except) const;
    void removePicture(const PlacedImage* image);
    // +1 one place up, -1 one down, +2 to the top, -2 to the bottom.
    void restackPicture(const PlacedImage* image, int step);

    // Edits from views other than the window's own controls (the layers list, the checks).
    // Each rename or move is one step; the window is told, so that its panel shows them.
    void activatePicture(PlacedImage* image); // selects it without moving it
    // Exactly these, the last the primary, selected without moving any.
    void activatePictures(const std::vector<PlacedImage*>& images);
    void renamePicture(PlacedImage* image, const QString& name);
    void placePicture(PlacedImage* image, int left, int top);
    // Its anchors and its positions on targets, as one step.
    void setPicturePlacing(PlacedImage* image, PicturePlacing placing);
    // The file the picture shows on a target, read into picture, as one step; an empty path
    // gives it its own file there again.
    void setPictureFileOnTarget(PlacedImage* image, const std::string& target, const QString& path,
                                ShownPicture picture = {});

    // Verbs on the selection (the layout's, see LayoutState::select and the others), each one
    // step of the history, each on the shown screen. Locked pictures are left where they are;
    // a verb that would take a position outside a Java short moves nothing and says why, and
    // an empty answer means it was done.
    // The selected pictures that drags, nudges, align and distribute move: the unlocked ones.
    std::vector<PlacedImage*> movableSelection() const;
    // By dx, dy; nudges that follow each other on the same selection make one step.
    QString moveSelection(int dx, int dy);
    // A drag of the selection: one step from begin to commit. update puts every picture at its
    // place at the start plus dx, dy; cancel puts them all back and records nothing.
    void beginSelectionDrag();
    QString updateSelectionDrag(int dx, int dy);
    void commitSelectionDrag();
    void cancelSelectionDrag();
    bool selectionDragging() const { return drag_.has_value(); }
    // Several pictures line up with the selection's bounds; a lone one with the screen.
    QString alignSelection(AlignEdge edge);
    // Equal gaps between neighbours, for three pictures or more; fewer: nothing, no step.
    QString distributeSelection(ArrangeAxis axis);
    void removeSelection();
    // The whole selection hidden or shown, locked or unlocked.
    void setSelectionHidden(bool hidden);
    void setSelectionLocked(bool locked);
    void setPictureHidden(PlacedImage* image, bool hidden);
    void setPictureLocked(PlacedImage* image, bool locked);
    int hiddenCount() const;
    // The screen's grid, LayoutState::kMinGrid to kMaxGrid; another size is refused (false).
    bool setGridSize(int size);

    // Each user action that changes the layout is one step of the history. The outermost
    // begin opens it, nested ones join it; the matching end records what changed.
    void beginStep(const StepName& name, StepRun run = StepRun::None, std::uint64_t subject = 0);
    void endStep();
    void renameStep(const StepName& name);
    bool stepOpen() const { return step_.depth > 0; }
    void undo();
    void redo();
    // Names the history's steps again in the language installed now (see StepName).
    void retranslateHistory();
    // Removed pictures kept decoded for undo.
    std::size_t keptPictures() const { return pictures_.keptCount(); }

    // Replaces the layout with a project and its pictures; the history starts again.
    void show(OpenedProject project);
    // The start-up state: no pictures, the largest screen, the texts drawn.
    void showEmpty();
    // A picture whose coordinates the outputs cannot write, which a project may not hold:
    // why, or nothing.
    QString unsavable() const;
    // The project holds the layout as it is now.
    void markSaved();

    // The project that records the layout, picture files relative to folder (absolute when
    // empty).
    ProjectDocument projectDocument(const std::string& folder) const;

    // The outputs, byte for byte as their buttons save them.
    GbkResult coordinateFile() const;
    GbkResult javaFile() const;
    // The GameCanvas source as 产生KJava UI界面代码 shows it, CR LF; valid until the next call.
    const std::string& javaSource() const;
    QImage snapshot() const;
    QImage snapshot(QRect area) const;
    // The screen area alone (frame and texts) as the renderer draws it, drawn again only when
    // the screen's size or its texts change.
    const QImage& screenArea() const;

signals:
    void changed(); // anything a saved layout would show, and each undo or redo
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);
    void selectionChanged();
    void pictureAdded(PlacedImage* image);
    void pictureMoved(const PlacedImage* image);
    void pictureRemoved(const PlacedImage* image); // just before the layout destroys it
    void picturesRestacked();
    // The picture's file was read again: its size and pixels may differ.
    void pictureReread(PlacedImage* image);
    // A picture file changed on disk but cannot be read; said once until it reads again.
    void pictureUnreadable(const QString& path);
    // A picture file changed, but its new pixels would take the layout past its decoded cap:
    // the old ones stay. Told once until the file is read again.
    void pictureOverCap(const QString& path);
    void screenChanged();                               // the screen area: its size or its texts
    void pictureFlagsChanged(const PlacedImage* image); // hidden or locked
    void gridChanged();
    // A view other than the window selected, renamed or moved a picture, inside the step.
    void pictureActivated(PlacedImage* image);
    void pictureRenamed(PlacedImage* image);
    void picturePlaced(PlacedImage* image);
    void picturePlacingChanged(PlacedImage* image);
    // The outermost step opened, and was recorded (or dropped, when nothing changed).
    void stepBegun(const StepName& name, StepRun run, std::uint64_t subject);
    void stepEnded();
    // The layout was replaced by another (opened, recovered, new).
    void replaced();
    // The screen's name or its class names were set.
    void namesChanged();

private:
    class Relay; // tells the document of what the layout does
    // StepTarget
    void applyStep(const LayoutChange& change, LayoutChange::Side side,
                   const StepSide& state) override;
    void holdPictures(const std::vector<std::uint64_t>& ids, bool hold) override;

    void layoutChanged();
    void updateModified();
    void watchPictureFiles();
    void pictureFileChanged(const QString& path);
    StepSide stepSide(bool atStepStart) const;
    // Moves the pictures to the places, as one step named name, when every place is in range.
    QString placeAll(const std::vector<PlacedImage*>& images,
                     const std::vector<PicturePlace>& places, const StepName& name,
                     StepRun run = StepRun::None, std::uint64_t subject = 0);
    // one names a step on a single picture ("移动 %1"), many on several ("移动 %1 张图片"); both
    // marked with QT_TRANSLATE_NOOP("LayoutDocument", …).
    StepName selectionStepName(const char* one, const char* many,
                               const std::vector<PlacedImage*>& images) const;

    LayoutState layout_;
    PictureStore pictures_;
    QHash<QString, FileStamp> readStamps_; // each picture file as it was when last read
    std::unique_ptr<Relay> relay_;
    mutable GameCanvasGenerator generator_;
    mutable QImage screenArea_;
    mutable QSize screenAreaSize_;
    mutable bool screenAreaTexts_ = false;
    bool interactive_ = false;
    QUndoStack* history_;
    DocumentView* view_ = nullptr;
    QString path_;
    QString identity_;
    QString screenName_;
    JavaClassNames classes_;
    bool screenTexts_ = false;
    BudgetClass budget_;
    bool budgetChanged_ = false; // the budget is saved with the layout
    bool modified_ = false;      // as last signalled

    struct OpenStep {
        int depth = 0;
        StepName name;
        std::shared_ptr<const LayoutRecord> before;
        StepSide side;
        LayoutStep::Run run;
        unsigned long revision = 0; // at its start, or at a save made while it was open
        bool savedInside = false;
    };
    OpenStep step_;
    bool applyingStep_ = false;
    // Where the last recorded step left the layout, while nothing has happened since.
    std::shared_ptr<const LayoutRecord> lastStepEnd_;
    unsigned long lastEndRevision_ = 0;
    StepSide lastSideEnd_;

    struct Drag {
        std::vector<std::pair<PlacedImage*, PicturePlace>> start;
    };
    std::optional<Drag> drag_;
    int gridShown_ = LayoutState::kDefaultGrid; // as gridChanged last told

    PictureWatch* watch_;
    std::map<QString, std::unique_ptr<PictureReadJob>> rereads_; // by file
    QSet<QString> reportedBroken_;
};

// Opens a step of a document's history for its lifetime; safe when the document goes first.
class StepScope {
public:
    StepScope(LayoutDocument* document, const StepName& name, StepRun run = StepRun::None,
              std::uint64_t subject = 0);
    ~StepScope();
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    QPointer<LayoutDocument> document_;
};
