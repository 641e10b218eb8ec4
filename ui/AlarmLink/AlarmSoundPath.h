#pragma once
// Where the alarm sound file a scheme names lies: only a relative path under
// the control's folder (".\", "./" or bare, "\" read as "/"), the file itself
// or else the one of that name in the "sound_zh" subfolder, and only a .wav.
#include <QString>

namespace Wyn {

// The file to play, or empty (why says what was refused).
QString ResolveAlarmSoundPath(const QString& path, const QString& folder, QString* why = nullptr);

} // namespace Wyn
