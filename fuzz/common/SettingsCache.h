#pragma once
// QSettings keeps what it read of the files no longer open (a cache of ten or
// so), and a target that writes through new names (temporary files) adds one
// each input and drops an older one: the input ends with more or fewer blocks
// than it began with, and libFuzzer runs it again to look for a leak. Opening
// a set of small files of our own at the end of each input fills that cache
// with them alone: what the input added goes within the input, and each of
// ours takes its own place again.
#include <QFile>
#include <QSettings>
#include <QString>

namespace fuzzkit {

// folder: the target's scratch folder.
inline void DropCachedSettings(const QString& folder)
{
    const int kFiles = 10; // what the cache holds: each file costs it a tenth
    // The cache drops its oldest first, so the files of ours the input left
    // there are the last opened: opened again first, newest first, they stay
    // without being read again, and only the dropped ones push the input's
    // out. Each pass thus runs the other way round from the one before.
    static bool backwards = false;
    for (int n = 0; n < kFiles; ++n) {
        const int i = backwards ? kFiles - 1 - n : n;
        const QString path = folder + QStringLiteral("/cache-%1.ini").arg(i);
        if (!QFile::exists(path)) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write("[cache]\nkey=1\n");
        }
        QSettings s(path, QSettings::IniFormat);
        (void)s.status();
    }
    backwards = !backwards;
}

} // namespace fuzzkit
