#pragma once
// The widgets that float over the task editor's drawing area and channel
// table, and where they go when the area changes: the list area, the one-key
// popup, the eye button and view, and the batch popups of the table's columns.
#include <functional>

class QWidget;

namespace Wyn {

class QEyeControlDlg;

class TVWallFloatingWidgets {
public:
    struct Parts {
        QWidget* editor = nullptr;
        QWidget* drawingArea = nullptr; // wgtWndBk
        QWidget* drawing = nullptr;     // the layout drawing, filling the area
        QWidget* listArea = nullptr;
        QWidget* oneKeyPopup = nullptr;
        QWidget* eyeButton = nullptr;
        QEyeControlDlg* eye = nullptr;
    };
    // Table columns with a batch popup.
    enum Column { kStayColumn = 3, kStreamColumn = 4, kOsdColumn = 5, kDeleteColumn = 8 };

    void SetParts(const Parts& parts) { m_parts = parts; }
    void SetBatchPopups(QWidget* stayTime, QWidget* streamType, QWidget* osd, QWidget* deleteAll);
    // The batch popup over a column; null for the other columns.
    QWidget* ColumnPopup(int column) const;

    // The list area along the top of the drawing area, the one-key popup over
    // its tool bar, the eye button at its lower right corner with the eye view
    // beside it (shown again when visible); then placeColumn for each visible
    // batch popup, in the order stay time, stream type, delete, OSD.
    void Place(const std::function<void(int column)>& placeColumn) const;

private:
    Parts m_parts;
    QWidget* m_stayTime = nullptr;
    QWidget* m_streamType = nullptr;
    QWidget* m_osd = nullptr;
    QWidget* m_deleteAll = nullptr;
};

} // namespace Wyn
