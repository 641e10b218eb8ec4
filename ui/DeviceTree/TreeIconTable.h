#pragma once
// The process-wide icon table of the device trees: node kind and status key
// to an icon read from "skin/dev/" of the current directory. A picture that
// is not installed is drawn as a square in the colour of its state.
#include <QColor>
#include <QIcon>
#include <QString>

#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

class TreeIconTable {
public:
    // Builds the table once (user-interface thread), then loads the spelling table.
    static void LoadIconTable();
    static bool Loaded();
    // The file name of a kind (one-bit mask) and key; empty when the table has none.
    static QString FileName(const NodeTypeMask& kind, int key);
    // The icon of (kind, key), null when the table has no such entry.
    static const QIcon* Find(const NodeTypeMask& kind, int key);
    // Colour of the drawn picture for an icon file name.
    static QColor StateColour(const QString& fileName);
};

// Icon of an item of that mask and status; iconFlags selects which status pictures apply.
// Never null once the table is loaded.
const QIcon* GetTreeIcon(const NodeTypeMask& mask, int status, int iconFlags);
// The status key GetTreeIcon uses, and the key mask.
int TreeIconKey(const NodeTypeMask& mask, int status, int iconFlags, NodeTypeMask* keyMask);

} // namespace Wyn
