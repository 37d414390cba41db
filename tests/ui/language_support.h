#pragma once

#include <QStringList>

class QWidget;
class TForm1;

// Shows the five docks, as a user who opened every one from 视图 would see them.
void OpenEveryDock(TForm1& form);

// Every caption the window shows or offers, one line each, prefixed with where it is: menus and
// actions, window and dock titles, buttons, labels, group boxes, tabs, headers, tooltips, list
// rows. Two windows that say the same things give the same list.
QStringList ShownTexts(QWidget* window);

// The same, of the menus and the docks only, leaving out what users typed or chose (list rows,
// names): what a language must translate whole.
QStringList MenuAndDockCaptions(TForm1& form);

// True when the text holds a Chinese character.
bool HasChinese(const QString& text);
