#pragma once
// Local settings files found damaged: each is kept aside under a name of its
// own, and what the operator is to be told waits here until it is shown.
#include <QString>
#include <QStringList>

namespace DamagedFiles {

// Moves path to a free name beside it ("X.bad", then "X.bad.2", ...), never
// over a copy kept before; the kept path, empty when it could not be moved.
QString KeepAside(const QString& path);
// Adds a notice for the operator (any thread).
void Note(const QString& text);
// The notices since the last call, oldest first.
QStringList TakeNotes();

} // namespace DamagedFiles
