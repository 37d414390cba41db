#pragma once

#include "handset.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;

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

private:
    std::optional<Handset> handset_;
};
