#pragma once

#include <QList>

class QAction;
class QMenu;

// The 编辑 menu's commands on the selected pictures. The window makes them once
// (actions/main_menus.cpp); every view that offers them (the canvas's context menu, the layers
// dock) shows these same actions, so their keys, captions and enabled state are one.
struct EditActions {
    QAction* copy = nullptr;      // 复制 Ctrl+C
    QAction* cut = nullptr;       // 剪切 Ctrl+X
    QAction* paste = nullptr;     // 粘贴 Ctrl+V
    QAction* duplicate = nullptr; // 创建副本 Ctrl+D
    QAction* remove = nullptr;    // 删除 Delete
    QMenu* alignMenu = nullptr;   // 对齐
    // 左对齐, 水平居中, 右对齐, 顶端对齐, 垂直居中, 底端对齐: in the order of AlignEdge.
    QList<QAction*> align;
    QAction* distributeHorizontally = nullptr; // 水平分布
    QAction* distributeVertically = nullptr;   // 垂直分布
    QAction* hide = nullptr; // 隐藏, checked while the primary picture is hidden
    QAction* lock = nullptr; // 锁定, checked while it is locked
    QList<QAction*> restack; // 上移一层, 下移一层, 置于顶层, 置于底层
};
