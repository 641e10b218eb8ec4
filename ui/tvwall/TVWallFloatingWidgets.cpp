#include "ui/tvwall/TVWallFloatingWidgets.h"

#include <QRect>
#include <QWidget>

#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/TVWallEyeView.h"
#include "ui/tvwall/TVWallPopupPlace.h"

namespace Wyn {

void TVWallFloatingWidgets::SetBatchPopups(QWidget* stayTime, QWidget* streamType, QWidget* osd, QWidget* deleteAll)
{
    m_stayTime = stayTime;
    m_streamType = streamType;
    m_osd = osd;
    m_deleteAll = deleteAll;
}

QWidget* TVWallFloatingWidgets::ColumnPopup(int column) const
{
    switch (column) {
    case kStayColumn: return m_stayTime;
    case kStreamColumn: return m_streamType;
    case kOsdColumn: return m_osd;
    case kDeleteColumn: return m_deleteAll;
    default: return nullptr;
    }
}

void TVWallFloatingWidgets::Place(const std::function<void(int column)>& placeColumn) const
{
    const Parts& p = m_parts;
    if (!p.drawingArea || !p.listArea || !p.eyeButton || !p.eye)
        return;
    const QRect bk = p.drawingArea->geometry();
    p.listArea->setGeometry(bk.left() + 16, bk.top() + 9, bk.right() - bk.left() + 1, 140);
    if (p.oneKeyPopup)
        PlaceOneKeyPopup(p.editor, p.drawingArea, p.oneKeyPopup);
    p.eyeButton->setGeometry(
        QRect(QPoint(bk.right() - 7, bk.bottom() - 13), QPoint(bk.right() + 16, bk.bottom() + 10)));
    p.eye->move(bk.right() + 16 - p.eye->width() + 1, bk.bottom() + 10 - p.eye->height() + 1);
    if (p.eye->isVisible() && p.drawing)
        TVWallEyeView::ShowView(p.eye, p.drawing->geometry(), p.drawingArea->rect());
    if (!placeColumn)
        return;
    for (int column : {kStayColumn, kStreamColumn, kDeleteColumn, kOsdColumn})
        if (QWidget* popup = ColumnPopup(column); popup && popup->isVisible())
            placeColumn(column);
}

} // namespace Wyn
