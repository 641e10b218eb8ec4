#pragma once
// The busy indicator shown while the content of a task is fetched.
class QWidget;

namespace Wyn {

class WaitingWidget;

class TVWallBusyIndicator {
public:
    // Centred on the desktop part of the editor's screen, started and shown.
    static void Show(WaitingWidget* busy, const QWidget* editor);
    // Stopped and closed when it shows; nothing for a null one.
    static void Close(WaitingWidget* busy);
};

} // namespace Wyn
