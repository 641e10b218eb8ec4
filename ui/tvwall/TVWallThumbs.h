#pragma once
// The task editor's wall and task thumbnails by id, made in and taken out of
// the floating list area, and the codes their operation signal carries.
#include <QMap>
#include <QString>

namespace Wyn {

class QListShowArea;
class QScreenThumbnail;
class QSetMatrixTaskDlg;

class TVWallThumbs {
public:
    // The kind a thumbnail is made with and reports.
    enum Kind { kWallThumb = 0, kTaskThumb = 1 };
    // The operation of sgnThumbnailOperator.
    enum Operation { kThumbClicked = 0, kThumbDeleted = 1, kThumbRenamed = 2 };
    // The key of the new-task thumbnail in the task map.
    static constexpr int kNewTaskId = -1;

    TVWallThumbs() = default;
    TVWallThumbs(const TVWallThumbs&) = delete;
    TVWallThumbs& operator=(const TVWallThumbs&) = delete;

    // The area the thumbnails live in and the editor their operations go to.
    void Attach(QListShowArea* area, QSetMatrixTaskDlg* editor);

    QMap<int, QScreenThumbnail*>& Walls() { return m_mapWallThumb; }
    QMap<int, QScreenThumbnail*>& Tasks() { return m_mapTaskThumb; }
    const QMap<int, QScreenThumbnail*>& Walls() const { return m_mapWallThumb; }
    const QMap<int, QScreenThumbnail*>& Tasks() const { return m_mapTaskThumb; }

    // A hidden 120 x 120 thumbnail of that kind in the area's strip, with (id,
    // title) and its operations connected to the editor; null before Attach.
    QScreenThumbnail* Make(int kind, int id, const QString& title) const;
    // Takes the thumbnail of id out of the map: the area removes it (which
    // deletes it) when it shows that kind, else it is deleted.
    void Remove(QMap<int, QScreenThumbnail*>& map, int id, bool shownKind) const;
    // Remove for every thumbnail of the map.
    void Clear(QMap<int, QScreenThumbnail*>& map, bool shownKind) const;

private:
    QListShowArea* m_pArea = nullptr;
    QSetMatrixTaskDlg* m_pEditor = nullptr;
    QMap<int, QScreenThumbnail*> m_mapWallThumb;
    QMap<int, QScreenThumbnail*> m_mapTaskThumb;
};

} // namespace Wyn
