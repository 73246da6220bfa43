// The system's side of opening documents: the desktop's viewer for a file and the question
// for the distribution disc's folder.
#pragma once

#include <filesystem>
#include <optional>

#include "app/core/course_form.h"

class QWidget;

namespace cenoskop {

// Opens the file with the application the desktop associates with its type.
bool openWithSystem(const std::filesystem::path& path);

// Asks the user to insert the distribution disc and to choose the folder it is mounted at
// (its drive where there are drive letters); nothing when cancelled.
std::optional<std::filesystem::path> chooseDiscFolder(QWidget* parent);

// ShowDocument's operations for windows owned by `parent`, under the program folder.
DocumentPlatform systemDocumentPlatform(QWidget* parent,
                                        const std::filesystem::path& programFolder);

// Opens the norm-hour viewer owned by `parent`, with the messages and the fallback to the
// document opener of `platform` when the viewer cannot show the document.
void openNormHourViewerFrom(QWidget* parent, const DocumentPlatform& platform);

}  // namespace cenoskop
