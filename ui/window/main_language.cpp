// The form in the language of now: made once at construction and again on a change of language.
#include "Main.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateMenus();
        // After the menus: the undo and redo captions name their steps.
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::retranslate() {
    Button1->setText(tr("确定屏幕分辨率"));
    Button2->setText(tr("产生UI坐标文本"));
    Button3->setText(tr("保存UI坐标文本"));
    GroupBox2->setTitle(tr("微调图片坐标"));
    Button4->setText(tr("X居中显示"));
    Button7->setText(tr("Y居中显示"));
    Button5->setText(tr("导入图片"));
    Button6->setText(tr("图片UI重命名"));
    Button8->setText(tr("保存效果图"));
    Button9->setText(tr("产生KJava UI界面代码"));
    btn_removeImg->setText(tr("移除选定图"));
    btn_SaveCode->setText(tr("保存KJava UI界面代码"));
    Button10->setText(tr("更新说明"));
    // The labels, the pointer line among them, make their captions again themselves.
    updateTitle();
    showHistoryTexts();
}
