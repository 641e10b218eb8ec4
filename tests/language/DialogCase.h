#pragma once
// A dialog or pop-up of a module, made as the module makes it, for the walk of its texts.
#include <QSize>
#include <functional>
#include <ostream>
#include <vector>

class QWidget;

struct DialogCase {
    const char* name;
    std::function<QWidget*()> make;
    QSize size; // the size the module gives it; invalid: the size the dialog takes itself
};

inline void PrintTo(const DialogCase& dialog, std::ostream* out)
{
    *out << dialog.name;
}

// Dialogs of the alarm centre, alarm linkage, alarm schemes, tasks, TV wall and map.
std::vector<DialogCase> AlarmAndWallDialogs();
// Dialogs of playback, PTZ, live view, local resources, talk, plates, people count, settings and the shared controls.
std::vector<DialogCase> MediaDialogs();
