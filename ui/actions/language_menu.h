#pragma once

#include "interface_language.h"

#include <QMenu>
#include <optional>

class QAction;

// The language kept in the settings for the next start; nullopt when none was chosen or the
// kept word is not a language.
std::optional<InterfaceLanguage> KeptInterfaceLanguage();
void KeepInterfaceLanguage(InterfaceLanguage language);
// The window's language at start: the one given for this run (--lang), else the kept one, else
// Chinese.
InterfaceLanguage StartInterfaceLanguage(std::optional<InterfaceLanguage> given);

// 视图 → 语言: English and 中文, one of them checked. Choosing one switches every window at once
// and keeps the choice for the next start. Each language is named in its own words, so that its
// reader finds it whatever the window speaks.
class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget* parent);

    QAction* englishAction;
    QAction* chineseAction;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
