/*
 * Lists a project's screens with thumbnails, lets the user add, duplicate, rename, remove, reorder
 * and switch them, and edits the current screen's Java class names. setProject connects the
 * project's signals to refresh. refresh always updates the history actions, but updates the list
 * and fields only once the contents exist. showList brings the rows into the project's order,
 * keeps each screen's address in its row as a number, and watches each screen, so that a change
 * drops the screen's cached thumbnail and the zero-interval timer redraws what is missing.
 * showing_ marks the dock's own changes to the list, so the edit, move and current-row handlers
 * ignore them.
 */
#include "screens_dock.h"

#include "game_project.h"
#include "layout_document.h"
#include "list_history.h"
#include "qt_text.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The role under which each row keeps its screen's address as a number.
constexpr int kScreenRole = Qt::UserRole;

// The screen scaled into the box, centred, with a thin frame: a white screen would otherwise
// vanish into the list, and every name starts at the same place.
QPixmap Thumbnail(const LayoutDocument& screen) {
    const int box = ScreensDock::kThumbnailSize;
    QPixmap thumbnail(box, box);
    thumbnail.fill(Qt::transparent);
    const QImage snapshot = screen.snapshot();
    // A screen with no snapshot still gets an empty transparent square, so its name lines up with
    // the others.
    if (snapshot.isNull())
        return thumbnail;
    // Two pixels are left for the frame, one on each side. With a box of 48 and a 200x100 screen,
    // scaled is 46x23, and area starts at ((48-46)/2, (48-23)/2), which is (1, 12).
    const QImage scaled =
        snapshot.scaled(box - 2, box - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QRect area((box - scaled.width()) / 2, (box - scaled.height()) / 2, scaled.width(),
                     scaled.height());
    QPainter painter(&thumbnail);
    painter.drawImage(area.topLeft(), scaled);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    return thumbnail;
}

QString ClassName(const JavaClassNames& classes) {
    // The form used in the row's tip: package, a dot, then the class.
    return ToQString(classes.package + "." + classes.className);
}

// A line kept for a reason, shown or not, so that a refusal does not push the dock's rows
// about; measured with a Chinese text, whose glyphs stand taller than the font's own.
QWidget* MessageRoom(QLabel* label, QWidget* parent) {
    auto* room = new QWidget(parent);
    auto* layout = new QVBoxLayout(room);
    layout->setContentsMargins(0, 0, 0, 0);
    label->setParent(room);
    layout->addWidget(label);
    label->setText(U(u8"名称"));
    // The room, not the label, holds this height, so hiding the label later keeps the line
    // reserved.
    room->setMinimumHeight(label->sizeHint().height());
    label->setText({});
    return room;
}

} // namespace

ScreensDock::ScreensDock(QWidget* parent) : LazyDock(U(u8"屏幕"), parent) {
    setObjectName(QStringLiteral("screensDock"));
    // The history callback reads project_ at each trigger. The before step uses existing(), so
    // undo or redo before the first show does not make the contents.
    const ListHistoryActions history = MakeListHistoryActions(
        this, [this] { return project_ ? project_->screenHistory() : nullptr; },
        [this] { showMessage(nameMessage.existing(), {}); });
    undoAction = history.undo;
    redoAction = history.redo;
    thumbnailTimer_ = new QTimer(this);
    thumbnailTimer_->setSingleShot(true);
    thumbnailTimer_->setInterval(0); // a drag's many moves make one drawing
    connect(thumbnailTimer_, &QTimer::timeout, this, &ScreensDock::refreshThumbnails);
    // While hidden, refreshLater does nothing, so the thumbnails dropped meanwhile are drawn here
    // on being shown.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refreshThumbnails();
    });
    // The contents are not made yet, so this only sets the history actions.
    refresh();
}

