// The handsets the window offers beyond its own list: a device database folder (工具 → 导入机型库…)
// and the user's own phones.
#include "Main.h"

#include "database_cache.h"
#include "database_progress.h"
#include "designer_settings.h"
#include "device_database.h"
#include "message_box.h"
#include "own_handset_dialog.h"
#include "own_handsets.h"
#include "qt_text.h"

#include <QCoreApplication>

namespace {

const QString kDatabaseKey = QStringLiteral("deviceDatabase");
const QString kOwnHandsetsKey = QStringLiteral("ownHandsets");
// A database of thousands of devices may warn about many; the box's text shows this many and
// counts the rest, and its details hold them all.
constexpr int kWarningsShown = 20;
// A line of the box's text is cut here: a hostile database may name a device at any length.
constexpr int kLineShown = 300;

QString Shown(const QString& line) {
    return line.size() > kLineShown ? line.left(kLineShown) + QChar(0x2026) : line;
}

QString ImportReport(const DeviceDatabase& database) {
    const int count = static_cast<int>(database.handsets.size());
    const int warnings = static_cast<int>(database.warnings.size());
    if (warnings == 0)
        return QCoreApplication::translate("TForm1", "已导入 %1 个机型。").arg(count);
    QString text = QCoreApplication::translate("TForm1", "已导入 %1 个机型，有 %2 条提示：")
                       .arg(count)
                       .arg(warnings);
    for (int i = 0; i < warnings && i < kWarningsShown; ++i)
        text +=
            QLatin1Char('\n') + Shown(WarningText(database.warnings[static_cast<std::size_t>(i)]));
    if (warnings > kWarningsShown)
        text +=
            QCoreApplication::translate("TForm1", "\n…还有 %1 条").arg(warnings - kWarningsShown);
    return text;
}

// Every warning, a line each, when the text cannot show them all.
QString ImportDetails(const DeviceDatabase& database) {
    bool cut = database.warnings.size() > static_cast<std::size_t>(kWarningsShown);
    QStringList lines;
    for (const DeviceWarning& warning : database.warnings) {
        lines << WarningText(warning);
        cut = cut || lines.back().size() > kLineShown;
    }
    return cut ? lines.join(QLatin1Char('\n')) : QString();
}

} // namespace

void TForm1::importDeviceDatabaseTriggered() {
    if (!FolderDialog.Execute(this) || FolderDialog.FileName.isEmpty())
        return;
    const QString folder = FolderDialog.FileName;
    std::optional<DeviceDatabase> read = ReadDeviceDatabaseWithProgress(this, folder);
    if (!read)
        return; // given up by the user: nothing changes
    DeviceDatabase& database = *read;
    if (!database.error.isEmpty()) {
        ShowMessage(this, tr("机型库未导入：%1").arg(database.error), MessageIcon::Error);
        return;
    }
    DesignerSettings().setValue(kDatabaseKey, folder);
    readingFolder_.clear(); // a read of the folder kept before is stale now
    const QString report = ImportReport(database);
    const QString details = ImportDetails(database);
    // What was just read is what the folder holds now, also when it was read before.
    importedFolder_ = folder;
    importedHandsets_ = std::move(database.handsets);
    refreshHandsetCatalog();
    ShowMessageWithDetails(this, report, details);
}

std::vector<Handset> TForm1::importedHandsets() {
    const QString folder = DesignerSettings().value(kDatabaseKey).toString();
    if (folder.isEmpty())
        return {};
    if (folder != importedFolder_) {
        importedFolder_ = folder;
        DeviceDatabase database = ImportDeviceDatabaseCached(folder, HandsetCacheFolder());
        importedHandsets_ =
            database.error.isEmpty() ? std::move(database.handsets) : std::vector<Handset>();
    }
    return importedHandsets_;
}

std::vector<Handset> TForm1::importedHandsetsRead() {
    const QString folder = DesignerSettings().value(kDatabaseKey).toString();
    if (folder.isEmpty())
        return {};
    if (folder == importedFolder_)
        return importedHandsets_;
    if (folder != readingFolder_) {
        readingFolder_ = folder;
        ReadDeviceDatabaseLater(this, folder, [this, folder](DeviceDatabase database) {
            if (readingFolder_ != folder)
                return; // an import took its place
            readingFolder_.clear();
            importedFolder_ = folder;
            importedHandsets_ =
                database.error.isEmpty() ? std::move(database.handsets) : std::vector<Handset>();
            refreshHandsetCatalog();
        });
    }
    return {};
}

std::vector<Handset> TForm1::ownHandsets() const {
    std::vector<std::string> lines;
    for (const QString& line : DesignerSettings().value(kOwnHandsetsKey).toStringList())
        lines.push_back(ToUtf8(line));
    return OwnHandsetsOfLines(lines);
}

void TForm1::addOwnHandset(const Handset& handset) {
    std::vector<Handset> own = ownHandsets();
    std::erase_if(own, [&handset](const Handset& kept) { return kept.id == handset.id; });
    own.push_back(handset);
    QStringList lines;
    for (const std::string& line : OwnHandsetLines(own))
        lines << ToQString(line);
    DesignerSettings().setValue(kOwnHandsetsKey, lines);
    refreshHandsetCatalog();
}

void TForm1::addOwnHandsetTriggered() {
    std::optional<Handset> handset;
    if (ownHandsetAsked) {
        handset = ownHandsetAsked();
    } else {
        OwnHandsetDialog dialog(this);
        if (dialog.exec() == QDialog::Accepted)
            handset = dialog.handset();
    }
    if (handset)
        addOwnHandset(*handset);
}
