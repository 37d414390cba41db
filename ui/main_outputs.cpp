// The coordinate text, the generated source, saving them and the screen snapshot.
#include "Main.h"

#include "captions.h"
#include "code_generator.h"
#include "coordinate_text.h"
#include "file_writer.h"
#include "gbk.h"
#include "jpeg_encoder.h"
#include "message_box.h"
#include "qt_text.h"
#include "save_names.h"

#include <QImage>
#include <QPlainTextEdit>

// Fills the coordinate box from the layout's current pictures. CoordinateText ends its lines with
// CR LF, and BoxTextFromCrLf turns them into the box's own line ends; saving reverses this.
void TForm1::Button2Click() {
    Memo1->setPlainText(BoxTextFromCrLf(CoordinateText(layout_.images())));
}

// Fills the code box from the generator's output for the current pictures, converting its line
// ends the same way as the coordinate text.
void TForm1::Button9Click() {
    txt_GameCanvasCode->setPlainText(BoxTextFromCrLf(generator_.generate(layout_.images())));
}

// Returns the bytes a save would write right after generating the text, without touching the box.
// When a character has no GBK form, the result carries ok false, plus the failing line and
// character that saveTextBox reports.
GbkResult TForm1::coordinateFile() const {
    // The way through the text box, as 产生UI坐标文本 and then 保存UI坐标文本 take it.
    return EncodeGbk(CrLfFromBoxText(BoxTextFromCrLf(CoordinateText(layout_.images()))));
}

// Makes the same round trip for the generated source, so its bytes match a save made through the
// code box.
GbkResult TForm1::javaFile() {
    return EncodeGbk(CrLfFromBoxText(BoxTextFromCrLf(generator_.generate(layout_.images()))));
}

// Gives a null QImage when either screen side is 0 or less, so callers can test isNull for both
// that case and a failed allocation.
QImage TForm1::screenShot() const {
    const int width = layout_.screenWidth();
    const int height = layout_.screenHeight();
    if (width <= 0 || height <= 0)
        return {};
    // Rendered straight into the 32-bit rows that the encoder reads as they are.
    QImage shot(width, height, QImage::Format_RGB32);
    // When the allocation fails, the image is null and is returned unrendered, the same as for an
    // empty screen.
    if (!shot.isNull())
        content_->render(&shot, QPoint(), QRegion(0, 0, width, height), QWidget::DrawChildren);
    return shot;
}

void TForm1::Button3Click() {
    saveTextBox(Memo1, QStringLiteral("*.txt|*.txt"), ".txt");
}

void TForm1::btn_SaveCodeClick() {
    saveTextBox(txt_GameCanvasCode, QStringLiteral("*.java|*.java"), ".java");
}

// Nothing is written when the dialog is cancelled. An unencodable character stops the save and
// reports its line, and a failed write shows the writer's own message.
void TForm1::saveTextBox(QPlainTextEdit* box, const QString& filter, const char* extension) {
    SaveDialog1.Filter = filter;
    if (!SaveDialog1.Execute(this))
        return;
    // The dialog keeps the name with the required extension added, and the write below reads the
    // name back from it.
    SaveDialog1.FileName =
        ToQString(WithRequiredExtension(ToUtf8(SaveDialog1.FileName), extension));

    // Encodes what the box holds now, including the user's own edits, not freshly generated text.
    const GbkResult encoded = EncodeGbk(CrLfFromBoxText(box->toPlainText()));
    if (!encoded.ok) {
        ShowMessage(this,
                    U(u8"文件未保存：第 ") + QString::number(encoded.line) + U(u8" 行的字符“") +
                        ToQString(encoded.badCharacter) + U(u8"”无法用 GBK 编码保存。"),
                    MessageIcon::Error);
        return;
    }
    const WriteResult written = WriteFileReplacing(ToUtf8(SaveDialog1.FileName), encoded.bytes);
    if (!written.ok)
        ShowMessage(this, ToQString(written.message), MessageIcon::Error);
}

void TForm1::Button8Click() {
    SaveScreenPicture(0, 0, layout_.screenWidth(), layout_.screenHeight());
}

// right and bottom are exclusive edges. For example, (0, 0, 240, 320) gives width 240 and height
// 320.
void TForm1::SaveScreenPicture(int left, int top, int right, int bottom) {
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) {
        ShowMessage(this, U(u8"效果图未保存：屏幕的宽度或高度为 0，没有可保存的画面。"),
                    MessageIcon::Error);
        return;
    }
    // Taken before the dialog opens, so that the dialog is not in it. Rendered straight into
    // the 32-bit rows that the encoder reads as they are.
    QImage shot(width, height, QImage::Format_RGB32);
    if (shot.isNull()) {
        ShowMessage(this, U(u8"效果图未保存：内存不足。"), MessageIcon::Error);
        return;
    }
    // The source region starts at (left, top) in content_'s coordinates and is drawn at the
    // image's origin.
    content_->render(&shot, QPoint(), QRegion(left, top, width, height), QWidget::DrawChildren);

    SaveDialog1.Filter = QStringLiteral("*.jpg");
    if (!SaveDialog1.Execute(this))
        return;
    // The dialog keeps this form of the name. The file itself is written under the path that
    // SnapshotFileName derives from it below.
    SaveDialog1.FileName = ToQString(SnapshotDialogName(ToUtf8(SaveDialog1.FileName)));

    // The stride is passed so each row's end padding is skipped. The Bgrx layout tells the encoder
    // to read each pixel as blue, green, red and an ignored byte.
    const std::string jpeg = EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                                        static_cast<int>(shot.bytesPerLine()), PixelLayout::Bgrx);
    // An empty result is how the encoder reports failure.
    if (jpeg.empty()) {
        ShowMessage(this, U(u8"效果图未保存：无法把画面编码为 JPEG。"), MessageIcon::Error);
        return;
    }
    const std::string path = SnapshotFileName(ToUtf8(SaveDialog1.FileName));
    const WriteResult written = WriteFileReplacing(path, jpeg);
    if (!written.ok)
        ShowMessage(this, U(u8"效果图未保存：") + ToQString(written.message), MessageIcon::Error);
}
