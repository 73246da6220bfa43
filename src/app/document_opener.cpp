/*
 * Binds the document logic to the desktop: systemDocumentPlatform fills a DocumentPlatform with
 * the program folder, dialogs and callbacks that open files with the desktop's handler, choose a
 * disc folder, or show a file in the program's own viewer. openNormHourViewerFrom turns such a
 * platform into a NormHourHost and hands control to OpenNormHourViewer.
 */
#include "document_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

#include "app/core/norm_hour.h"
#include "document_window.h"
#include "message_boxes.h"
#include "norm_hour_window.h"
#include "qt/qt_text.h"

namespace cenoskop {

// Returns whether the desktop accepted the file URL.
bool openWithSystem(const std::filesystem::path& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qsPath(path)));
}

// Starts at /media when it exists, otherwise at the filesystem root. Cancelling gives nullopt, and
// the chosen folder is returned with native separators.
std::optional<std::filesystem::path> chooseDiscFolder(QWidget* parent) {
    QString start = QStringLiteral("/media");
    if (!QDir(start).exists()) start = QDir::rootPath();
    const QString folder = QFileDialog::getExistingDirectory(parent, qs(DiscChooserTitle()), start,
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return std::nullopt;
    return pathFromQs(QDir::toNativeSeparators(folder));
}

DocumentPlatform systemDocumentPlatform(QWidget* parent,
                                        const std::filesystem::path& programFolder) {
    // QPointer turns null once the parent is destroyed, so the stored callbacks then pass null
    // instead of a dangling pointer.
    QPointer<QWidget> owner(parent);
    DocumentPlatform p;
    p.programFolder = programFolder;
    p.openWithSystem = openWithSystem;
    p.chooseDisc = [owner] { return chooseDiscFolder(owner.data()); };
    p.openInOwnViewer = [owner](const std::filesystem::path& path) {
        return showInOwnViewer(owner.data(), path);
    };
    p.dialogs = windowDialogs(parent);
    return p;
}

void openNormHourViewerFrom(QWidget* parent, const DocumentPlatform& platform) {
    NormHourHost host;
    host.programFolder = platform.programFolder;
    host.dialogs = platform.dialogs;
    // Captures a copy of the folder, so the host does not depend on platform's lifetime.
    host.runViewer = [parent, folder = platform.programFolder] {
        runNormHourViewer(parent, folder);
    };
    host.showDocument = [platform](const std::string& name) { ShowDocument(platform, name); };
    OpenNormHourViewer(host);
}

}  // namespace cenoskop
