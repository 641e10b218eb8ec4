#pragma once
// Application, working folder and helpers of the live-view tests.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace rmtest {

// The test's working folder (the current directory), with
// skin/theme1/IvsFace/InvalidFace.bmp in InvalidFaceColour().
QString WorkDir();
QColor InvalidFaceColour();
// build/tests/ui_realmonitor/screens/<name>, the folder made.
QString ScreenshotPath(const QString& name);

// A solid-colour JPEG picture.
QByteArray SolidJpeg(const QColor& colour, int width = 40, int height = 48);
// Colours within a small tolerance (JPEG).
bool Near(const QColor& a, const QColor& b, int tolerance = 12);

} // namespace rmtest
