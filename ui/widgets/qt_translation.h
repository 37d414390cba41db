#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

// Where Qt's own texts in Chinese are read from: qtbase_zh_CN.qm in Qt's translations folder,
// which Debian's qt6-translations-l10n fills.
QString QtTranslationFile();

// Puts Qt's own texts (file dialogs, the standard buttons such as OK and Cancel) into the window's
// language. The translator is installed on app and owned by it; nullptr when the file is missing
// or unreadable, and Qt then speaks English.
QTranslator* InstallQtTranslation(QCoreApplication& app);
