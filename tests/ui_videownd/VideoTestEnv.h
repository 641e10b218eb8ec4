#pragma once
// Test environment of the video windows: one QApplication, a scratch
// current directory and the text of the log written so far.
#include <QByteArray>
#include <QString>

namespace vwtest {

QString WorkDir();
void WriteFile(const QString& name, const QByteArray& bytes);
QByteArray ReadFile(const QString& name);
// Log text written since the last call.
QString NewLogText();

} // namespace vwtest
