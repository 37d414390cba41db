#pragma once

#include <QIcon>
#include <functional>

// An icon that is made when it is first drawn or measured, not when it is given: the icon of a
// button that never shows costs nothing. Once made it draws and measures as the made icon does.
QIcon DeferredIcon(std::function<QIcon()> make);
