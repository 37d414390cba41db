#include "layers_dock.h"

#include "captions.h"
#include "layout_document.h"
#include "qt_text.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

constexpr Anchor kAnchors[] = {Anchor::Start, Anchor::Centre, Anchor::End, Anchor::Proportional};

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
        if (event->modifiers() & Qt::AltModifier) {
            QComboBox::keyPressEvent(event); // Alt+Down opens the list
            return;
        }
        setCurrentIndex(std::clamp(currentIndex() + step, 0, count() - 1));
        event->accept();
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// A list of the four anchors of the cell's axis, as wide as its longest caption.
class AnchorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* box = new AnchorChoice(parent);
        box->setObjectName(QStringLiteral("anchorChoice"));
        for (const Anchor anchor : kAnchors)
            box->addItem(AnchorCaption(anchor, index.column() == LayersDock::kAnchorY));
        // Qt's editor hooks are const, the signals that end an edit are not.
        auto* self = const_cast<AnchorDelegate*>(this);
        // A click in the open list is a choice made: one step, shown at once.
        connect(box, &QComboBox::activated, self, [self, box] {
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

    // The cell may be narrower than the list's caption: the editor takes the room it needs,
    // over the next cells.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        QRect box = option.rect;
        box.setWidth(std::max(box.width(), editor->sizeHint().width()));
        editor->setGeometry(box);
    }

    // The column is as wide as the editor, so that the caption in the cell never hides.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const bool vertical = index.column() == LayersDock::kAnchorY;
        int& width = editorWidth_[vertical ? 1 : 0];
        if (width == 0) {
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
    if (item->text() != text)
        item->setText(text);
}

// What targets give the picture of its own: 位置, 图片 or both; empty when none does.
QString OwnOnTargetsCaption(const PicturePlacing& placing) {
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
    for (const auto& [id, file] : placing.files)
        if (!placing.overrides.count(id))
            targets << ToQString(id);
    targets.sort();
    return targets.isEmpty() ? QString() : U(u8"机型专属：") + targets.join(U(u8"、"));
}

} // namespace

LayersDock::LayersDock(QWidget* parent) : QDockWidget(U(u8"图层"), parent) {
    setObjectName(QStringLiteral("layersDock"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    stackingBar = new QToolBar(body);
    stackingBar->setObjectName(QStringLiteral("layersStacking"));
    stackingBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    column->addWidget(stackingBar);
    table = new QTableWidget(0, kColumns, body);
    table->setObjectName(QStringLiteral("layers"));
    table->setHorizontalHeaderLabels({QString(), U(u8"名称"), QStringLiteral("X"),
                                      QStringLiteral("Y"), U(u8"尺寸"), U(u8"横向"), U(u8"纵向"),
                                      U(u8"机型专属")});
    auto* anchors = new AnchorDelegate(table);
    table->setItemDelegateForColumn(kAnchorX, anchors);
    table->setItemDelegateForColumn(kAnchorY, anchors);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setIconSize(QSize(32, 32));
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column widths from the rows in view only: with a thousand pictures, measuring every row
    // on each change would cost far more than the change.
    table->horizontalHeader()->setResizeContentsPrecision(0);
    table->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(table, 1);
    setWidget(body);
    connect(table, &QTableWidget::itemChanged, this, &LayersDock::itemEdited);
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (refreshing_ || !document_)
            return;
        if (PlacedImage* image = pictureAt(row))
            document_->activatePicture(image);
    });
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, &LayersDock::refresh);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refresh();
    });
}

void LayersDock::setStackingActions(const QList<QAction*>& actions) {
    stackingBar->clear();
    stackingBar->addActions(actions);
}

void LayersDock::setDocument(LayoutDocument* document) {
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    rows_.clear();
    if (!document_) {
        table->setRowCount(0);
        return;
    }
    for (auto signal :
         {&LayoutDocument::changed, &LayoutDocument::selectionChanged, &LayoutDocument::replaced})
        connect(document_, signal, this, &LayersDock::refreshLater);
    connect(document_, &LayoutDocument::pictureReread, this, &LayersDock::refreshLater);
    refreshLater();
}

void LayersDock::refreshLater() {
    if (isVisible() && !refreshTimer_->isActive())
        refreshTimer_->start();
}

PlacedImage* LayersDock::pictureAt(int row) const {
    if (!document_)
        return nullptr;
    const auto& images = document_->layout().images();
    if (row < 0 || static_cast<std::size_t>(row) >= images.size())
        return nullptr;
    return images[images.size() - 1 - static_cast<std::size_t>(row)].get(); // topmost first
}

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
    if (!document_)
        return;
    refreshing_ = true;
    const auto& images = document_->layout().images();
    const int rows = static_cast<int>(images.size());
    if (table->rowCount() != rows)
        table->setRowCount(rows);
    rows_.resize(images.size());
    for (int row = 0; row < rows; ++row) {
        PlacedImage* image = pictureAt(row);
        Row& shown = rows_[static_cast<std::size_t>(row)];
        if (shown.id == image->Id() && shown.left == image->Left() && shown.top == image->Top() &&
            shown.width == image->Width() && shown.height == image->Height() &&
            shown.hint == image->Hint() && shown.anchors == image->Placing().anchors &&
            shown.ownOnTargets == OwnOnTargetsCaption(image->Placing()) + QLatin1Char('\n') +
                                      OwnOnTargetsTip(image->Placing()))
            continue;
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
        shown = {image->Id(),    image->Hint(),   image->Left(), image->Top(),
                 image->Width(), image->Height(), anchors,       caption + QLatin1Char('\n') + tip};
    }
    const int current = rowOf(document_->layout().selectedImage());
    if (current != table->currentRow())
        table->setCurrentCell(current, current < 0 ? -1 : kName);
    refreshing_ = false;
}

void LayersDock::itemEdited(QTableWidgetItem* item) {
    if (refreshing_)
        return;
    PlacedImage* image = pictureAt(item->row());
    if (!image)
        return;
    if (item->column() == kName) {
        document_->renamePicture(image, item->text());
    } else if (item->column() == kX || item->column() == kY) {
        bool number = false;
        const int value = item->text().trimmed().toInt(&number);
        if (number && value >= LayoutState::kMinPosition && value <= LayoutState::kMaxPosition)
            document_->placePicture(image, item->column() == kX ? value : image->Left(),
                                    item->column() == kY ? value : image->Top());
    } else if (item->column() == kAnchorX || item->column() == kAnchorY) {
        const bool vertical = item->column() == kAnchorY;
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
    refresh();
}
