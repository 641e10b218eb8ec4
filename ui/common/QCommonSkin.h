#pragma once
// Style sheets and other small files of the skin.
#include <QString>

class QWidget;

namespace Wyn {

namespace QCommon {

// Style sheets and other small files: false (out unchanged) when unreadable. A missing
// file, and each picture a read ".qss" names that is not on disk, is logged once.
bool ReadFileToString(const QString& path, QString& out);
// Reads "skin/theme/<folder>/<object name>.qss" and applies it when readable.
bool LoadSkin(QWidget* widget, const QString& folder);

} // namespace QCommon

} // namespace Wyn
