#include "interface_language.h"

#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

struct Translators {
    InterfaceLanguage language = InterfaceLanguage::Chinese;
    std::unique_ptr<QTranslator> ours; // English only
    std::unique_ptr<QTranslator> qt;   // Qt's own texts, when its file is there
    // The application they are installed on; a later one gets them again.
    QCoreApplication* installedOn = nullptr;
};

Translators& Current() {
    static Translators translators;
    return translators;
}

// The window is in Chinese whatever the user's locale, so the file is named, not looked up.
std::unique_ptr<QTranslator> QtTranslator(InterfaceLanguage language) {
    auto translator = std::make_unique<QTranslator>();
    const QString name = language == InterfaceLanguage::Chinese ? QStringLiteral("qtbase_zh_CN")
                                                                : QStringLiteral("qtbase_en");
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> OurTranslator() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/translations/midp-designer_en.qm")))
        return nullptr;
    return translator;
}

// The core's texts. Asked of the translator itself, so that the command line's texts are
// translated before its application is made.
std::string TranslateForCore(const char* context, const char* source) {
    const QTranslator* ours = Current().ours.get();
    const QString text = ours ? ours->translate(context, source) : QString();
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

void Uninstall(Translators& t) {
    if (t.installedOn && t.installedOn == QCoreApplication::instance()) {
        for (QTranslator* translator : {t.ours.get(), t.qt.get()})
            if (translator)
                QCoreApplication::removeTranslator(translator);
    }
    t.installedOn = nullptr;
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
    // The resource of a static library is registered by hand.
    static const bool registered = [] {
        Q_INIT_RESOURCE(midp_translations);
        return true;
    }();
    (void)registered;
    Translators& t = Current();
    QCoreApplication* app = QCoreApplication::instance();
    static bool loaded = false;
    const bool changed = !loaded || language != t.language;
    if (!changed && t.installedOn == app)
        return;
    Uninstall(t);
    if (changed) {
        SetTextTranslator(nullptr);
        t.ours = language == InterfaceLanguage::English ? OurTranslator() : nullptr;
        t.qt = QtTranslator(language);
        t.language = language;
        loaded = true;
    }
    if (app) {
        // Qt asks the last installed first: ours before Qt's.
        for (QTranslator* translator : {t.qt.get(), t.ours.get()})
            if (translator)
                QCoreApplication::installTranslator(translator);
        t.installedOn = app;
    }
    SetTextTranslator(language == InterfaceLanguage::English ? &TranslateForCore : nullptr);
}

InterfaceLanguage CurrentInterfaceLanguage() {
    return Current().language;
}
