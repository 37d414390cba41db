/*
 * Collects the captions a window shows so that tests can compare one language with another.
 * ShownTexts runs AddWidget over the window and each of its child widgets, then AddActions over
 * its actions. MenuAndDockCaptions walks the menu bar recursively and the five docks, with
 * withData false, so typed line-edit text and item-view cells are left out. Every entry passes
 * through Add, which drops empty texts and prefixes each line with the object's place from Where.
 * HasChinese tests a string against three ideograph ranges. OpenEveryDock should run first, so
 * that the docks are shown before their captions are read.
 */
#include "language_support.h"

#include "Main.h"
#include "budget_dock.h"
#include "canvas_dock.h"
#include "layers_dock.h"
#include "screens_dock.h"
#include "targets_dock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

// Shows each dock, then processes pending events so the shows take effect before any caption is
// collected.
void OpenEveryDock(TForm1& form) {
    for (QDockWidget* dock : std::initializer_list<QDockWidget*>{
             form.budgetDock, form.layersDock, form.screensDock, form.targetsDock, form.canvasDock})
        dock->show();
    QApplication::processEvents();
}

namespace {

// Walks from the object up through its parents and prepends each step, so the root comes first.
// For example, a QLabel named "x" inside an unnamed QDockWidget ends in "/QDockWidget/QLabel#x".
// An object with an empty name adds only its class name.
QString Where(const QObject* object) {
    QString path;
    for (const QObject* o = object; o; o = o->parent())
        path.prepend(QLatin1Char('/') + QLatin1String(o->metaObject()->className()) +
                     (o->objectName().isEmpty() ? QString() : QLatin1Char('#') + o->objectName()));
    return path;
}

// An empty text adds no line, so widgets without a caption leave no trace in the list.
void Add(QStringList& texts, const QObject* object, const char* what, const QString& text) {
    if (!text.isEmpty())
        texts << Where(object) + QLatin1Char(' ') + QLatin1String(what) + QLatin1String(": ") +
                     text;
}

// Without a model there are no sections to read. Otherwise the header adds one line per section,
// read in the header's own orientation with the display role.
void AddHeader(QStringList& texts, const QHeaderView* header) {
    const QAbstractItemModel* model = header->model();
    if (!model)
        return;
    const int count = header->count();
    for (int i = 0; i < count; ++i)
        Add(texts, header, "section",
            model->headerData(i, header->orientation(), Qt::DisplayRole).toString());
}

// The branches form an if/else chain, so each widget is read as the first type it casts to. A
// QHeaderView is therefore handled as a header before the item-view branch can claim it. withData
// decides whether line-edit text and item-view cells are included.
void AddWidget(QStringList& texts, const QWidget* w, bool withData) {
    if (w->isWindow() || qobject_cast<const QDockWidget*>(w))
        Add(texts, w, "title", w->windowTitle());
    Add(texts, w, "tooltip", w->toolTip());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        Add(texts, w, "text", button->text());
    else if (const auto* label = qobject_cast<const QLabel*>(w))
        Add(texts, w, "text", label->text());
    else if (const auto* box = qobject_cast<const QGroupBox*>(w))
        Add(texts, w, "title", box->title());
    else if (const auto* menu = qobject_cast<const QMenu*>(w))
        Add(texts, w, "title", menu->title());
    else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        Add(texts, w, "placeholder", edit->placeholderText());
        if (withData)
            Add(texts, w, "text", edit->text());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            Add(texts, w, "tab", tabs->tabText(i));
            Add(texts, w, "tab tooltip", tabs->tabToolTip(i));
        }
    } else if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
        AddHeader(texts, header);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
               view && withData && view->model()) {
        const QAbstractItemModel* model = view->model();
        // Reads at most 200 rows, with every column of each row, which bounds the list a long
        // model can add.
        for (int row = 0; row < std::min(model->rowCount(), 200); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                Add(texts, w, "cell", model->index(row, column).data().toString());
    }
}

void AddActions(QStringList& texts, const QObject* owner) {
    // findChildren returns descendants at any depth, so this includes actions parented below the
    // owner as well as the owner's own.
    for (const QAction* action : owner->findChildren<QAction*>()) {
        Add(texts, action, "action", action->text());
        // A tooltip that equals the text with its '&' marks removed adds nothing new, so only a
        // tooltip that differs from the text is recorded.
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            Add(texts, action, "action tooltip", action->toolTip());
        Add(texts, action, "status tip", action->statusTip());
    }
}

} // namespace

// The window is read first and its descendants after it, all with withData true, so typed text and
// list rows count as shown.
QStringList ShownTexts(QWidget* window) {
    QStringList texts;
    AddWidget(texts, window, true);
    for (const QWidget* w : window->findChildren<QWidget*>())
        AddWidget(texts, w, true);
    AddActions(texts, window);
    return texts;
}

QStringList MenuAndDockCaptions(TForm1& form) {
    QStringList texts;
    // The lambda takes itself as self because a lambda cannot name itself. A submenu is entered
    // recursively and only leaf actions add their text.
    const auto menu = [&texts](const QMenu* m, const auto& self) -> void {
        Add(texts, m, "title", m->title());
        for (const QAction* action : m->actions()) {
            if (action->menu())
                self(action->menu(), self);
            else
                Add(texts, action, "action", action->text());
        }
    };
    // Only top-level entries that open a menu are walked; a bare action on the menu bar adds
    // nothing.
    for (const QAction* top : form.menuBar()->actions())
        if (top->menu())
            menu(top->menu(), menu);
    for (QDockWidget* dock :
         std::initializer_list<QDockWidget*>{form.budgetDock, form.layersDock, form.screensDock,
                                             form.targetsDock, form.canvasDock}) {
        // Each dock's title and its children are read with withData false, leaving out what users
        // typed or chose.
        AddWidget(texts, dock, false);
        for (const QWidget* w : dock->findChildren<QWidget*>())
            AddWidget(texts, w, false);
    }
    return texts;
}

// The ranges are 0x3400–0x4DBF, 0x4E00–0x9FFF and 0xF900–0xFAFF. The string is checked one UTF-16
// unit at a time, so a character written as a surrogate pair never matches.
bool HasChinese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3400 && u <= 0x4dbf) || (u >= 0x4e00 && u <= 0x9fff) ||
            (u >= 0xf900 && u <= 0xfaff))
            return true;
    }
    return false;
}
