#pragma once
// Whether a device-tree item may be bound to the selected window of the
// layout: its device is found and the layout's bind check passes.
namespace Wyn {

class IDeviceInfoComponent;
class QGraphicConfigWnd;
class TreeItem;

class TVWallTreeBinding {
public:
    // 0 when the item may be bound; -1 otherwise, with *refusal the operator's
    // text (to translate in the editor's context) or null when nothing is said.
    // showNoWnd: a screen without open window is told too (a double click).
    static int Check(TreeItem* item, bool showNoWnd, IDeviceInfoComponent* deviceInfo, QGraphicConfigWnd* canvas,
                     const char** refusal);
};

} // namespace Wyn
