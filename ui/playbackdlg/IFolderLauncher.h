#pragma once
// Shows a file in the desktop's file manager.
#include <QString>

namespace Wyn {

class IFolderLauncher {
public:
    virtual ~IFolderLauncher() = default;
    // Asks the file manager to show the file; false when nothing could be started.
    virtual bool ShowFile(const QString& filePath) = 0;
};

// The freedesktop file manager's ShowItems, else xdg-open on the file's
// folder: a detached program with an argument list, never a shell.
class QDesktopFolderLauncher : public IFolderLauncher {
public:
    bool ShowFile(const QString& filePath) override;
};

} // namespace Wyn
