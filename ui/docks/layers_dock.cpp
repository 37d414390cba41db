/*
 * Presents the document's pictures as table rows, topmost first, and turns edits in the rows back
 * into document calls. Document signals only start a zero-interval single-shot timer, so a burst
 * of changes costs one refresh, and refresh redraws just the rows whose cached Row differs from
 * the picture. While refreshing_ is set, the item-changed and selection handlers return at once,
 * so filling the table never feeds back into the document. Selection moves both ways:
 * showSelection copies the layout's selection into the table, and rowsSelected sends the user's
 * rows to the document, which echoes back through the timer.
 */
#include "layers_dock.h"

#include "captions.h"
#include "layout_document.h"
#include "qt_text.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// The order here is the order of the items in each anchor list, and AnchorOfCaption searches it
// front to back.
constexpr Anchor kAnchors[] = {Anchor::Start, Anchor::Centre, Anchor::End, Anchor::Proportional};

// The horizontal and vertical axes share the centre and proportional captions but name the ends
// differently, so a caption is only meaningful together with its axis.
QString AnchorCaption(Anchor anchor, bool vertical) {
    switch (anchor) {
    case Anchor::Start:
        return vertical ? U(u8"上") : U(u8"左");
    case Anchor::Centre:
        return U(u8"居中");
    case Anchor::End:
        return vertical ? U(u8"下") : U(u8"右");
    case Anchor::Proportional:
        return U(u8"按比例");
    }
    return {};
}

// Reverse of AnchorCaption for one axis. Text that matches no caption of that axis gives nullopt,
// and itemEdited then leaves the placing unchanged.
std::optional<Anchor> AnchorOfCaption(const QString& caption, bool vertical) {
    for (const Anchor anchor : kAnchors)
        if (AnchorCaption(anchor, vertical) == caption)
            return anchor;
    return std::nullopt;
}

// The anchors of one axis. Arrow keys go through them inside the list, without taking one: the
// choice is taken with Return, on leaving the cell, or by a click in the open list.
class AnchorChoice : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The step is clamped below, so Home and End use the whole count to reach the ends from
        // anywhere: with four items and current index 2, Home gives clamp(2-4, 0, 3) = 0 and End
        // gives clamp(2+4, 0, 3) = 3.
        int step = 0;
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            step = 1;
            break;
        case Qt::Key_Home:
            step = -count();
            break;
        case Qt::Key_End:
            step = count();
            break;
        default:
            QComboBox::keyPressEvent(event);
            return;
        }
        // This test runs after the switch, so Alt changes only the navigation keys; other keys
        // already went to QComboBox in the default branch.
        if (event->modifiers() & Qt::AltModifier) {
            QComboBox::keyPressEvent(event); // Alt+Down opens the list
            return;
        }
        // Only the shown item moves here; the delegate commits it later, so stepping through the
        // list costs no document edits.
        setCurrentIndex(std::clamp(currentIndex() + step, 0, count() - 1));
        event->accept();
    }
    // Ignoring the wheel passes it on to the table, which scrolls instead of changing the anchor
    // under the pointer.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// A list of the four anchors of the cell's axis, as wide as its longest caption.
class AnchorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        // Each edit gets a fresh editor, filled with the captions of the cell's own axis in
        // kAnchors order.
        auto* box = new AnchorChoice(parent);
        box->setObjectName(QStringLiteral("anchorChoice"));
        for (const Anchor anchor : kAnchors)
            box->addItem(AnchorCaption(anchor, index.column() == LayersDock::kAnchorY));
        // Qt's editor hooks are const, the signals that end an edit are not.
        auto* self = const_cast<AnchorDelegate*>(this);
        // A click in the open list is a choice made: one step, shown at once.
        connect(box, &QComboBox::activated, self, [self, box] {
            // Committing before closing makes setModelData run while the box still holds the
            // clicked item.
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        // The cell text is the caption from AnchorCaption, so findText locates the matching item.
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The model gets the caption text, not the enum; itemEdited maps it back through
        // AnchorOfCaption.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

    // The cell may be narrower than the list's caption: the editor takes the room it needs,
    // over the next cells.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        QRect box = option.rect;
        // The editor is never narrower than the cell, and grows to its own width when the caption
        // list needs more room.
        box.setWidth(std::max(box.width(), editor->sizeHint().width()));
        editor->setGeometry(box);
    }

    // The column is as wide as the editor, so that the caption in the cell never hides.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const bool vertical = index.column() == LayersDock::kAnchorY;
        // A reference into the cache, so the width measured below is stored for every later call
        // on the same axis.
        int& width = editorWidth_[vertical ? 1 : 0];
        if (width == 0) {
            // A throwaway list filled like a real editor, so the column width matches what
            // createEditor will make.
            AnchorChoice probe;
            for (const Anchor anchor : kAnchors)
                probe.addItem(AnchorCaption(anchor, vertical));
            width = probe.sizeHint().width();
        }
        size.setWidth(std::max(size.width(), width));
        return size;
    }

private:
    mutable int editorWidth_[2] = {0, 0}; // across, down: measured once
};

// Pixel size of the eye and padlock pictures, used for both the cells and the header icons.
constexpr int kFlagIconSize = 16;

// An open eye for a picture that is drawn; for a hidden one the eye closed, a faint line.
QIcon ShownIcon(bool shown) {
    // The eye is drawn on a transparent square so that the row's selection colour shows through
    // around it.
    QPixmap pixmap(kFlagIconSize, kFlagIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shown) {
        QPainterPath eye;
        eye.moveTo(1.5, 8);
        eye.quadTo(8, 1, 14.5, 8);
        eye.quadTo(8, 15, 1.5, 8);
        painter.setPen(QPen(QColor(40, 40, 40), 1.2));
        painter.setBrush(Qt::white);
        painter.drawPath(eye);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    } else {
        painter.setPen(QPen(QColor(150, 150, 150), 1.2));
        QPainterPath lid;
        lid.moveTo(1.5, 7);
        lid.quadTo(8, 12, 14.5, 7);
        painter.drawPath(lid);
    }
    return QIcon(pixmap);
}

// A closed padlock for a locked picture; nothing for one the pointer takes.
QIcon LockedIcon(bool locked) {
    QPixmap pixmap(kFlagIconSize, kFlagIconSize);
    pixmap.fill(Qt::transparent);
    // An unlocked picture still gets a transparent pixmap of the same size, so rows keep the same
    // icon space whether locked or not.
    if (locked) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 40), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
        painter.drawLine(QPointF(4.5, 6), QPointF(4.5, 8));
        painter.drawLine(QPointF(11.5, 6), QPointF(11.5, 8));
        painter.setBrush(QColor(200, 150, 30));
        painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 7), 1.5, 1.5);
    }
    return QIcon(pixmap);
}

QString ShownTip(bool hidden) {
    return hidden ? U(u8"已隐藏：不在窗口中绘制，仍在输出中。单击显示。") : U(u8"单击隐藏");
}

QString LockedTip(bool locked) {
    return locked ? U(u8"已锁定：鼠标穿过它，拖动、对齐和分布不移动它。单击解锁。")
                  : U(u8"单击锁定");
}

// Creates the cell on first use with the given editability; later calls only change its text, so
// the editable flag counts only when the item is created.
void SetText(QTableWidget* table, int row, int column, const QString& text, bool editable) {
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (editable)
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        table->setItem(row, column, item);
    }
    // Setting unchanged text would still mark the item changed and repaint it; skipping it keeps a
    // refresh that changed nothing quiet.
    if (item->text() != text)
        item->setText(text);
}

// What targets give the picture of its own: 位置, 图片 or both; empty when none does.
QString OwnOnTargetsCaption(const PicturePlacing& placing) {
    // With both kinds present the caption has 位置 first, then 图片, joined by 、.
    QStringList own;
    if (!placing.overrides.empty())
        own << U(u8"位置");
    if (!placing.files.empty())
        own << U(u8"图片");
    return own.join(U(u8"、"));
}

