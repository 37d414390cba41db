#pragma once

#include "handset.h"
#include "own_handsets.h"

#include <QDialog>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// 添加我的机型: a phone the user describes, its name, sizes and limits as a device database
// writes them. It closes only on a phone that reads, or when cancelled.
class OwnHandsetDialog : public QDialog {
    Q_OBJECT

public:
    explicit OwnHandsetDialog(QWidget* parent = nullptr);

    // The phone once accepted.
    const std::optional<Handset>& handset() const { return handset_; }
    void accept() override;

    QLineEdit* idEdit;
    QLineEdit* screenEdit;
    QLineEdit* canvasEdit;
    QLineEdit* fullCanvasEdit;
    QLineEdit* jarEdit;
    QLineEdit* heapEdit;
    QLabel* message;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QFormLayout* form_;
    QPushButton* addButton_;
    QPushButton* cancelButton_;
    std::optional<Handset> handset_;
    // The fields as they were when a phone was last refused, for its problem in another language.
    std::optional<OwnHandsetText> refused_;
};
