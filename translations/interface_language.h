#pragma once

#include <optional>
#include <string_view>

// The language the window and the command line speak. Chinese is the source language: with it no
// translator of ours is installed and every text is byte for byte its source.
enum class InterfaceLanguage { Chinese, English };

// "zh" and "en", as --lang and the settings spell them; nullopt for any other word.
std::optional<InterfaceLanguage> InterfaceLanguageOfWord(std::string_view word);
const char* WordOfInterfaceLanguage(InterfaceLanguage language);

// Puts every text into the language: our translation (:/translations/midp-designer_en.qm) for
// English, Qt's own (qtbase_zh_CN for Chinese, qtbase_en where present for English) and the
// core's translator (SetTextTranslator). Installed on the running QCoreApplication, which then
// sends LanguageChange to every widget; called again once an application is made, it installs
// them there. Call from the main thread while no other thread translates.
void ApplyInterfaceLanguage(InterfaceLanguage language);
InterfaceLanguage CurrentInterfaceLanguage();