// The targets that give it something of its own, each once.
QString OwnOnTargetsTip(const PicturePlacing& placing) {
    QStringList targets;
    for (const auto& [id, place] : placing.overrides)
        targets << ToQString(id);
    // An id in both maps is listed once, from the overrides loop; the sort then puts the ids in a
    // fixed order whatever the map order.
    for (const auto& [id, file] : placing.files)
        if (!placing.overrides.count(id))
            targets << ToQString(id);
    targets.sort();
    return targets.isEmpty() ? QString() : U(u8"机型专属：") + targets.join(U(u8"、"));
}

} // namespace

LayersDock::LayersDock(QWidget* parent) : LazyDock(U(u8"图层"), parent) {
    setObjectName(QStringLiteral("layersDock"));
    // Zero interval and single shot: any number of refreshLater calls in one pass of the event
    // loop lead to one refresh.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, &LayersDock::refresh);
    // refreshLater does nothing while the dock is hidden, so showing it again catches up on the
    // changes missed meanwhile.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refresh();
    });
}

QWidget* LayersDock::makeContents() {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QToolBar(body);
    bar->setObjectName(QStringLiteral("layersStacking"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The actions come from setStackingActions; if they were set before the contents existed, they
    // are added here.
    bar->addActions(stackingActions_);
    column->addWidget(bar);
    stackingBar = bar;
    // The column count and the positions of the header labels below have to agree with the kShown
    // to kOwnOnTargets indices used throughout.
    auto* table = new QTableWidget(0, kColumns, body);
    this->table = table;
    table->setObjectName(QStringLiteral("layers"));
    table->setHorizontalHeaderLabels({QString(), QString(), QString(), U(u8"名称"),
                                      QStringLiteral("X"), QStringLiteral("Y"), U(u8"尺寸"),
                                      U(u8"横向"), U(u8"纵向"), U(u8"机型专属")});
    table->horizontalHeaderItem(kShown)->setIcon(ShownIcon(true));
    table->horizontalHeaderItem(kShown)->setToolTip(U(u8"显示"));
    table->horizontalHeaderItem(kLocked)->setIcon(LockedIcon(true));
    table->horizontalHeaderItem(kLocked)->setToolTip(U(u8"锁定"));
    // One delegate serves both anchor columns; it picks the axis from each index's column.
    auto* anchors = new AnchorDelegate(table);
    table->setItemDelegateForColumn(kAnchorX, anchors);
    table->setItemDelegateForColumn(kAnchorY, anchors);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setIconSize(QSize(32, 32));
    // Single clicks are left for selecting rows and for the eye and lock filter; editing needs a
    // double click or the platform edit key.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column widths from the rows in view only: with a thousand pictures, measuring every row
    // on each change would cost far more than the change.
    table->horizontalHeader()->setResizeContentsPrecision(0);
    table->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(table, 1);
    // itemChanged also fires when refresh fills cells, which is why itemEdited checks refreshing_
    // first.
    connect(table, &QTableWidget::itemChanged, this, &LayersDock::itemEdited);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LayersDock::rowsSelected);
    // A click on an eye or a lock turns it over and leaves the selection alone.
    table->viewport()->installEventFilter(this);
    return body;
}

void LayersDock::fillContents() {
    refresh();
}

// The list is kept even when the toolbar does not exist yet, so makeContents can add it later.
void LayersDock::setStackingActions(const QList<QAction*>& actions) {
    stackingActions_ = actions;
    if (QToolBar* bar = stackingBar.existing()) {
        bar->clear();
        bar->addActions(actions);
    }
}

void LayersDock::setDocument(LayoutDocument* document) {
    // Dropping every connection from the old document stops its signals from refreshing a dock
    // that now shows another one.
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    // Clearing the row cache makes the next refresh redraw every row in full, since nothing cached
    // belongs to the new document.
    rows_.clear();
    if (!document_) {
        if (contentsMade())
            table->setRowCount(0);
        return;
    }
    // All these signals lead to the same deferred refresh; several in a row still give one.
    for (auto signal :
         {&LayoutDocument::changed, &LayoutDocument::selectionChanged, &LayoutDocument::replaced})
        connect(document_, signal, this, &LayersDock::refreshLater);
    connect(document_, &LayoutDocument::pictureReread, this, &LayersDock::refreshLater);
    refreshLater();
}

void LayersDock::refreshLater() {
    // Hidden docks skip the work; the visibility handler refreshes them when they appear.
    if (isVisible() && !refreshTimer_->isActive())
        refreshTimer_->start();
}

// Row 0 is the last image in the layout's list, the topmost. Negative and too-large rows give
// null, so a currentRow of -1 for no current row is safe to pass.
PlacedImage* LayersDock::pictureAt(int row) const {
    if (!document_)
        return nullptr;
    const auto& images = document_->layout().images();
    if (row < 0 || static_cast<std::size_t>(row) >= images.size())
        return nullptr;
    // With three images, row 0 is images[2] and row 2 is images[0].
    return images[images.size() - 1 - static_cast<std::size_t>(row)].get(); // topmost first
}

// The inverse of pictureAt by linear search; a null pointer, a picture not in the layout or no
// document gives -1.
int LayersDock::rowOf(const PlacedImage* image) const {
    if (!document_)
        return -1;
    const auto& images = document_->layout().images();
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i].get() == image)
            return static_cast<int>(images.size() - 1 - i);
    return -1;
}