QWidget* ScreensDock::makeContents() {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);

    auto* screens = new QListWidget(body);
    screens->setObjectName(QStringLiteral("screens"));
    screens->setViewMode(QListView::ListMode);
    screens->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    screens->setSpacing(2);
    screens->setSelectionMode(QAbstractItemView::SingleSelection);
    // A drop reorders the rows in the widget itself; rowsMoved then passes the move on to the
    // project.
    screens->setDragDropMode(QAbstractItemView::InternalMove);
    screens->setDefaultDropAction(Qt::MoveAction);
    // A double click switches to the screen; F2 or the button renames it in place.
    screens->setEditTriggers(QAbstractItemView::EditKeyPressed);
    column->addWidget(screens, 1);
    list = screens;

    auto* nameLine = new QLabel(body);
    nameLine->setObjectName(QStringLiteral("screenNameMessage"));
    column->addWidget(MessageRoom(nameLine, body));
    nameMessage = nameLine;

    auto* verbs = new QHBoxLayout;
    auto* add = new QPushButton(U(u8"添加"), body);
    auto* duplicate = new QPushButton(U(u8"复制"), body);
    auto* rename = new QPushButton(U(u8"重命名…"), body);
    auto* remove = new QPushButton(U(u8"删除"), body);
    // Three verbs a row: the dock stays usable 320 pixels wide.
    for (QPushButton* button : {add, duplicate, rename})
        verbs->addWidget(button);
    verbs->addStretch(1);
    column->addLayout(verbs);
    addButton = add;
    duplicateButton = duplicate;
    renameButton = rename;
    removeButton = remove;

    // Remove goes into the history row, not the verbs row above.
    const ListHistoryRow history =
        MakeListHistoryRow(body, remove, ListHistoryActions{undoAction, redoAction});
    undoButton = history.undoButton;
    redoButton = history.redoButton;
    column->addLayout(history.layout);

    auto* classes = new QGroupBox(U(u8"Java 类"), body);
    auto* form = new QFormLayout(classes);
    auto* package = new QLineEdit(classes);
    package->setObjectName(QStringLiteral("screenPackage"));
    auto* className = new QLineEdit(classes);
    className->setObjectName(QStringLiteral("screenClass"));
    auto* midlet = new QLineEdit(classes);
    midlet->setObjectName(QStringLiteral("screenMidlet"));
    form->addRow(U(u8"包名"), package);
    form->addRow(U(u8"类名"), className);
    form->addRow(U(u8"MIDlet 类"), midlet);
    packageEdit = package;
    classEdit = className;
    midletEdit = midlet;
    auto* apply = new QPushButton(U(u8"应用"), classes);
    form->addRow(QString(), apply);
    applyClassesButton = apply;
    auto* classLine = new QLabel(classes);
    classLine->setObjectName(QStringLiteral("screenClassMessage"));
    form->addRow(MessageRoom(classLine, classes));
    classMessage = classLine;
    column->addWidget(classes);

    // Both message lines are red and stay hidden until showMessage gives them text.
    for (QLabel* label : {nameLine, classLine}) {
        label->setWordWrap(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0xc0, 0x10, 0x10));
        label->setPalette(palette);
        label->hide();
    }

    // The project moves first; the list shows it again afterwards.
    connect(screens->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                // Qt gives the destination as the row before which the moved row goes, counted
                // before the move. Moving row 1 down before row 4 leaves it at 3, hence row - 1;
                // moving row 3 up to 0 keeps 0.
                rowsMoved(start, row > start ? row - 1 : row);
            });
    // The row's screen, not the row: while a drop moves a row, rows and screens differ until the
    // project follows.
    const auto switchTo = [this](QListWidgetItem* item) {
        // showing_ skips the current-row change that showList makes itself.
        if (showing_ || !project_ || !item)
            return;
        const int index = project_->indexOf(screenAt(list->row(item)));
        if (index >= 0)
            project_->setCurrent(index);
    };
    connect(screens, &QListWidget::currentItemChanged, this, switchTo);
    connect(screens, &QListWidget::itemDoubleClicked, this, switchTo);
    connect(screens, &QListWidget::itemChanged, this, &ScreensDock::itemEdited);

    // The new screen's row takes the focus, so that F2 names it at once.
    connect(add, &QPushButton::clicked, this, [this] {
        if (project_)
            showMessage(nameMessage, project_->addScreen());
        // Focus returns to the list even when the project refused and a message shows.
        list->setFocus();
    });
    connect(duplicate, &QPushButton::clicked, this, [this] {
        if (project_)
            showMessage(nameMessage, project_->duplicateScreen(project_->currentIndex()));
        list->setFocus();
    });
    connect(rename, &QPushButton::clicked, this, [this] {
        showMessage(nameMessage, {});
        // Edits the row of the project's current screen; with no project or no such row, nothing
        // is edited.
        if (QListWidgetItem* item = project_ ? list->item(project_->currentIndex()) : nullptr) {
            list->setFocus();
            list->editItem(item);
        }
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        showMessage(nameMessage, {});
        // The button is enabled only with more than one screen (see showList).
        if (project_)
            project_->removeScreen(project_->currentIndex());
    });
    connect(apply, &QPushButton::clicked, this, &ScreensDock::applyClasses);
    // Return in any of the three fields applies the names just as the button does.
    for (QLineEdit* edit : {package, className, midlet})
        connect(edit, &QLineEdit::returnPressed, this, &ScreensDock::applyClasses);
    return body;
}

void ScreensDock::fillContents() {
    refresh();
}

