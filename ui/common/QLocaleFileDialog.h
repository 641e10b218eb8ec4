#pragma once
// Save dialogs in the console's language. Qt's file model writes the modified
// dates in the system's locale; these dialogs write them in the locale the
// console's translation names.
#include <QFileDialog>
#include <QLocale>
#include <QString>

class QWidget;

namespace Wyn {

// The locale the loaded translation names ("zh-CN"), or the system's when it names none.
QLocale ConsoleLocale();

// As QFileDialog::getSaveFileName, with `proposed` as the file first offered and the
// dates of the files listed in ConsoleLocale().
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter,
                        QFileDialog::Options options = QFileDialog::Options());

} // namespace Wyn
