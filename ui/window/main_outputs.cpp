// The coordinate text, the generated source, saving them and the screen snapshot.
#include "Main.h"

#include "captions.h"
#include "coordinate_text.h"
#include "file_writer.h"
#include "jpeg_encoder.h"
#include "message_box.h"
#include "qt_text.h"
#include "save_names.h"

#include <QImage>
#include <QPlainTextEdit>
#include <new>

// The text is made with CRLF line ends and turned into the box's form; saving turns it back.
void TForm1::Button2Click() {
    Memo1->setPlainText(BoxTextFromCrLf(CoordinateText(layout().images())));
}

void TForm1::Button9Click() {
    txt_GameCanvasCode->setPlainText(BoxTextFromCrLf(document_->javaSource()));
}

void TForm1::Button3Click() {
    saveTextBox(Memo1, QStringLiteral("*.txt|*.txt"), ".txt");
}

// Saving is refused when the current screen's class clashes with another's, and the message names
// the clash.
void TForm1::btn_SaveCodeClick() {
    // javac takes one screen's class for the other's.
    if (const QString clash = project_->javaClash(project_->currentIndex()); !clash.isEmpty()) {
        ShowMessage(this, tr("代码未保存：%1").arg(clash), MessageIcon::Error);
        return;
    }
    saveTextBox(txt_GameCanvasCode, QStringLiteral("*.java|*.java"), ".java");
}

// The filter is set on every call because SaveDialog1 is shared with the screen snapshot.
void TForm1::saveTextBox(QPlainTextEdit* box, const QString& filter, const char* extension) {
    SaveDialog1.Filter = filter;
    if (!SaveDialog1.Execute(this))
        return;
    // The name is stored back in the dialog after passing through WithRequiredExtension, so the
    // next save starts from the name actually written.
    SaveDialog1.FileName =
        ToQString(WithRequiredExtension(ToUtf8(SaveDialog1.FileName), extension));

    // The text goes back to CRLF and then to GBK; a character GBK cannot hold stops the save
    // before any file is touched, naming its line and the character.
    const GbkResult encoded = EncodeGbk(CrLfFromBoxText(box->toPlainText()));
    if (!encoded.ok) {
        ShowMessage(this,
                    tr("文件未保存：第 %1 行的字符“%2”无法用 GBK 编码保存。")
                        .arg(QString::number(encoded.line), ToQString(encoded.badCharacter)),
                    MessageIcon::Error);
        return;
    }
    // A failed write shows the writer's own message.
    const WriteResult written = WriteFileReplacing(ToUtf8(SaveDialog1.FileName), encoded.bytes);
    if (!written.ok)
        ShowMessage(this, ToQString(written.message), MessageIcon::Error);
}

// The whole screen, from the corner to the screen's width and height.
void TForm1::Button8Click() {
    SaveScreenPicture(0, 0, layout().screenWidth(), layout().screenHeight());
}

// The arguments are edges, not sizes: (0, 0, 240, 320) gives a 240×320 picture; a zero or negative
// width or height is refused before any snapshot.
void TForm1::SaveScreenPicture(int left, int top, int right, int bottom) {
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) {
        ShowMessage(this, tr("效果图未保存：屏幕的宽度或高度为 0，没有可保存的画面。"),
                    MessageIcon::Error);
        return;
    }
    // Taken before the dialog opens: the layout as it is when the button is pressed.
    const QImage shot = document_->snapshot(QRect(left, top, width, height));
    // A null snapshot is taken as a lack of memory.
    if (shot.isNull()) {
        ShowMessage(this, tr("效果图未保存：内存不足。"), MessageIcon::Error);
        return;
    }

    SaveDialog1.Filter = QStringLiteral("*.jpg");
    if (!SaveDialog1.Execute(this))
        return;
    SaveDialog1.FileName = ToQString(SnapshotDialogName(ToUtf8(SaveDialog1.FileName)));

    // The encoder reads the snapshot's rows with its own stride as BGRX; running out of memory and
    // an empty result are reported apart.
    std::string jpeg;
    try {
        jpeg = EncodeJpeg(shot.constBits(), shot.width(), shot.height(),
                          static_cast<int>(shot.bytesPerLine()), PixelLayout::Bgrx);
    } catch (const std::bad_alloc&) {
        ShowMessage(this, tr("效果图未保存：内存不足。"), MessageIcon::Error);
        return;
    }
    if (jpeg.empty()) {
        ShowMessage(this, tr("效果图未保存：无法把画面编码为 JPEG。"), MessageIcon::Error);
        return;
    }
    // SnapshotDialogName shapes the name kept in the dialog; SnapshotFileName gives the path that
    // is actually written.
    const std::string path = SnapshotFileName(ToUtf8(SaveDialog1.FileName));
    const WriteResult written = WriteFileReplacing(path, jpeg);
    if (!written.ok)
        ShowMessage(this, tr("效果图未保存：%1").arg(ToQString(written.message)),
                    MessageIcon::Error);
}