void ScreensDock::setProject(GameProject* project) {
    if (project_) {
        // Every connection to the old project, its history and its watched screens is dropped
        // before the new project's are made.
        disconnect(project_, nullptr, this, nullptr);
        disconnect(project_->screenHistory(), nullptr, this, nullptr);
    }
    for (const QPointer<LayoutDocument>& screen : std::as_const(watched_))
        if (screen)
            disconnect(screen, nullptr, this, nullptr);
    watched_.clear();
    thumbnails_.clear();
    // Forgetting the old project's screen keeps showClasses from handing it names typed in the
    // fields.
    shownScreen_ = nullptr;
    project_ = project;
    if (project_) {
        connect(project_, &GameProject::screensChanged, this, &ScreensDock::refresh);
        connect(project_, &GameProject::currentChanged, this, &ScreensDock::refresh);
        QUndoStack* history = project_->screenHistory();
        // All four history signals lead to showHistory, so both the enabled state and the step
        // names follow the stack.
        for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
            connect(history, signal, this, &ScreensDock::showHistory);
        for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
            connect(history, signal, this, &ScreensDock::showHistory);
    }
    // existing() lets a project be set before the first show without making the contents.
    showMessage(nameMessage.existing(), {});
    refresh();
}

LayoutDocument* ScreensDock::screenAt(int row) const {
    if (!project_ || !list->item(row))
        return nullptr;
    // The row's number is turned back into an address. It is returned only if the project still
    // holds that screen; a number left from a screen the project no longer holds yields none.
    auto* screen = reinterpret_cast<LayoutDocument*>(
        static_cast<quintptr>(list->item(row)->data(kScreenRole).toULongLong()));
    return project_->indexOf(screen) >= 0 ? screen : nullptr;
}

void ScreensDock::refresh() {
    showHistory();
    // Before the first show there is no list to fill; the show fills it.
    if (!contentsMade())
        return;
    showList();
    showClasses();
}

void ScreensDock::showList() {
    showing_ = true;
    const int rows = project_ ? project_->count() : 0;
    // Rows are trimmed or added at the end and then reused; each row's text, tip and key are
    // rewritten below only where they differ.
    while (list->count() > rows)
        delete list->takeItem(list->count() - 1);
    while (list->count() < rows) {
        auto* item = new QListWidgetItem(list);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable |
                       Qt::ItemIsDragEnabled);
    }
    bool drawn = true;
    for (int row = 0; row < rows; ++row) {
        LayoutDocument* screen = project_->screen(row);
        watch(screen);
        QListWidgetItem* item = list->item(row);
        if (item->text() != screen->screenName())
            item->setText(screen->screenName());
        const QString tip = screen->screenName() + QLatin1Char('\n') + ClassName(screen->classes());
        if (item->toolTip() != tip)
            item->setToolTip(tip);
        // A number, not a pointer: a dragged row's data is streamed, and a pointer cannot be.
        const QVariant key = QVariant::fromValue(qulonglong(reinterpret_cast<quintptr>(screen)));
        // A new key means the row now shows another screen: it takes that screen's cached
        // thumbnail, or no icon until the redraw.
        if (item->data(kScreenRole) != key) {
            item->setData(kScreenRole, key);
            const auto thumbnail = thumbnails_.constFind(screen);
            item->setIcon(thumbnail == thumbnails_.constEnd() ? QIcon() : *thumbnail);
        }
        // Any screen without a cached thumbnail leaves drawn false, which schedules the redraw at
        // the end.
        drawn = drawn && thumbnails_.contains(screen);
    }
    // Set inside showing_, so switchTo ignores it.
    if (project_ && list->currentRow() != project_->currentIndex())
        list->setCurrentRow(project_->currentIndex());
    showing_ = false;
    const bool many = rows > 1;
    for (QPushButton* button : {addButton, duplicateButton, renameButton})
        button->setEnabled(project_ != nullptr);
    // With a single screen the remove button is disabled, so the button never removes the last
    // screen.
    removeButton->setEnabled(many);
    if (!drawn)
        refreshLater();
}

