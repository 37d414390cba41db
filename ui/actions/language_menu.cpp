/*
 * Stores the chosen interface language under one settings key and builds a two-item exclusive
 * menu. Each item both stores its language and applies it. The checkmarks are set from the
 * language currently in use, at construction and after each language change, and not from the
 * click itself.
 */
#include "language_menu.h"

#include "designer_settings.h"

#include <QActionGroup>
#include <QEvent>

namespace {
const QString kLanguageKey = QStringLiteral("interfaceLanguage");
} // namespace

std::optional<InterfaceLanguage> KeptInterfaceLanguage() {
    // A missing or unrecognised stored word gives whatever InterfaceLanguageOfWord returns for it,
    // which the header documents as nullopt.
    return InterfaceLanguageOfWord(DesignerSettings().value(kLanguageKey).toString().toStdString());
}

void KeepInterfaceLanguage(InterfaceLanguage language) {
    DesignerSettings().setValue(kLanguageKey,
                                QString::fromLatin1(WordOfInterfaceLanguage(language)));
}

InterfaceLanguage StartInterfaceLanguage(std::optional<InterfaceLanguage> given) {
    // Precedence is given, then stored, then Chinese: given nullopt with English stored gives
    // English, and given Chinese with English stored gives Chinese.
    return given.value_or(KeptInterfaceLanguage().value_or(InterfaceLanguage::Chinese));
}

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent) {
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    englishAction = addAction(QStringLiteral("English"));
    chineseAction = addAction(QStringLiteral("中文")); // untranslated: the language's own name
    for (const auto& [action, language] : {std::pair{englishAction, InterfaceLanguage::English},
                                           std::pair{chineseAction, InterfaceLanguage::Chinese}}) {
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [language = language] {
            KeepInterfaceLanguage(language);
            ApplyInterfaceLanguage(language);
        });
    }
    // Sets the title and the first checkmark before any LanguageChange event arrives.
    retranslate();
}

void LanguageMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void LanguageMenu::retranslate() {
    setTitle(tr("语言"));
    // Any language other than English checks 中文.
    const bool english = CurrentInterfaceLanguage() == InterfaceLanguage::English;
    englishAction->setChecked(english);
    chineseAction->setChecked(!english);
}
