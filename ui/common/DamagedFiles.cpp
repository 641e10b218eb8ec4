#include "ui/common/DamagedFiles.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace DamagedFiles {

namespace {
QMutex g_lock;
QStringList g_notes;
} // namespace

QString KeepAside(const QString& path)
{
    for (int n = 1; n < 1000; ++n) {
        const QString kept = path + QStringLiteral(".bad") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (QFile::exists(kept))
            continue;
        // rename never replaces an existing file.
        return QFile::rename(path, kept) ? kept : QString();
    }
    return QString();
}

void Note(const QString& text)
{
    QMutexLocker lock(&g_lock);
    g_notes << text;
}

QStringList TakeNotes()
{
    QMutexLocker lock(&g_lock);
    QStringList out;
    out.swap(g_notes);
    return out;
}

} // namespace DamagedFiles
