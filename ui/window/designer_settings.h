#pragma once

#include <QSettings>

// The settings every window shares: recent layouts, the docks, the user's handset sizes.
QSettings DesignerSettings();
