#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The window is in Chinese whatever the user's locale, so the file is named, not looked up.
constexpr const char* kQtTranslation = "qtbase_zh_CN";
} // namespace

QString QtTranslationFile() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') +
           QLatin1String(kQtTranslation) + QStringLiteral(".qm");
}

QTranslator* InstallQtTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QtTranslationFile()) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
