/*
 * Each call returns a new QSettings object for the same per-user INI settings.
 */
#include "designer_settings.h"

QSettings DesignerSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("midp-designer"),
                     QStringLiteral("midp-designer"));
}
