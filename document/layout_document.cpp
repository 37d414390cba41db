/*
 * Holds one screen's layout as an undoable document: the LayoutState, the decoded pixels of each
 * picture, the undo stack, the files' read stamps and watches. It also reads project files
 * together with their pictures. ReadProject and ReadNamedProject read the file, then
 * ReadProjectPictures reads every picture of all screens in one call and splits the results back
 * per screen; show() rebuilds the layout from one such screen, clears the history and marks it
 * saved. Layout changes reach the document through the Relay observer and the change listener,
 * which emit signals and keep the modified state. While interactive, picture files are watched,
 * and a changed file is reread in the background and swapped in unless it cannot be read or would
 * pass the decoded cap.
 */
#include "layout_document.h"

#include "coordinate_text.h"
#include "layout_report.h"
#include "native_names.h"
#include "picture_read_job.h"
#include "picture_reads.h"
#include "picture_watch.h"
#include "project_layout.h"
#include "qt_file_writer.h"
#include "qt_text.h"
#include "screen_renderer.h"
#include "system_reason.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoStack>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <set>
#include <unordered_set>

namespace {

// Enough for any session's second thoughts; the oldest steps, and the removed pictures only
// they could bring back, go beyond it.
constexpr int kHistoryLimit = 200;

} // namespace

// Empty for a project never saved. Otherwise the folder that the project's pictures are relative
// to.
std::string ProjectFolder(const QString& projectPath) {
    return projectPath.isEmpty() ? std::string() : ToUtf8(QFileInfo(projectPath).absolutePath());
}

// Turns the layout's observer callbacks into the document's signals.
class LayoutDocument::Relay final : public LayoutObserver {
public:
    explicit Relay(LayoutDocument& document) : document_(document) {}

    void pictureMoved(const PlacedImage& image) override { emit document_.pictureMoved(&image); }
    void pictureRemoved(const PlacedImage& image) override {
        // Dropped from the drag's start positions first, so that an ongoing drag holds no pointer
        // to a removed picture.
        if (document_.drag_)
            std::erase_if(document_.drag_->start,
                          [&image](const auto& entry) { return entry.first == &image; });
        // The views let go of it first; its decoded picture is kept for undo.
        emit document_.pictureRemoved(&image);
        document_.pictures_.remove(image.Id());
    }
    void picturesRestacked() override { emit document_.picturesRestacked(); }
    void selectionChanged() override { emit document_.selectionChanged(); }
    void pictureFlagsChanged(const PlacedImage& image) override {
        emit document_.pictureFlagsChanged(&image);
    }

private:
    LayoutDocument& document_;
};

// Blocks until every read has finished. ReadProjectPictures takes an empty result as a cancelled
// open.
std::optional<std::vector<ShownPicture>> ReadPictureFiles(const QStringList& paths) {
    PictureReads reads(paths);
    reads.wait();
    return reads.take();
}

// completeBaseName keeps everything up to the last dot: "/a/game.v2.proj" gives "game.v2". An
// empty stem falls back to the fixed name.
QString LoneScreenName(const QString& projectPath) {
    const QString stem = QFileInfo(projectPath).completeBaseName();
    return stem.isEmpty() ? U(u8"屏幕1") : stem; // untranslated: a name saved in the project
}

// An empty name means the first screen. With duplicate names the first match wins; with no screens
// or no match, nullptr.
const OpenedProject* ProjectRead::screenNamed(const QString& name) const {
    if (screens.empty())
        return nullptr;
    if (name.isEmpty())
        return &screens.front();
    for (const OpenedProject& screen : screens)
        if (ToQString(screen.document.name) == name)
            return &screen;
    return nullptr;
}