void LayersDock::refresh() {
    if (!document_ || !contentsMade())
        return;
    // Set before any cell changes so that the itemChanged and selection signals raised while
    // filling are ignored.
    refreshing_ = true;
    const auto& images = document_->layout().images();
    const int rows = static_cast<int>(images.size());
    if (table->rowCount() != rows)
        table->setRowCount(rows);
    // The cache grows or shrinks with the table; a new entry has no cached state, so its row is
    // drawn in full.
    rows_.resize(images.size());
    for (int row = 0; row < rows; ++row) {
        PlacedImage* image = pictureAt(row);
        Row& shown = rows_[static_cast<std::size_t>(row)];
        // A row is skipped only when every shown value matches the cache; the 机型专属 cell is
        // compared as caption and tip joined by a newline, the same way it is stored below.
        if (shown.id == image->Id() && shown.left == image->Left() && shown.top == image->Top() &&
            shown.width == image->Width() && shown.height == image->Height() &&
            shown.hint == image->Hint() && shown.anchors == image->Placing().anchors &&
            shown.ownOnTargets == OwnOnTargetsCaption(image->Placing()) + QLatin1Char('\n') +
                                      OwnOnTargetsTip(image->Placing()) &&
            shown.hidden == image->Hidden() && shown.locked == image->Locked())
            continue;
        // The eye and lock cells carry only icons and are not editable, so they are made here
        // rather than through SetText.
        for (const int column : {kShown, kLocked}) {
            if (!table->item(row, column)) {
                auto* flag = new QTableWidgetItem;
                flag->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                table->setItem(row, column, flag);
            }
        }
        // An id of 0 in the cache marks a row to draw in full: a new row, one after a document
        // switch, or one itemEdited reset.
        if (shown.id == 0 || shown.hidden != image->Hidden()) {
            QTableWidgetItem* eye = table->item(row, kShown);
            eye->setIcon(ShownIcon(!image->Hidden()));
            eye->setToolTip(ShownTip(image->Hidden()));
            eye->setData(Qt::AccessibleTextRole, image->Hidden() ? U(u8"已隐藏") : U(u8"显示"));
        }
        if (shown.id == 0 || shown.locked != image->Locked()) {
            QTableWidgetItem* lock = table->item(row, kLocked);
            lock->setIcon(LockedIcon(image->Locked()));
            lock->setToolTip(LockedTip(image->Locked()));
            lock->setData(Qt::AccessibleTextRole, image->Locked() ? U(u8"已锁定") : U(u8"未锁定"));
        }
        // Thumbnails are the costly part, so the icon is replaced only when the row now shows a
        // different picture.
        QTableWidgetItem* thumbnail = table->item(row, kThumbnail);
        if (!thumbnail) {
            thumbnail = new QTableWidgetItem;
            thumbnail->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table->setItem(row, kThumbnail, thumbnail);
        }
        // The picture a row shows may change with the stacking: its thumbnail goes with it.
        if (shown.id != image->Id())
            thumbnail->setIcon(
                QIcon(QPixmap::fromImage(document_->pictures().thumbnail(image->Id()))));
        SetText(table, row, kName, ToQString(image->Hint()), true);
        // A hidden picture's name in grey italics, so that the row says it at a glance.
        QTableWidgetItem* name = table->item(row, kName);
        // The font and colour are reset on every redraw, not only on change, so a shown picture's
        // name goes back to normal.
        QFont font = table->font();
        font.setItalic(image->Hidden());
        name->setFont(font);
        name->setForeground(image->Hidden()
                                ? table->palette().brush(QPalette::Disabled, QPalette::Text)
                                : table->palette().brush(QPalette::Text));
        SetText(table, row, kX, QString::number(image->Left()), true);
        SetText(table, row, kY, QString::number(image->Top()), true);
        SetText(table, row, kSize,
                QString::number(image->Width()) + QStringLiteral("×") +
                    QString::number(image->Height()),
                false);
        const PictureAnchors& anchors = image->Placing().anchors;
        SetText(table, row, kAnchorX, AnchorCaption(anchors.x, false), true);
        SetText(table, row, kAnchorY, AnchorCaption(anchors.y, true), true);
        const QString caption = OwnOnTargetsCaption(image->Placing());
        const QString tip = OwnOnTargetsTip(image->Placing());
        SetText(table, row, kOwnOnTargets, caption, false);
        table->item(row, kOwnOnTargets)->setToolTip(tip);
        // The cache takes the values just drawn, so the next refresh can skip this row when
        // nothing has changed.
        shown = {image->Id(),     image->Hint(),   image->Left(), image->Top(),
                 image->Width(),  image->Height(), anchors,       caption + QLatin1Char('\n') + tip,
                 image->Hidden(), image->Locked()};
    }
    // Selection is copied after all rows exist, still under refreshing_, so rowsSelected does not
    // send it back.
    showSelection();
    refreshing_ = false;
}

