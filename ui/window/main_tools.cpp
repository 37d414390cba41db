// The 工具 menu: sprite strips of animated GIFs and JAR-ready pictures.
#include "Main.h"

#include "captions.h"
#include "dialog_title.h"
#include "file_writer.h"
#include "gbk.h"
#include "input_hold.h"
#include "jar_exports.h"
#include "message_box.h"
#include "qt_file_writer.h"
#include "qt_text.h"
#include "save_names.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>

// Needs a selected picture whose control is animated; the dialog rebuilds the strip and its code
// on each change of the tick, and the two save buttons write what the last rebuild made.
void TForm1::exportSpriteStripTriggered() {
    PlacedImage* selected = document_->layout().selectedImage();
    PictureControl* control = selected ? controlOf(selected) : nullptr;
    if (!control || !control->isAnimated()) {
        ShowMessage(this, tr("请先选定一张 GIF 动画图片。"));
        return;
    }
    // The picture's hint names the export, or its name when the hint is empty.
    const QString name = ToQString(selected->Hint().empty() ? selected->Name() : selected->Hint());
    const QString path = ToQString(selected->Path());

    QDialog dialog(this);
    dialog.setWindowTitle(tr("导出精灵条"));
    // Each widget is parented to the dialog, which lives on the stack, so all of them go with it
    // when the method returns.
    auto* tick = new QSpinBox(&dialog);
    tick->setRange(1, 10000);
    tick->setValue(100);
    tick->setSuffix(QStringLiteral(" ms"));
    auto* snippet = new QPlainTextEdit(&dialog);
    snippet->setReadOnly(true);
    snippet->setMinimumSize(420, 160);
    auto* form = new QFormLayout;
    form->addRow(tr("每一拍"), tick);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* saveStrip = buttons->addButton(tr("保存精灵条…"), QDialogButtonBox::ActionRole);
    QPushButton* saveCode = buttons->addButton(tr("保存代码…"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    auto* column = new QVBoxLayout(&dialog);
    column->addLayout(form);
    column->addWidget(snippet);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // strip and made live in this frame and the lambdas capture them by reference; this works
    // because dialog.exec() runs the whole dialog before they go out of scope.
    QByteArray strip;
    SpriteExport made;
    // On failure both save buttons are disabled and the box shows the error in place of the code.
    const auto remake = [&] {
        made = MakeSpriteExport(name, path, tick->value(), &strip);
        snippet->setPlainText(made.error.isEmpty() ? BoxTextFromCrLf(made.snippet) : made.error);
        saveStrip->setEnabled(made.error.isEmpty());
        saveCode->setEnabled(made.error.isEmpty());
    };
    remake();
    // The signal's int is not used; remake reads the spin box itself.
    connect(tick, &QSpinBox::valueChanged, &dialog, remake);
    connect(saveStrip, &QPushButton::clicked, &dialog, [&] {
        const DialogTitle title(tr("保存精灵条"));
        FileDialog save{FileDialog::Mode::Save};
        save.Filter = QStringLiteral("*.png|*.png");
        save.FileName = made.stripFile;
        if (!save.Execute(&dialog))
            return;
        // .png is forced onto the chosen name before the strip is written.
        const QString file = ToQString(WithRequiredExtension(ToUtf8(save.FileName), ".png"));
        if (QString error = WriteFailure(file, strip); !error.isEmpty())
            ShowMessage(&dialog, tr("精灵条未保存：%1").arg(error), MessageIcon::Error);
    });
    connect(saveCode, &QPushButton::clicked, &dialog, [&] {
        const DialogTitle title(tr("保存精灵条代码"));
        FileDialog save{FileDialog::Mode::Save};
        save.Filter = QStringLiteral("*.txt|*.txt|*.java|*.java");
        save.FileName = made.snippetFile;
        if (!save.Execute(&dialog))
            return;
        // The code is written in GBK; a character GBK cannot hold stops the save before anything
        // is written.
        const GbkResult encoded = EncodeGbk(made.snippet);
        if (!encoded.ok) {
            ShowMessage(&dialog, tr("代码未保存：有 GBK 无法保存的字符。"), MessageIcon::Error);
            return;
        }
        // Unlike the strip, the code's file name is used as chosen, with no extension forced,
        // since the filter offers both .txt and .java.
        if (QString error = WriteFailure(save.FileName, QByteArray::fromStdString(encoded.bytes));
            !error.isEmpty())
            ShowMessage(&dialog, tr("代码未保存：%1").arg(error), MessageIcon::Error);
    });
    dialog.exec();
}

// A cancelled dialog or an empty folder exports nothing.
void TForm1::exportJarPicturesTriggered() {
    if (!FolderDialog.Execute(this) || FolderDialog.FileName.isEmpty())
        return;
    const QString folder = FolderDialog.FileName;
    // The 0..0 range shows a busy bar until the first progress report sets the maximum; the dialog
    // appears only if the work lasts past 500 ms.
    QProgressDialog progress(tr("正在优化图片…"), tr("取消"), 0, 0, this);
    progress.setWindowTitle(QString());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    std::vector<JarPictureRow> rows;
    {
        // The worker reads the layout: nothing may change it until the worker is done. The
        // hold ends with the worker, so that the report after it takes the user's keys.
        InputHold hold;
        // While the hold lasts, only the progress dialog, with its 取消 button, takes input.
        hold.allow(&progress);
        std::atomic<bool> cancel{false};
        // Zopfli takes its time; the window goes on painting meanwhile.
        QThread* worker = QThread::create([&] {
            // Runs on the worker thread, where the progress callback is also called; it therefore
            // posts each update to the dialog's thread through invokeMethod instead of touching
            // the dialog directly.
            rows = ExportJarPictures(
                document_->layout(), folder,
                [&progress](int done, int count) {
                    QMetaObject::invokeMethod(&progress, [&progress, done, count] {
                        progress.setMaximum(count);
                        progress.setValue(done);
                    });
                },
                &cancel);
        });
        QEventLoop loop;
        connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
        // Cancelling only sets the flag that ExportJarPictures reads; the loop still waits for the
        // worker to finish, and rows then holds whatever it returned.
        connect(&progress, &QProgressDialog::canceled, &loop, [&cancel] { cancel = true; });
        worker->start();
        loop.exec();
        // wait() makes sure the thread has fully stopped before it is deleted.
        worker->wait();
        delete worker;
        progress.reset();
    }

    QDialog report(this);
    report.setWindowTitle(tr("导出优化图片"));
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 5, &report);
    table->setObjectName(QStringLiteral("jarPictures"));
    table->setHorizontalHeaderLabels(
        {tr("图片"), tr("文件"), tr("原字节"), tr("优化后"), tr("结果")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The totals count only rows without an error, so a failed file adds neither its sizes nor any
    // saving.
    qint64 before = 0;
    qint64 after = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JarPictureRow& row = rows[i];
        if (row.error.isEmpty()) {
            before += row.before;
            after += row.after;
        }
        // The result column shows the error if there is one; otherwise it says whether the file
        // was copied as it was or optimised.
        const QStringList cells{row.picture, row.fileName, QString::number(row.before),
                                QString::number(row.after),
                                !row.error.isEmpty() ? row.error
                                : row.copied         ? tr("原文件已最小，照原样复制")
                                                     : tr("已优化")};
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(static_cast<int>(i), c, new QTableWidgetItem(cells.at(c)));
    }
    table->resizeColumnsToContents();
    auto* total = new QLabel(
        tr("共节省 %1 字节（%2 → %3）")
            .arg(QString::number(before - after), QString::number(before), QString::number(after)),
        &report);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &report);
    connect(buttons, &QDialogButtonBox::accepted, &report, &QDialog::accept);
    auto* column = new QVBoxLayout(&report);
    column->addWidget(table);
    column->addWidget(total);
    column->addWidget(buttons);
    report.resize(560, 320);
    // When jarReportShown is set, it receives the report in place of exec(), so the dialog is not
    // run modally here.
    if (jarReportShown)
        jarReportShown(report);
    else
        report.exec();
}