ProjectRead ReadProjectPictures(const QString& path, ProjectReadResult file,
                                const PictureFileReader& read, ProjectRange range) {
    ProjectRead result;
    // A file that could not be read passes its message through, with the status left at its
    // default.
    if (!file.ok) {
        result.message = file.message;
        return result;
    }
    // Paths are absolute in a recovery file; the project keeps its own name.
    const QString projectPath =
        range == ProjectRange::Recovery ? ToQString(file.project.projectFile) : path;
    const std::string folder =
        range == ProjectRange::Recovery ? std::string() : ProjectFolder(path);
    // One read for the whole game, so that a file that several screens show is decoded once.
    QStringList paths;
    // firsts[s] is where screen s's pictures start in paths. With screens of 2 and 3 pictures:
    // paths p0 p1 q0 q1 q2 and firsts 0, 2, 5, the last entry being where the variants begin.
    std::vector<qsizetype> firsts;
    for (const ProjectDocument& screen : file.project.screens) {
        firsts.push_back(paths.size());
        for (const PictureToRestore& picture : PicturesToRestore(screen, folder))
            paths << ToQString(picture.path);
    }
    firsts.push_back(paths.size());
    // The files targets give pictures come last, so that the cap takes the design's first.
    std::vector<std::vector<std::string>> variantPaths;
    for (const ProjectDocument& screen : file.project.screens) {
        // A set per screen, so each screen lists a target file once, sorted. The second loop walks
        // this same order.
        std::set<std::string> distinct;
        for (const PictureToRestore& picture : PicturesToRestore(screen, folder))
            for (const auto& [target, variant] : picture.placing.files)
                distinct.insert(variant);
        variantPaths.emplace_back(distinct.begin(), distinct.end());
        for (const std::string& variant : variantPaths.back())
            paths << ToQString(variant);
    }
    std::optional<std::vector<ShownPicture>> shown = read(paths);
    if (!shown) {
        result.status = ProjectRead::Status::Cancelled;
        return result;
    }
    // A file that fails under several pictures or screens is listed once, on the first screen that
    // meets it.
    QSet<QString> told; // each file once, however many pictures show it
    const auto tellFailure = [&told](OpenedProject& project, const ShownPicture& picture,
                                     const QString& file) {
        if (picture.ok || told.contains(file))
            return;
        told.insert(file);
        // The failure kind picks the list: over the layout's total, out of memory, or any other
        // reason counted as unreadable.
        QStringList& failed = picture.failure == PictureFailure::OverLayoutTotal ? project.overLimit
                              : picture.failure == PictureFailure::OutOfMemory ? project.outOfMemory
                                                                               : project.unreadable;
        failed << file;
    };
    for (std::size_t s = 0; s < file.project.screens.size(); ++s) {
        OpenedProject& project = result.screens.emplace_back();
        project.path = projectPath;
        project.folder = folder;
        project.document = std::move(file.project.screens[s]);
        if (project.document.name.empty())
            project.document.name = ToUtf8(LoneScreenName(projectPath));
        // Relies on PicturesToRestore giving the same order here as in the collecting pass, so
        // index i is this screen's picture i - firsts[s].
        for (qsizetype i = firsts[s]; i < firsts[s + 1]; ++i) {
            ShownPicture& picture = (*shown)[static_cast<std::size_t>(i)];
            tellFailure(project, picture, paths.at(i));
            project.pictures.push_back(std::move(picture));
        }
    }
    // Variants start right after every design path, and each screen takes them in its sorted
    // order, as they were appended.
    qsizetype next = firsts.back();
    for (std::size_t s = 0; s < result.screens.size(); ++s) {
        OpenedProject& project = result.screens[s];
        for (const std::string& variant : variantPaths[s]) {
            ShownPicture& picture = (*shown)[static_cast<std::size_t>(next++)];
            tellFailure(project, picture, ToQString(variant));
            project.variants.emplace_back(variant, std::move(picture));
        }
    }
    result.targets = std::move(file.project.targets);
    result.suite = std::move(file.project.suite);
    result.status = ProjectRead::Status::Read;
    return result;
}

ProjectRead ReadProject(const QString& path, const PictureFileReader& read, ProjectRange range) {
    // Made absolute first, so that ProjectFolder and each screen's path agree on one folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return ReadProjectPictures(absolute, ReadProjectFile(absolute, range), read, range);
}

