#include "ui/tvwall/TVWallThumbs.h"

#include "ui/common/QThumbWidget.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"

namespace Wyn {

void TVWallThumbs::Attach(QListShowArea* area, QSetMatrixTaskDlg* editor)
{
    m_pArea = area;
    m_pEditor = editor;
}

QScreenThumbnail* TVWallThumbs::Make(int kind, int id, const QString& title) const
{
    if (!m_pArea)
        return nullptr;
    auto* t = new QScreenThumbnail(m_pArea->GetThumbWidget(), kind, 120, 120);
    t->SetScreenInfo(id, title, QString());
    // A wall's name is not edited here: its tile is made wide enough for it.
    if (kind == kWallThumb)
        t->WidenToText();
    t->RefreshScreenButton();
    t->hide();
    if (m_pEditor)
        QObject::connect(t, &QScreenThumbnail::sgnThumbnailOperator, m_pEditor,
                         &QSetMatrixTaskDlg::OnThumbnailOperator);
    return t;
}

void TVWallThumbs::Remove(QMap<int, QScreenThumbnail*>& map, int id, bool shownKind) const
{
    QScreenThumbnail* t = map.take(id);
    if (!t)
        return;
    if (shownKind && m_pArea)
        m_pArea->RemoveThumb(t);
    else
        delete t;
}

void TVWallThumbs::Clear(QMap<int, QScreenThumbnail*>& map, bool shownKind) const
{
    for (int id : map.keys())
        Remove(map, id, shownKind);
}

} // namespace Wyn
