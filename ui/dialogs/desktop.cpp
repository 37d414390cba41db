/*
 * Sends an address to the desktop's default handler, unless a test opener is set, in which case
 * the opener receives it instead.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)>& Opener() {
    static std::function<void(const QString&)> opener;
    return opener;
}
} // namespace

void SetDesktopOpenerForTesting(std::function<void(const QString&)> opener) {
    Opener() = std::move(opener);
}

void OpenWithDesktop(const QString& address) {
    if (Opener()) {
        Opener()(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}
