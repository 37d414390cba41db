#include "interface_language.h"

#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <atomic>
#include <memory>

namespace {

// Each translator is loaded at its first use and kept for the program's life: a thread of the
// core may still be asking one while the language changes.
struct Translators {
    InterfaceLanguage language = InterfaceLanguage::Chinese;
    bool applied = false;
    std::unique_ptr<QTranslator> ours;      // English
    std::unique_ptr<QTranslator> qtChinese; // Qt's own texts, when Qt's file is there
    std::unique_ptr<QTranslator> qtEnglish;
    bool loaded[2] = {false, false};
    // The application they are installed on; a later one gets them again.
    QCoreApplication* installedOn = nullptr;
};

Translators& Current() {
    static Translators translators;
    return translators;
}

std::atomic<const QTranslator*> coreTranslator{nullptr};

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder = QString()) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator;
}

void Load(Translators& t, InterfaceLanguage language) {
    const int index = language == InterfaceLanguage::English ? 1 : 0;
    if (t.loaded[index])
        return;
    t.loaded[index] = true;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The window is in Chinese whatever the user's locale, so the files are named, not looked up.
    if (language == InterfaceLanguage::Chinese) {
        t.qtChinese = Loaded(QStringLiteral("qtbase_zh_CN"), qtFolder);
        return;
    }
    // Qt links the resource's object library into every program that links ours, so the
    // resource registers itself.
    t.ours = Loaded(QStringLiteral(":/translations/midp-designer_en.qm"));
    t.qtEnglish = Loaded(QStringLiteral("qtbase_en"), qtFolder);
}

// The translators of a language, Qt's before ours: Qt asks the last installed first.
std::array<QTranslator*, 2> Set(const Translators& t, InterfaceLanguage language) {
    if (language == InterfaceLanguage::English)
        return {t.qtEnglish.get(), t.ours.get()};
    return {t.qtChinese.get(), nullptr};
}

// The core's texts. Asked of our translator itself, so that the command line's texts are
// translated before its application is made.
std::string TranslateForCore(const char* context, const char* source) {
    const QTranslator* ours = coreTranslator.load(std::memory_order_acquire);
    const QString text = ours ? ours->translate(context, source) : QString();
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

} // namespace

std::optional<InterfaceLanguage> InterfaceLanguageOfWord(std::string_view word) {
    if (word == "zh")
        return InterfaceLanguage::Chinese;
    if (word == "en")
        return InterfaceLanguage::English;
    return std::nullopt;
}

const char* WordOfInterfaceLanguage(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? "en" : "zh";
}

void ApplyInterfaceLanguage(InterfaceLanguage language) {
    Translators& t = Current();
    QCoreApplication* app = QCoreApplication::instance();
    if (t.applied && language == t.language && t.installedOn == app)
        return;
    if (t.installedOn && t.installedOn == app)
        for (QTranslator* translator : Set(t, t.language))
            if (translator)
                QCoreApplication::removeTranslator(translator);
    t.installedOn = nullptr;
    Load(t, language);
    t.language = language;
    t.applied = true;
    if (app) {
        for (QTranslator* translator : Set(t, language))
            if (translator)
                QCoreApplication::installTranslator(translator);
        t.installedOn = app;
    }
    coreTranslator.store(t.ours.get(), std::memory_order_release);
    SetTextTranslator(language == InterfaceLanguage::English ? &TranslateForCore : nullptr);
}

InterfaceLanguage CurrentInterfaceLanguage() {
    return Current().language;
}
