#pragma once

#include "Main.h"
#include "captions.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>

class QScrollBar;

// Scripted answers for the window's dialogs and a record of its message boxes, installed for
// the lifetime of the object.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    // The next file dialog accepts this name; an empty optional cancels it.
    void answer(std::optional<QString> fileName) { answers_.push_back(std::move(fileName)); }
    // The next question is answered with the button of this caption; unscripted questions
    // are closed without an answer.
    void reply(const QString& button) { replies_.push_back(button); }

    QStringList messages;      // every message box text, in order
    QStringList errorMessages; // the texts of those shown with the error icon
    QStringList details;       // the details of those that have them
    QStringList proposedNames; // the file name each dialog opened with
    QStringList filters;       // the filter each dialog opened with
    QStringList openedAddresses;
    QStringList questions;      // every question's text, in order
    QStringList defaultReplies; // the default button of each question
    // The title of each message, question and file dialog, in the order they came.
    QStringList titles;

private:
    std::deque<std::optional<QString>> answers_;
    std::deque<QString> replies_;
};

// A window that has been shown, as at start-up, with its dialogs scripted.
struct ShownForm {
    ShownForm();
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

// The setup the window tests share: a shown window with scripted dialogs, and a folder for the
// files a test writes.
struct Session {
    ShownForm shown;
    QTemporaryDir dir;
    TForm1& f = *shown.form;

    // Imports a red picture of this size, written as name, through the window.
    PlacedImage& import(QSize size, const char* name = "p.png");
};

// Where a part of a slider (an arrow, the track beside the thumb) lies, in its own coordinates.
QRect SliderPart(QScrollBar* bar, QStyle::SubControl part);

// What the content widget shows, in its own unscrolled coordinates.
QImage GrabContent(TForm1& form, QRect area);

// Imports path through the import button with the dialog answering path.
void Import(ShownForm& shown, const QString& path);

// Writes bytes to name inside dir and returns its full path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// A picture file of the given kind, colour and size, made with Qt's writers.
QByteArray PictureBytes(const char* format, QSize size, QColor colour);

// A width x height logical screen filled red by its background colour, and frames 1x1 frames at
// the corner, blue and red by turns, 20 ms each, looping for ever.
QByteArray LoopingGif(int width, int height, int frames);
// LoopingGif(8000, 8000, 2): 85 bytes.
QByteArray HugeCanvasGif();
