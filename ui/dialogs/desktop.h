#pragma once

#include <QString>
#include <functional>

// Asks the desktop to open an address with its default handler; the result is not examined.
void OpenWithDesktop(const QString& address);

// Test seam: while set, the opener receives the address instead of the desktop.
void SetDesktopOpenerForTesting(std::function<void(const QString&)> opener);
