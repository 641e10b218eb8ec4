#pragma once
// Places the one-key stream and stay-time popup over the editor's drawing area.
class QWidget;

namespace Wyn {

// x = the tool bar's right group ("wgtOperator") + 30, y = the drawing area's
// bottom − 85; a popup that would pass the area's right edge ends 20 pixels
// right of it. Coordinates are the editor's, the popup's parent.
void PlaceOneKeyPopup(QWidget* editor, const QWidget* drawingArea, QWidget* popup);

} // namespace Wyn