ProjectRead ReadNamedProject(const QString& name, NativeAliases& aliases) {
    // A plain name is read directly. Any other is reached through the aliases, both the file and
    // its folder.
    if (IsPlainName(name))
        return ReadProject(name, ReadPictureFiles);
    // Through descriptors of the file and of its folder, which the pictures are relative to.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // "pics/a.proj" gives "pics", "/a.proj" gives "/", and a name with no slash gives ".".
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : name.left(slash);
    const QString file = aliases.reach(name);
    const QString reachedFolder = file.isEmpty() ? QString() : aliases.reach(folder);
    if (file.isEmpty() || reachedFolder.isEmpty()) {
        // errno is taken right after the failed reach, before later calls can overwrite it.
        const int error = errno;
        ProjectRead refused;
        refused.message = QCoreApplication::translate("LayoutDocument", "无法读取：%1")
                              .arg(ToQString(SystemReason(error)));
        return refused;
    }
    ProjectReadResult contents = ReadProjectFile(file, ProjectRange::Project);
    // The lone screen of an old file is named after the file, not after the alias it is read by.
    if (contents.ok && contents.project.screens.size() == 1 &&
        contents.project.screens.front().name.empty())
        contents.project.screens.front().name = ToUtf8(LoneScreenName(name));
    // A path inside the reached folder, so that ProjectFolder gives that folder for the pictures.
    return ReadProjectPictures(reachedFolder + QStringLiteral("/project"), std::move(contents),
                               ReadPictureFiles, ProjectRange::Project);
}

