#pragma once

#include "file_dialog.h"
#include "game_checks.h"
#include "handset.h"
#include "handset_catalog.h"
#include "layout_document.h"
#include "lazy_dock.h"
#include "picture_facts.h"

#include <QPointer>
#include <vector>

class GameProject;
class LayoutDocument;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QTabWidget;
class QScrollArea;
class QTimer;
class QToolButton;
class TargetGrid;

// 机型: the handsets the game is ported to. Its tabs: every target's screen side by side; the
// targets with the phones to choose them from; the current screen's pictures with their places
// on the chosen target, which can be typed; and what goes wrong on each target. Every change goes
// through the project or the screen's document, so that it is undoable and saved. The targets
// are steps of the project's list history, which the dock takes back and again itself, and with
// Ctrl+Z and its redo keys while the focus is inside it. Usable at 320 pixels of width.
class TargetsDock : public LazyDock {
    Q_OBJECT

public:
    enum TargetColumn { kId, kSize, kUsedSize, kSymbol, kJar, kHeap, kTargetColumns };
    enum PlaceColumn { kPicture, kX, kY, kFrom, kFile, kPlaceColumns };
    enum CheckColumn { kCheckTarget, kCheckName, kCheckReason, kCheckColumns };
    // The width every tab fits in.
    static constexpr int kNarrowWidth = 320;

    explicit TargetsDock(QWidget* parent);

    void setProject(GameProject* project);
    // The phones offered, in order.
    void setCatalog(std::vector<Handset> catalog);
    // A device database loaded: the 检查 tab follows each of its phones into the ported source.
    void setDatabase(std::vector<Handset> handsets);
    // The target whose places the dock shows; empty: none.
    QString chosenTarget() const;
    void chooseTarget(const QString& id);
    // How the file a target gives a picture is read: the window's, with its progress dialog.
    void setPictureReader(PictureFileReader reader) { pictureReader_ = std::move(reader); }
    // Brings everything in line with the project.
    void refresh();

    Part<QTabWidget> tabs{this};
    Part<TargetGrid> grid{this};
    Part<QSpinBox> zoomBox{this};
    Part<QLineEdit> searchEdit{this};
    Part<QListWidget> handsetList{this};
    Part<QComboBox> sizeChoice{this}; // 全屏画布, 画布, 屏幕
    Part<QPushButton> addButton{this};
    Part<QPushButton> ownHandsetButton{this}; // 添加我的机型…
    Part<QTableWidget> targetTable{this};
    Part<QPushButton> removeButton{this};
    Part<QPushButton> showButton{this};   // shows the chosen target in the window
    Part<QPushButton> designButton{this}; // 设计屏幕
    Part<QLabel> message{this};
    QAction* undoAction; // the list's history, named after its next step
    QAction* redoAction;
    Part<QToolButton> undoButton{this};
    Part<QToolButton> redoButton{this};
    Part<QComboBox> placeTarget{this}; // the target whose places the 位置 tab shows
    Part<QTableWidget> placeTable{this};
    Part<QPushButton> clearPlaceButton{this};
    // 指定图片文件…: the chosen target's file for the picture.
    Part<QPushButton> pictureFileButton{this};
    Part<QPushButton> clearPictureFileButton{this}; // 清除指定图片
    FileDialog pictureFileDialog{FileDialog::Mode::Open};
    Part<QTableWidget> checkTable{this};
    Part<QScrollArea> gridScroll{this};

signals:
    // The window is asked to show the layout on that target; empty: on the design screen.
    void showTargetRequested(const QString& id);
    void ownHandsetRequested();
    // The window is asked to select the current screen's picture at that index (bottom first)
    // in what it shows.
    void pictureRequested(int index);

protected:
    QWidget* makeContents() override;
    void fillContents() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHandsets();
    void showTargets();
    void showPlaces();
    void showChecks();
    void showHistory();
    void showPlaceTargets();
    void checkActivated(int row);
    void addChosenHandsets();
    void removeChosenTarget();
    void targetEdited(QTableWidgetItem* item);
    void placeEdited(QTableWidgetItem* item);
    void clearChosenPlace();
    // The picture of the place table's current row on the chosen target, or none.
    PlacedImage* placeRowPicture(int row) const;
    void choosePictureFile();
    void clearChosenPictureFiles();
    void currentScreenChanged();
    void refreshLater();
    void say(const QString& text);

    QPointer<GameProject> project_;
    QPointer<LayoutDocument> screen_;
    std::vector<Handset> catalog_;
    HandsetSearch search_; // of catalog_
    std::vector<Handset> database_;
    static constexpr std::size_t kMaxCheckRows = 1000;
    std::vector<std::size_t> listed_;     // the catalog's index of each row of the phone list
    std::vector<std::uint64_t> placeIds_; // the picture of each row of the place table
    std::vector<TargetCheckItem> checks_; // what each row of the check table says
    QString chosen_;
    QTimer* refreshTimer_;
    PictureFactsCache facts_;
    PictureFileReader pictureReader_ = ReadPictureFiles;
    bool showing_ = false;
};
