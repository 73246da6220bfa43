#include "document_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

#include "message_boxes.h"
#include "qt/qt_text.h"

namespace cenoskop {

bool openWithSystem(const std::filesystem::path& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qsPath(path)));
}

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
    QPointer<QWidget> owner(parent);
    DocumentPlatform p;
    p.programFolder = programFolder;
    p.openWithSystem = openWithSystem;
    p.chooseDisc = [owner] { return chooseDiscFolder(owner.data()); };
    p.dialogs = windowDialogs(parent);
    return p;
}

}  // namespace cenoskop
