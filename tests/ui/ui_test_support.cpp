/*
 * These helpers let tests drive the designer's window without real dialogs or the user's own
 * folders. A namespace-scope object points the XDG data, config and cache variables at a temporary
 * folder. ScriptedDialogs installs handlers that record each message, question and file dialog and
 * answer them from two queues, and removes them when destroyed. ShownForm owns one of these and
 * the shown window, and Session adds a folder for test files. WriteFile, PictureBytes and Import
 * together let a test write a picture and bring it in through the import button.
 */
#include "ui_test_support.h"

#include "desktop.h"
#include "dialog_title.h"
#include "message_box.h"

#include <QBuffer>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

namespace {
// Settings, recent layouts, recovery files and caches of a test run stay in a folder of its own.
struct PrivateUserFolders {
    QTemporaryDir dir;
    PrivateUserFolders() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    }
};
// Made with the file's other statics, so the variables are set before tests create a window; the
// temporary folder is deleted when the program exits.
const PrivateUserFolders privateUserFolders;
} // namespace

ScriptedDialogs::ScriptedDialogs() {
    SetMessageHandlerForTesting([this](const QString& text, MessageIcon icon) {
        messages << text;
        titles << DialogTitle::current();
        if (icon == MessageIcon::Error)
            errorMessages << text;
    });
    SetDetailsHandlerForTesting([this](const QString& text) { details << text; });
    FileDialog::SetScriptForTesting([this](FileDialog& dialog) {
        proposedNames << dialog.FileName;
        titles << DialogTitle::current();
        filters << dialog.Filter;
        // With no scripted answer, the dialog is cancelled.
        if (answers_.empty())
            return false;
        const std::optional<QString> answer = answers_.front();
        answers_.pop_front();
        // An empty optional still uses up its queue entry and cancels this dialog.
        if (!answer)
            return false;
        dialog.FileName = *answer;
        return true;
    });
    SetDesktopOpenerForTesting([this](const QString& address) { openedAddresses << address; });
    SetQuestionHandlerForTesting([this](const QString& text, const QStringList& answers,
                                        int defaultAnswer, int escapeAnswer) {
        questions << text;
        titles << DialogTitle::current();
        // QStringList::value gives an empty string when defaultAnswer is out of range.
        defaultReplies << answers.value(defaultAnswer);
        if (replies_.empty())
            return escapeAnswer;
        const QString reply = replies_.front();
        replies_.pop_front();
        // A reply that is not one of the captions still uses up its entry and counts as escape.
        // For example, with answers {保存, 不保存, 取消} and reply 不保存, the result is 1.
        const int index = static_cast<int>(answers.indexOf(reply));
        return index < 0 ? escapeAnswer : index;
    });
}

// Each handler captures this, so every one is cleared before the object goes.
ScriptedDialogs::~ScriptedDialogs() {
    SetMessageHandlerForTesting(nullptr);
    SetDetailsHandlerForTesting(nullptr);
    FileDialog::SetScriptForTesting(nullptr);
    SetDesktopOpenerForTesting(nullptr);
    SetQuestionHandlerForTesting(nullptr);
}

ShownForm::ShownForm() : form(std::make_unique<TForm1>()) {
    form->show();
    // Waits until the window is exposed, so clicks and grabs reach painted widgets.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

QImage GrabContent(TForm1& form, QRect area) {
    // The grab is converted to RGB32 so pixel comparisons do not depend on the grab's own format.
    return form.content()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

void Import(ShownForm& shown, const QString& path) {
    // The answer is queued before the click, so the file dialog the button opens takes it.
    shown.dialogs.answer(path);
    // The button may lie under the window's scroll bar until the content is scrolled; the
    // scroll goes back afterwards, so the callers' window coordinates stay as they were.
    QScrollArea* area = shown.form->findChild<QScrollArea*>();
    const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    area->ensureWidgetVisible(shown.form->Button5);
    QTest::mouseClick(shown.form->Button5, Qt::LeftButton);
    area->horizontalScrollBar()->setValue(scrolled.x());
    area->verticalScrollBar()->setValue(scrolled.y());
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // If the file cannot be opened, the path is still returned, but nothing is written to it.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray PictureBytes(const char* format, QSize size, QColor colour) {
    // An opaque colour gives RGB32; any other alpha gives ARGB32, so the alpha is kept in the
    // saved file.
    QImage image(size, colour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray LoopingGif(int width, int height, int frames) {
    // Writes the low byte first: 8000 (0x1F40) becomes 0x40 then 0x1F.
    const auto le16 = [](int v) { return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff); };
    QByteArray gif("GIF89a");
    gif += le16(width) + le16(height) + QByteArray("\x80\x00\x00", 3); // two colours
    gif += QByteArray("\xff\x00\x00\x00\x00\xff", 6);                  // red, blue
    gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < frames; ++i) {
        gif += QByteArray("\x21\xf9\x04\x00\x02\x00\x00\x00", 8); // 20 ms, no disposal
        gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        // LZW: clear, index 1 or 0, end.
        gif += QByteArray("\x02\x02", 2) + QByteArray(i % 2 ? "\x44\x01" : "\x4c\x01", 2) +
               QByteArray(1, '\0');
    }
    gif += ';';
    return gif;
}

QByteArray HugeCanvasGif() {
    return LoopingGif(8000, 8000, 2);
}

PlacedImage& Session::import(QSize size, const char* name) {
    Import(shown, WriteFile(dir, QLatin1String(name), PictureBytes("png", size, Qt::red)));
    // The import adds the new picture at the end of images(), so back() is the one just imported.
    return *f.layout().images().back();
}

QRect SliderPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    // The option is filled from the bar's current range, value and steps, so the rectangle matches
    // what the bar draws now.
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