// The budget starts at the first standard class. Every index change of the history refreshes the
// document as a change, and every clean-state change refreshes modified.
LayoutDocument::LayoutDocument(QObject* parent)
    : QObject(parent), relay_(std::make_unique<Relay>(*this)),
      identity_(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      budget_(StandardBudgetClasses().front()) {
    history_ = new QUndoStack(this);
    history_->setUndoLimit(kHistoryLimit);
    connect(history_, &QUndoStack::indexChanged, this, &LayoutDocument::layoutChanged);
    connect(history_, &QUndoStack::cleanChanged, this, &LayoutDocument::updateModified);
    layout_.setObserver(relay_.get());
    layout_.setChangeListener([this] {
        // A change outside every step cannot be undone: the saved state is out of reach.
        if (step_.depth == 0 && !applyingStep_) {
            history_->resetClean();
            lastStepEnd_.reset();
        }
        layoutChanged();
    });
    watch_ = new PictureWatch([this](const QString& path) { pictureFileChanged(path); }, this);
}

// Detaching the listener and the observer, and ending pending rereads, keeps their callbacks from
// reaching a document being destroyed.
LayoutDocument::~LayoutDocument() {
    // The steps let go of their pictures while the store is still there.
    history_->clear();
    layout_.setChangeListener(nullptr);
    layout_.setObserver(nullptr);
    rereads_.clear();
}

// Not interactive: nothing is watched, and pictures do not animate.
void LayoutDocument::setInteractive(bool interactive) {
    interactive_ = interactive;
    pictures_.setAnimated(interactive);
    if (interactive)
        watchPictureFiles();
    else
        watch_->watch({});
}

// Inside an open step (as in a drag) the layout counts as modified once its revision differs from
// the one recorded at the step's start or at the last save.
bool LayoutDocument::isModified() const {
    return budgetChanged_ || !history_->isClean() ||
           (step_.depth > 0 && layout_.revision() != step_.revision);
}

// Emits only when the value differs from the one last signalled.
void LayoutDocument::updateModified() {
    const bool modified = isModified();
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void LayoutDocument::layoutChanged() {
    updateModified();
    // gridChanged fires only when the size differs from the one last announced, while changed
    // fires on every call.
    if (layout_.gridSize() != gridShown_) {
        gridShown_ = layout_.gridSize();
        emit gridChanged();
    }
    emit changed();
}

void LayoutDocument::setPath(const QString& path) {
    if (path == path_)
        return;
    path_ = path;
    emit pathChanged(path_);
}

void LayoutDocument::setScreenName(const QString& name) {
    screenName_ = name;
    emit namesChanged();
}

void LayoutDocument::setClasses(const JavaClassNames& classes) {
    classes_ = classes;
    emit namesChanged();
}

void LayoutDocument::setScreenTexts(bool drawn) {
    if (drawn == screenTexts_)
        return;
    screenTexts_ = drawn;
    emit screenChanged();
}

// The budget is outside the history, so this flag alone keeps the document modified until the next
// save.
void LayoutDocument::setBudget(const BudgetClass& budget) {
    budget_ = budget;
    budgetChanged_ = true;
    lastStepEnd_.reset(); // a slider run does not go on across it
    layoutChanged();
}

PlacedImage& LayoutDocument::importPicture(const QString& path, ShownPicture picture) {
    const QSize size = picture.size;
    // A path is stamped on its first successful read only. pictureOfFile compares against that
    // stamp to tell whether the file has changed since.
    if (picture.ok && !readStamps_.contains(path))
        readStamps_.insert(path, StampOf(path));
    PlacedImage& image = layout_.importImage(ToUtf8(path), size.width(), size.height());
    pictures_.add(image.Id(), std::move(picture));
    emit pictureAdded(&image);
    watchPictureFiles();
    return image;
}

// Each picture is imported, moved and given its targets' placing, then all of them become the
// selection.
std::vector<PlacedImage*> LayoutDocument::addPictures(std::vector<PictureToAdd> pictures) {
    std::vector<PlacedImage*> added;
    added.reserve(pictures.size());
    for (PictureToAdd& picture : pictures) {
        const QSize size = picture.shown.size;
        if (picture.shown.ok && !readStamps_.contains(picture.path))
            readStamps_.insert(picture.path, StampOf(picture.path));
        PlacedImage& image = layout_.importImage(ToUtf8(picture.path), size.width(), size.height());
        layout_.moveImage(image, picture.place.x, picture.place.y);
        layout_.setPlacing(image, std::move(picture.placing));
        pictures_.add(image.Id(), std::move(picture.shown));
        emit pictureAdded(&image);
        added.push_back(&image);
    }
    layout_.setSelection(added);
    // Once for them all: watching resolves every picture's path.
    watchPictureFiles();
    return added;
}

std::optional<ShownPicture> LayoutDocument::pictureOfFile(const QString& path) const {
    const auto stamp = readStamps_.constFind(path);
    // Reuses pixels only when the file's stamp still matches and no reread is pending. Otherwise
    // the caller must read the file again.
    if (stamp == readStamps_.constEnd() || *stamp != StampOf(path) || rereads_.count(path))
        return std::nullopt;
    const std::string file = ToUtf8(path);
    for (const auto& image : layout_.images()) {
        if (image->Path() != file)
            continue;
        if (const ShownPicture* shown = pictures_.find(image->Id()); shown && shown->ok)
            return shown->copy();
    }
    return std::nullopt;
}

qint64 LayoutDocument::decodedTotal(const std::string& except) const {
    qint64 total = 0;
    // A still's pixels once for each file; an animation's canvas for each picture.
    std::unordered_set<std::string> counted{except};
    for (const auto& image : layout_.images())
        if (const ShownPicture* shown = pictures_.find(image->Id()))
            if (image->Path() != except &&
                (shown->animation || counted.insert(image->Path()).second))
                total += shown->decodedBytes();
    // The files targets give pictures, each once, where no picture shows it as its own.
    for (const auto& [path, variant] : pictures_.variants())
        if (variant.ok && counted.insert(path).second)
            total += variant.decodedBytes();
    return total;
}

bool LayoutDocument::passesDecodedCap(const ShownPicture& picture, const std::string& file) const {
    // True when the picture, added for file, would take the total past the limit. The file's
    // present pixels are left out, as the new ones would replace them.
    return decodedTotal(file) + picture.decodedBytes() > LayoutDecodedLimit();
}

void LayoutDocument::removePicture(const PlacedImage* image) {
    layout_.removeImage(image);
    watchPictureFiles();
}

// step 1 moves one up and -1 one down, 2 moves to the last index and -2 to index 0. Any other
// step, or a move past an end, keeps the place. With 4 pictures at index 1, step 2 gives place 3.
// A picture not in the layout is ignored.
void LayoutDocument::restackPicture(const PlacedImage* image, int step) {
    const auto& images = layout_.images();
    std::size_t at = 0;
    while (at < images.size() && images[at].get() != image)
        ++at;
    if (at == images.size())
        return;
    std::size_t place = at;
    if (step == 1 && at + 1 < images.size())
        place = at + 1;
    else if (step == -1 && at > 0)
        place = at - 1;
    else if (step == 2)
        place = images.size() - 1;
    else if (step == -2)
        place = 0;
    layout_.restackImage(image, place);
}

void LayoutDocument::activatePicture(PlacedImage* image) {
    layout_.select(image);
    emit pictureActivated(image);
}

void LayoutDocument::activatePictures(const std::vector<PlacedImage*>& images) {
    layout_.setSelection(images);
    if (PlacedImage* primary = layout_.selectedImage())
        emit pictureActivated(primary);
}

void LayoutDocument::renamePicture(PlacedImage* image, const QString& name) {
    // The step scope lasts to the end of the method, so the rename and its signal fall inside one
    // named step.
    const StepScope step(this, StepName("LayoutDocument",
                                        QT_TRANSLATE_NOOP("LayoutDocument", "重命名 %1"),
                                        {StepSubject(*image)}));
    layout_.renameImage(*image, ToUtf8(name));
    emit pictureRenamed(image);
}

void LayoutDocument::placePicture(PlacedImage* image, int left, int top) {
    const StepScope step(this,
                         StepName("LayoutDocument", QT_TRANSLATE_NOOP("LayoutDocument", "移动 %1"),
                                  {StepSubject(*image)}));
    layout_.moveImage(*image, left, top);
    emit picturePlaced(image);
}

void LayoutDocument::setPicturePlacing(PlacedImage* image, PicturePlacing placing) {
    // An unchanged placing returns before opening a scope, so no empty step is recorded.
    if (image->Placing() == placing)
        return;
    const StepScope step(this, StepName("LayoutDocument",
                                        QT_TRANSLATE_NOOP("LayoutDocument", "机型位置 %1"),
                                        {StepSubject(*image)}));
    layout_.setPlacing(*image, std::move(placing));
    emit picturePlacingChanged(image);
}

void LayoutDocument::setPictureFileOnTarget(PlacedImage* image, const std::string& target,
                                            const QString& path, ShownPicture picture) {
    PicturePlacing placing = image->Placing();
    // An empty path takes the target's file away. Otherwise the pixels are stored under that file
    // before the placing names it.
    if (path.isEmpty()) {
        placing.files.erase(target);
    } else {
        const std::string file = ToUtf8(path);
        placing.files[target] = file;
        pictures_.addVariant(file, std::move(picture));
    }
    setPicturePlacing(image, std::move(placing));
}

ProjectDocument LayoutDocument::projectDocument(const std::string& folder) const {
    ProjectDocument document = DocumentOfLayout(layout_, folder, screenTexts_);
    document.name = ToUtf8(screenName_);
    document.classes = classes_;
    document.budget = budget_.id;
    document.budgetJar = budget_.jarLimit;
    document.budgetHeap = budget_.heapLimit;
    return document;
}

void LayoutDocument::show(OpenedProject opened) {
    const ProjectDocument& document = opened.document;
    const std::vector<PictureToRestore> restored = PicturesToRestore(document, opened.folder);
    // The open step and the drag are reset before the layout is cleared, since both refer to the
    // old layout.
    step_ = OpenStep{};
    drag_.reset(); // its step went with the layout
    rereads_.clear();
    layout_.clear();
    for (std::size_t i = 0; i < restored.size(); ++i) {
        const PictureToRestore& picture = restored[i];
        // Pictures are matched by index to the restored list. A missing or failed read becomes an
        // empty picture of size 0 × 0.
        ShownPicture shown =
            i < opened.pictures.size() ? std::move(opened.pictures[i]) : ShownPicture{};
        if (!shown.ok)
            shown = ShownPicture{};
        PlacedImage& image =
            layout_.restoreImage(picture.path, picture.tag, picture.name, picture.x, picture.y,
                                 shown.size.width(), shown.size.height());
        layout_.setPlacing(image, picture.placing);
        layout_.setHidden(image, picture.hidden);
        layout_.setLocked(image, picture.locked);
        pictures_.add(image.Id(), std::move(shown));
        emit pictureAdded(&image);
    }
    pictures_.clearVariants();
    for (auto& [file, variant] : opened.variants)
        pictures_.addVariant(file, std::move(variant));
    readStamps_.clear();
    for (const PictureToRestore& picture : restored)
        if (const QString file = ToQString(picture.path); !readStamps_.contains(file))
            readStamps_.insert(file, StampOf(file));
    // The loaded count follows the document and its restored pictures, so that later imports
    // continue from it.
    layout_.setLoadedCount(LoadedCountAfter(document, restored));
    layout_.setScreenSize(document.screenWidth, document.screenHeight);
    layout_.setGridSize(document.grid);
    screenTexts_ = document.screenTexts.value_or(true);
    budget_ = BudgetOf(document);
    screenName_ = ToQString(document.name);
    classes_ = document.classes;
    setPath(opened.path);
    reportedBroken_.clear();
    watchPictureFiles();
    // Another layout: nothing of the old one can be brought back.
    history_->clear();
    lastStepEnd_.reset();
    // Removed pixels are swept only after the history is cleared, as no step remains that could
    // bring them back.
    pictures_.sweepRemoved();
    markSaved();
    emit screenChanged();
    emit replaced();
}

void LayoutDocument::showEmpty() {
    OpenedProject empty;
    empty.document.screenWidth = LayoutState::kMaxScreenWidth;
    empty.document.screenHeight = LayoutState::kMaxScreenHeight;
    empty.document.screenTexts = true;
    empty.document.grid = LayoutState::kDefaultGrid;
    show(std::move(empty));
}

QString LayoutDocument::unsavable() const {
    // A file the program would refuse to open again is no save.
    for (const auto& image : layout_.images()) {
        // Both coordinates must fit the range that a reopened file accepts, checked picture by
        // picture; the first one outside it names the picture and the value.
        for (const int value : {image->Left(), image->Top()}) {
            if (value < LayoutState::kMinPosition || value > LayoutState::kMaxPosition)
                return tr("布局未保存：图片“%1”的坐标 %2 超出 -32768..32767（输出的 short "
                          "范围），请先移动它。")
                    .arg(ToQString(image->Hint()), QString::number(value));
        }
    }
    return {};
}

void LayoutDocument::markSaved() {
    history_->setClean();
    // markSaved records the clean state, and inside an open step also the current revision, so
    // isModified measures from here.
    if (step_.depth > 0) {
        // Within a drag: the step, once recorded, decides where the saved state lies.
        step_.revision = layout_.revision();
        step_.savedInside = true;
    }
    budgetChanged_ = false;
    updateModified();
}

GbkResult LayoutDocument::coordinateFile() const {
    // The way through the text box, as 产生UI坐标文本 and then 保存UI坐标文本 take it.
    return EncodeGbk(CrLfFromBoxText(BoxTextFromCrLf(CoordinateText(layout_.images()))));
}

const std::string& LayoutDocument::javaSource() const {
    return generator_.generate(layout_.images(), classes_);
}

GbkResult LayoutDocument::javaFile() const {
    return EncodeGbk(CrLfFromBoxText(BoxTextFromCrLf(javaSource())));
}

const QImage& LayoutDocument::screenArea() const {
    const QSize size(layout_.screenWidth(), layout_.screenHeight());
    // The screen area is redrawn only when the screen's size or the texts flag differs from the
    // cached drawing.
    if (screenArea_.isNull() || size != screenAreaSize_ || screenTexts_ != screenAreaTexts_) {
        screenArea_ = ScreenRenderer::ScreenArea(size.width(), size.height(), screenTexts_);
        screenAreaSize_ = size;
        screenAreaTexts_ = screenTexts_;
    }
    return screenArea_;
}

QImage LayoutDocument::snapshot() const {
    return snapshot(QRect(0, 0, layout_.screenWidth(), layout_.screenHeight()));
}

QImage LayoutDocument::snapshot(QRect area) const {
    // Texts that the pictures hide are not drawn for it: a command line whose pictures cover
    // them starts no font. An area drawn already, as the window's, is taken as it is.
    const bool drawn = !screenArea_.isNull() && screenAreaTexts_ == screenTexts_ &&
                       screenAreaSize_ == QSize(layout_.screenWidth(), layout_.screenHeight());
    // Texts are skipped only when they would be drawn anew and the pictures cover them in the
    // area.
    if (screenTexts_ && !drawn && ScreenRenderer(layout_, pictures_, true).hidesTexts(area))
        return ScreenRenderer(layout_, pictures_, false).snapshot(area);
    return ScreenRenderer(layout_, pictures_, screenArea()).snapshot(area);
}

// Watches each picture's own file and every file its targets give it, each once.
void LayoutDocument::watchPictureFiles() {
    if (!interactive_)
        return;
    QSet<QString> files;
    for (const auto& image : layout_.images()) {
        files.insert(ToQString(image->Path()));
        for (const auto& [target, file] : image->Placing().files)
            files.insert(ToQString(file));
    }
    watch_->watch(files);
}

// A new job for the path replaces any pending one. The callback acts only when its job is still
// the one held and has finished.
void LayoutDocument::pictureFileChanged(const QString& path) {
    // One read for the file, however many pictures show it.
    rereads_[path] = std::make_unique<PictureReadJob>(path, this, [this, path] {
        const auto found = rereads_.find(path);
        if (found == rereads_.end() || !found->second->finished())
            return;
        ShownPicture picture = found->second->take();
        rereads_.erase(found);
        std::vector<PlacedImage*> showing;
        // Those that some target shows it for, as their file there.
        std::vector<PlacedImage*> showingOnTargets;
        const std::string file = ToUtf8(path);
        for (const auto& image : layout_.images()) {
            if (ToQString(image->Path()) == path)
                showing.push_back(image.get());
            for (const auto& [target, variant] : image->Placing().files)
                if (variant == file) {
                    showingOnTargets.push_back(image.get());
                    break;
                }
        }
        // A file that no picture shows any more is dropped with no signal.
        if (showing.empty() && showingOnTargets.empty())
            return;
        if (!picture.ok) {
            // A broken file is told once, until a good read clears it from the reported set.
            if (!reportedBroken_.contains(path)) {
                reportedBroken_.insert(path);
                emit pictureUnreadable(path);
            }
            return;
        }
        // Pixels that would take the layout past its cap stay unread; the old ones remain.
        const qint64 bytes =
            picture.decodedBytes() *
            (picture.animation ? std::max<qint64>(qint64(showing.size()), 1) : qint64(1));
        if (decodedTotal(ToUtf8(path)) + bytes > LayoutDecodedLimit()) {
            if (!reportedBroken_.contains(path)) {
                reportedBroken_.insert(path);
                emit pictureOverCap(path);
            }
            return;
        }
        reportedBroken_.remove(path);
        readStamps_.insert(path, StampOf(path));
        // Pictures that show the file only on a target are signalled here; those also showing it
        // directly get their signal in the loop below.
        if (!showingOnTargets.empty()) {
            pictures_.addVariant(file, picture.copy());
            for (PlacedImage* image : showingOnTargets)
                if (std::find(showing.begin(), showing.end(), image) == showing.end())
                    emit pictureReread(image);
        }
        for (std::size_t i = 0; i < showing.size(); ++i) {
            PlacedImage& image = *showing[i];
            layout_.resizeImage(image, picture.size.width(), picture.size.height());
            // Every picture but the last gets a copy, and the last takes the read picture itself.
            pictures_.replace(image.Id(),
                              i + 1 == showing.size() ? std::move(picture) : picture.copy());
            emit pictureReread(&image);
        }
    });
}
