#pragma once
// The user's registration file of the object server. QSettings writes a
// file whole and renames on the way the keys of sections it cannot keep as
// they stand (an empty section name, "[]"), so a change is made on a copy
// and kept only when every other key reads back as it was.
#include <functional>

#include <QSettings>
#include <QString>
#include <QStringList>

namespace QAxRegistryFile {

// Applies change to the file at path (created when missing). The keys under
// the groups named in ours are the change's own; every other key must read
// back with its value, else the file is left as it was; so is a file holding
// serialised values ("@Variant(...)"). Whether the change was kept.
bool Change(const QString& path, const QStringList& ours, const std::function<void(QSettings&)>& change);

} // namespace QAxRegistryFile