void LayersDock::showSelection() {
    QItemSelectionModel* model = table->selectionModel();
    const int rows = table->rowCount();
    // Runs of selected rows, each one range: select all is one range however many rows.
    QItemSelection wanted;
    bool differs = false;
    int runStart = -1;
    // The loop runs one row past the end: at row == rows selected is false, which closes a run
    // reaching the last row. With five rows and rows 1, 2 and 4 selected, the ranges are 1–2 and
    // 4–4.
    for (int row = 0; row <= rows; ++row) {
        const bool selected = row < rows && pictureAt(row)->Selected();
        // differs records whether any row's selection state disagrees with the layout; when none
        // does, the selection model is left alone and sends no signal.
        if (row < rows && selected != model->isRowSelected(row, {}))
            differs = true;
        if (selected && runStart < 0)
            runStart = row;
        if (!selected && runStart >= 0) {
            wanted.select(table->model()->index(runStart, 0),
                          table->model()->index(row - 1, kColumns - 1));
            runStart = -1;
        }
    }
    // The current row follows the layout's primary picture; no primary gives -1 and an empty
    // index.
    const int current = rowOf(document_->layout().selectedImage());
    if (current != table->currentRow()) {
        const QModelIndex index =
            current < 0 ? QModelIndex() : table->model()->index(current, kName);
        // NoUpdate moves only the current index, leaving the row selection to the select call
        // below.
        model->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    if (differs)
        model->select(wanted, QItemSelectionModel::ClearAndSelect);
}

// Selecting in the table is how the user picks pictures; this turns the table's selection into the
// layout's order and passes it to the document.
void LayersDock::rowsSelected() {
    if (refreshing_ || !document_)
        return;
    // Bottom first, as the layout keeps them; the primary last.
    std::vector<PlacedImage*> selection;
    // Walking rows from the bottom up visits images from index 0 upward, the order the layout
    // keeps.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        if (table->selectionModel()->isRowSelected(row, {}))
            selection.push_back(pictureAt(row));
    PlacedImage* primary = nullptr;
    // The primary is the current row when that row is selected; failing that, the previous primary
    // if it is still among the chosen pictures; otherwise there is none.
    if (PlacedImage* current = pictureAt(table->currentRow());
        current && table->selectionModel()->isRowSelected(table->currentRow(), {}))
        primary = current;
    else if (PlacedImage* before = document_->layout().selectedImage();
             before && std::find(selection.begin(), selection.end(), before) != selection.end())
        primary = before;
    // Moving the primary to the end matches the order the layout uses, with the primary last.
    if (primary) {
        selection.erase(std::find(selection.begin(), selection.end(), primary));
        selection.push_back(primary);
    }
    // An unchanged selection is not sent, so the document's echo after an edit does not start
    // another round.
    if (selection == document_->layout().selection())
        return;
    // The document's selectionChanged then schedules a refresh that brings the table in line.
    document_->activatePictures(selection);
}

// Returns false when the row has no picture or there is no document; column is treated as kLocked
// whenever it is not kShown.
bool LayersDock::toggleFlag(int row, int column) {
    PlacedImage* image = pictureAt(row);
    if (!image || !document_)
        return false;
    if (column == kShown)
        document_->setPictureHidden(image, !image->Hidden());
    else
        document_->setPictureLocked(image, !image->Locked());
    // Refreshing at once, rather than through the timer, swaps the icon before the next paint.
    refresh();
    return true;
}

bool LayersDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table->viewport() && (event->type() == QEvent::MouseButtonPress ||
                                         event->type() == QEvent::MouseButtonDblClick ||
                                         event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = table->indexAt(mouse->position().toPoint());
        // Only plain left clicks are taken over; with a modifier the click goes on to the table,
        // so Ctrl and Shift still extend the selection from these columns.
        if (index.isValid() && (index.column() == kShown || index.column() == kLocked) &&
            mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier) {
            // The press toggles; its release is eaten too, so the row is not selected by it.
            if (event->type() != QEvent::MouseButtonRelease)
                toggleFlag(index.row(), index.column());
            // Returning true stops the table from handling the event, so the row selection stays
            // as it was.
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

// Cells send a change here only through a user edit, since refresh sets refreshing_ around its own
// writes.
void LayersDock::itemEdited(QTableWidgetItem* item) {
    if (refreshing_)
        return;
    PlacedImage* image = pictureAt(item->row());
    if (!image)
        return;
    // The name goes to renamePicture as typed; the document decides what it keeps, and the refresh
    // below shows that.
    if (item->column() == kName) {
        document_->renamePicture(image, item->text());
    } else if (item->column() == kX || item->column() == kY) {
        bool number = false;
        const int value = item->text().trimmed().toInt(&number);
        // Text that is not a whole number or lies outside the layout's position range is ignored;
        // the other coordinate keeps the picture's current value.
        if (number && value >= LayoutState::kMinPosition && value <= LayoutState::kMaxPosition)
            document_->placePicture(image, item->column() == kX ? value : image->Left(),
                                    item->column() == kY ? value : image->Top());
    } else if (item->column() == kAnchorX || item->column() == kAnchorY) {
        const bool vertical = item->column() == kAnchorY;
        // Only the edited axis changes; a copy of the whole placing goes back so its other parts
        // stay as they were.
        if (const std::optional<Anchor> anchor = AnchorOfCaption(item->text(), vertical)) {
            // The positions the targets give the picture stay as they are.
            PicturePlacing placing = image->Placing();
            (vertical ? placing.anchors.y : placing.anchors.x) = *anchor;
            document_->setPicturePlacing(image, std::move(placing));
        }
    }
    // A refused value shows the picture's own again.
    if (static_cast<std::size_t>(item->row()) < rows_.size())
        rows_[static_cast<std::size_t>(item->row())].id = 0;
    // Because the row's cache id was just cleared, this refresh rewrites the edited cell from the
    // picture, whether the document took the value or not.
    refresh();
}
