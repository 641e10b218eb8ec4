#pragma once
// The thumbnail grid of the local resources (and, as one row, the preview's
// strip): one item per resource, laid out in wrapping rows, pictures loaded
// one per timer tick, selection by click, Ctrl, Shift, right-click and Ctrl+A.
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QWidget>

#include "ui/localres/ResFileItem.h"

class QScrollArea;
class QTimer;

namespace Wyn {

class QResBaseViewWidget;

class QResViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit QResViewWidget(QWidget* parent = nullptr, bool = true);
    ~QResViewWidget() override;

    int SetScrollArea(QScrollArea* area);
    int SetItemSize(int width, int height);
    int SetItems(ResFile_List list, bool rowMode = true, bool = false);
    int StopLoadTimer();
    int ClearAll();
    const ResFileItem_Info_t* GetItemInfo(int index) const;
    int NextSelected(int after) const;
    int NextItem(int after) const;
    int SelectedCount() const;
    void ClearSelection();
    int SetSelected(int index, bool select);
    int EnsureVisible(int index);
    int CollectByType(int kind, ResFile_List& out) const;
    int RemoveItem(int kind, int id);
    int UpdateMovedItem(const ResFileItem_Info_t* record);
    int ReloadPicture(int index);
    int SetKindPixmap(int kind, QString path);

    QResBaseViewWidget* Item(int index) const { return m_items.value(index); }
    int ItemCount() const { return m_items.size(); }
    QSize ItemSize() const { return QSize(m_nItemWidth, m_nItemHeight); }
    bool IsLoading() const;
    int LoadPosition() const { return m_nLoadPos; }
    QList<int> ClickList() const { return m_clicks; }
    int Anchor() const { return m_nAnchor; }
    QString BackgroundPath() const { return m_strBgPath; }
    QString KindPixmapPath(int kind) const { return m_kindPaths.value(kind); }

signals:
    void sgnClickedItem(int nWidgetID, int posx, int posy, const Wyn::ResFileItem_Info_t* info);
    void sgnRClickedItem(int nWidgetID, int posx, int posy, const Wyn::ResFileItem_Info_t* info);
    void sgnDBClickedItem(int nWidgetID, int posx, int posy, const Wyn::ResFileItem_Info_t* info);
    void sgnResFileDel(Wyn::ResFile_List list);
    void sgnResFileCut(Wyn::ResFile_List list);
    void sgnSubCurrentPage(int nDelNum);
    void sgnGetFileCount(int nPic, int nRec);

public slots:
    void OnLClick(int nWidgetID, int nPointX, int nPointY, Wyn::ResFileItem_Info_t* pInfo, bool bMulSelect);
    void OnRClick(int nWidgetID, int nPointX, int nPointY, Wyn::ResFileItem_Info_t* pInfo);
    void OnDBClick(int nWidgetID, int nPointX, int nPointY, Wyn::ResFileItem_Info_t* pInfo);
    void OnShiftLClick(int nWidgetId);
    void OnTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Relayout();
    void DeleteItems();
    void ReadBackgroundPath();

    QMap<int, QResBaseViewWidget*> m_items;
    int m_nItemWidth = -1;
    int m_nItemHeight = -1;
    bool m_bRowMode = true;
    QScrollArea* m_pScrollArea = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_nLoadPos = 0;
    QList<int> m_clicks;
    int m_nAnchor = -1;
    QString m_strBgPath;
    QMap<int, QString> m_kindPaths;
    QMap<int, QPixmap> m_kindPixmaps;
};

} // namespace Wyn
