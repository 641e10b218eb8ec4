#pragma once
// Areas of late trees: hidden tree controls under a marked widget read their trees when first shown.
class QWidget;

namespace Wyn {

struct TreeLateAreas {
    // Marks the area late (true) or at once (false).
    static void Mark(QWidget* area, bool late);
    // Whether the nearest marked widget above (the widget itself first, up to
    // its window) marks its trees late; false under no mark.
    static bool IsLate(const QWidget* from);
};

} // namespace Wyn
