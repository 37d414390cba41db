#pragma once

#include "java_class_names.h"
#include "lazy_dock.h"

#include <QHash>
#include <QIcon>
#include <QPointer>

class GameProject;
class LayoutDocument;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class QToolButton;

// 屏幕: the screens of the project in order, each with a thumbnail and its name, the current
// one selected; the list's verbs with their own undo; the current screen's Java class names.
// The list always shows the project: a drag or an edit asks the project, then shows it again.
class ScreensDock : public LazyDock {
    Q_OBJECT

public:
    // The thumbnails' box; a screen is scaled into it keeping its shape.
    static constexpr int kThumbnailSize = 64;

    explicit ScreensDock(QWidget* parent);

    // The project whose screens the dock lists and edits; none empties it.
    void setProject(GameProject* project);
    // Brings the list, the buttons and the class fields in line with the project.
    void refresh();
    // Draws the thumbnails of the screens that changed since they were last drawn.
    void refreshThumbnails();
    // The screen a row shows, or none.
    LayoutDocument* screenAt(int row) const;

    Part<QListWidget> list{this};
    // Why a typed name, or a screen added or duplicated, was refused.
    Part<QLabel> nameMessage{this};
    Part<QPushButton> addButton{this};
    Part<QPushButton> duplicateButton{this};
    Part<QPushButton> renameButton{this};
    Part<QPushButton> removeButton{this};
    QAction* undoAction; // the list's history, named after its next step
    QAction* redoAction;
    Part<QToolButton> undoButton{this};
    Part<QToolButton> redoButton{this};
    Part<QLineEdit> packageEdit{this};
    Part<QLineEdit> classEdit{this};
    Part<QLineEdit> midletEdit{this};
    Part<QPushButton> applyClassesButton{this};
    Part<QLabel> classMessage{this}; // why the typed class names were refused

protected:
    QWidget* makeContents() override;
    void fillContents() override;

private:
    void showList();
    void showClasses();
    void showHistory();
    void itemEdited(QListWidgetItem* item);
    void rowsMoved(int from, int to);
    void applyClasses();
    JavaClassNames typedClasses() const;
    void watch(LayoutDocument* screen);
    void screenChanged(LayoutDocument* screen);
    void refreshLater();
    // No label: the contents are not made, and there is nothing to take back.
    static void showMessage(QLabel* label, const QString& text);

    QPointer<GameProject> project_;
    QTimer* thumbnailTimer_;
    // Each screen's thumbnail as last drawn; a screen that changed has none until it is drawn
    // again. A screen leaves when it is destroyed, so that no other takes its thumbnail.
    QHash<const LayoutDocument*, QIcon> thumbnails_;
    QHash<const LayoutDocument*, QPointer<LayoutDocument>> watched_;
    // Whose class names the fields show; a pointer that empties, so that a screen made where a
    // removed one stood is never taken for it.
    QPointer<const LayoutDocument> shownScreen_;
    bool showing_ = false; // the dock itself changes the list: no verb follows
};
