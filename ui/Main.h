#pragma once

#include "code_generator.h"
#include "file_dialog.h"
#include "layout_state.h"
#include "picture_control.h"
#include "picture_layer.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class ScreenImage;

// The designer's one window. Controls keep the names of the window's layout; each handler is
// named after its control and event.
class TForm1 : public QWidget, public PictureEvents {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The surface in whose unscrolled coordinates every control and picture stands.
    QWidget* content() const { return content_; }
    const LayoutState& layout() const { return layout_; }
    PictureControl* controlOf(const PlacedImage* image) const;
    bool dragging() const { return dragging_; }

    // Controls, in creation order.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label5;
    ScreenImage* screenImg;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QPushButton* Button1;
    QScrollBar* ScrollBar1;
    QScrollBar* ScrollBar2;
    QPushButton* Button2;
    QPlainTextEdit* Memo1;
    QPushButton* Button3;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QScrollBar* ScrollBar3;
    QLabel* Label4;
    QScrollBar* ScrollBar4;
    QPushButton* Button4;
    QPushButton* Button7;
    QPushButton* Button5;
    QLineEdit* Edit1;
    QPushButton* Button6;
    QPushButton* Button8;
    QPushButton* Button9;
    QPlainTextEdit* txt_GameCanvasCode;
    QPushButton* btn_removeImg;
    QPushButton* btn_SaveCode;
    QPushButton* Button10;

    FileDialog OpenDialog1{FileDialog::Mode::Open};
    FileDialog SaveDialog1{FileDialog::Mode::Save};
    QTimer* Timer1;

    // Start-up and shared steps.
    void FormCreate();
    void FormShow();
    void ShowPositionLabels();
    void RefreshSelectionInfo();
    void SyncPositionSliders();
    void DrawScreenFrame();
    void DrawScreenTexts();

    // Phone screen area.
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Button1Click();

    // Import, selection and the position panel.
    void Button5Click();
    void imgMouseDown(PlacedImage& image) override;
    void imgMouseMove(PlacedImage& image, int x, int y) override;
    void ImgMouseUp(PlacedImage& image) override;
    void ScrollBar3Change();
    void ScrollBar4Change();
    void Button4Click();
    void Button7Click();
    void Button6Click();
    void btn_removeImgClick();

    // Outputs.
    void Button2Click();
    void Button9Click();
    void Button3Click();
    void btn_SaveCodeClick();
    void Button8Click();
    void SaveScreenPicture(int left, int top, int right, int bottom);

    // Status line, links and notes.
    void Timer1Timer();
    void Label9MouseEnter();
    void Label9MouseLeave();
    void Label10MouseEnter();
    void Label10MouseLeave();
    void Label9Click();
    void Button10Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void positionSliderChanged(QScrollBar* changed);
    void showNoSelection(QScrollBar* pressed = nullptr);
    void saveTextBox(QPlainTextEdit* box, const QString& filter, const char* extension);

    QScrollArea* scrollArea_;
    QWidget* content_;
    LayoutState layout_;
    GameCanvasGenerator generator_;
    std::unique_ptr<PictureLayer> pictures_;
    bool dragging_ = false;
    bool shown_ = false;
    bool linkDoubleClicked_ = false;
    int pointerX_ = 0;
    int pointerY_ = 0;
};
