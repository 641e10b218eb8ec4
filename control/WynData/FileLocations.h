#pragma once
// Where the control keeps its own files. Run from a program folder it may
// write (or a working folder given to the process), everything stays there;
// otherwise the user's own folders take what is written: the settings in
// $XDG_CONFIG_HOME/tolva, the catalogue and the history in
// $XDG_DATA_HOME/tolva, the log in $XDG_STATE_HOME/tolva (each with its XDG
// default under $HOME), and the program folder's own settings are read first.
#include <QString>

namespace Wyn {

struct FileLocations {
    QString program;   // the control's module folder: skins, sounds, translations
    QString settings;  // the current directory: settings and every relative path
    QString data;      // the catalogue's folder and the history files
    QString log;       // the log folder
    bool user = false; // the user's own folders, since the program folder cannot be written
};

// The locations for the control in programFolder; workFolder, when not empty,
// holds everything (a test keeps each run apart).
FileLocations LocateFiles(const QString& programFolder, const QString& workFolder);

// Whether a file can be made in folder.
bool FolderWritable(const QString& folder);

// The user's folder of an XDG variable (its value when absolute, else
// $HOME/fallback) followed by "/tolva".
QString UserFolder(const char* variable, const char* fallback);

// Makes the user's folders and fills the settings folder from the program
// folder: its settings files are copied when the user has none of that name
// yet, everything else of it (skins, sounds, translations, programs) is
// linked, so that the relative paths of the console still find them. What is
// written (pictures, records, downloads, the catalogue, logs, damaged copies)
// is neither. Then hands the components their folders.
bool PrepareFileLocations(const FileLocations& where);

} // namespace Wyn