void ScreensDock::showClasses() {
    const LayoutDocument* screen = project_ ? project_->current() : nullptr;
    QString leftProblem;
    // A new current screen: what was said of the other one's names no longer holds, and names
    // typed for it without Return are given to it rather than lost.
    if (screen != shownScreen_.data()) {
        showMessage(nameMessage, {});
        // The index of the screen shown before, or -1 if the project no longer holds it.
        const int left = project_ ? project_->indexOf(shownScreen_.data()) : -1;
        shownScreen_ = screen;
        if (left >= 0 &&
            (packageEdit->isModified() || classEdit->isModified() || midletEdit->isModified())) {
            // The modified flags are cleared before setClasses, so the typed names are handed over
            // once.
            const JavaClassNames typed = typedClasses();
            for (QLineEdit* edit : {packageEdit, classEdit, midletEdit})
                edit->setModified(false);
            if (const QString problem = project_->setClasses(left, typed); !problem.isEmpty())
                leftProblem = U(u8"屏幕“") + project_->screen(left)->screenName() +
                              U(u8"”的类名没有改：") + problem;
        }
    }
    const JavaClassNames classes = screen ? screen->classes() : JavaClassNames{};
    // setText also clears the field's modified flag, so names typed but not applied to the current
    // screen are replaced whenever the fields are shown again.
    packageEdit->setText(screen ? ToQString(classes.package) : QString());
    classEdit->setText(screen ? ToQString(classes.className) : QString());
    midletEdit->setText(screen ? ToQString(classes.midlet) : QString());
    for (QWidget* widget :
         std::initializer_list<QWidget*>{packageEdit, classEdit, midletEdit, applyClassesButton})
        widget->setEnabled(screen != nullptr);
    // The fields show the screen's names again: a refusal of others is answered.
    showMessage(classMessage, leftProblem);
}

JavaClassNames ScreensDock::typedClasses() const {
    JavaClassNames classes;
    // Surrounding spaces are dropped before the names reach the project.
    classes.package = ToUtf8(packageEdit->text().trimmed());
    classes.className = ToUtf8(classEdit->text().trimmed());
    classes.midlet = ToUtf8(midletEdit->text().trimmed());
    return classes;
}

void ScreensDock::showHistory() {
    ShowListHistory(project_ ? project_->screenHistory() : nullptr, undoAction, redoAction);
}

void ScreensDock::watch(LayoutDocument* screen) {
    // Each screen is connected once; its destroyed signal later removes it from both the watch
    // list and the thumbnail cache.
    if (watched_.contains(screen))
        return;
    watched_.insert(screen, screen);
    for (auto signal :
         {&LayoutDocument::changed, &LayoutDocument::replaced, &LayoutDocument::screenChanged})
        connect(screen, signal, this, [this, screen] { screenChanged(screen); });
    connect(screen, &LayoutDocument::pictureReread, this,
            [this, screen] { screenChanged(screen); });
    connect(screen, &QObject::destroyed, this, [this, screen] {
        watched_.remove(screen);
        thumbnails_.remove(screen);
    });
}

void ScreensDock::screenChanged(LayoutDocument* screen) {
    // The thumbnail is dropped at once; its redraw waits for the timer, so many changes make one
    // drawing.
    thumbnails_.remove(screen);
    refreshLater();
}

void ScreensDock::refreshLater() {
    // A hidden dock only drops thumbnails; showing it redraws them through visibilityChanged.
    if (isVisible() && !thumbnailTimer_->isActive())
        thumbnailTimer_->start();
}

void ScreensDock::refreshThumbnails() {
    if (!project_ || !contentsMade())
        return;
    showing_ = true;
    // Bounded by both counts, because the list can lag behind the project until showList runs.
    for (int row = 0; row < list->count() && row < project_->count(); ++row) {
        LayoutDocument* screen = project_->screen(row);
        if (thumbnails_.contains(screen))
            continue;
        const QIcon thumbnail(Thumbnail(*screen));
        thumbnails_.insert(screen, thumbnail);
        list->item(row)->setIcon(thumbnail);
    }
    showing_ = false;
}

void ScreensDock::itemEdited(QListWidgetItem* item) {
    if (showing_ || !project_)
        return;
    const int index = project_->indexOf(screenAt(list->row(item)));
    if (index < 0)
        return;
    // The name is trimmed, and an unchanged name asks the project for nothing.
    const QString name = item->text().trimmed();
    if (name != project_->screen(index)->screenName())
        showMessage(nameMessage, project_->renameScreen(index, name));
    // The row shows the screen's own name: the new one, or the old one after a refusal.
    showList();
}

void ScreensDock::rowsMoved(int from, int to) {
    // showing_ skips moves made while the list is being filled.
    if (showing_ || !project_)
        return;
    showMessage(nameMessage, {});
    project_->moveScreen(from, to);
    // Whatever the project made of it, the rows show the project's order.
    showList();
}

void ScreensDock::applyClasses() {
    if (!project_)
        return;
    // The fields' trimmed names go to the current screen.
    const QString problem = project_->setClasses(project_->currentIndex(), typedClasses());
    // Refused: the fields keep what was typed, to be mended, until the list shows again.
    showMessage(classMessage, problem);
}

void ScreensDock::showMessage(QLabel* label, const QString& text) {
    // A null label means the contents are not made, so there is nothing to show.
    if (!label)
        return; // not made yet: nothing was said
    label->setText(text);
    label->setVisible(!text.isEmpty());
}
