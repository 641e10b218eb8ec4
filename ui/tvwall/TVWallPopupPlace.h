#pragma once
// Places the editor's popups: the one-key stream and stay-time popup over the
// drawing area, a window of its own over the widget that owns it.
class QWidget;

namespace Wyn {

// x = the tool bar's right group ("wgtOperator") + 30, y = the drawing area's
// bottom − 85; a popup that would pass the area's right edge ends 20 pixels
// right of it. Coordinates are the editor's, the popup's parent.
void PlaceOneKeyPopup(QWidget* editor, const QWidget* drawingArea, QWidget* popup);

// window (a top-level one) centred over owner on the screen, kept inside the
// owner's screen.
void PlaceOverOwner(const QWidget* owner, QWidget* window);

} // namespace Wyn
