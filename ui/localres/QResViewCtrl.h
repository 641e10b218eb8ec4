#pragma once
// The resource view of the local resources module: the thumbnail grid in a
// scroll area and the bar below it (open a file from disk, page buttons and
// label, picture and recording counts, four zoom levels).
#include <QVector>
#include <QWidget>

#include "ui/localres/ResFileItem.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;

namespace Wyn {

class IPicAccessComponent;
class IRecordAccessComponent;
class QResMgrRClickAction;
class QResViewWidget;

class QResViewCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QResViewCtrl(QWidget* parent = nullptr);

    int SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records);
    void SetDefaultThumbPath(QString folder);
    void SetResInfo(int pictures, int records, int page, int pages);
    int SetItems(ResFile_List list);
    int CollectItems(int kind, ResFile_List& out);

    // Item size of a zoom level 1 to 4.
    static QSize LevelSize(int level);
    int ZoomLevel() const { return m_nLevel; }
    QResViewWidget* Grid() const { return m_pGrid; }
    QResMgrRClickAction* Action() const { return m_pAction; }
    QLabel* PageLabel() const { return m_labelCurrentPage; }
    QLabel* PicLabel() const { return m_labelPicCount; }
    QLabel* RecLabel() const { return m_RecCount; }
    QPushButton* PrePageButton() const { return m_btnPrePage; }
    QPushButton* NextPageButton() const { return m_btnNextPage; }
    QPushButton* ZoomInButton() const { return m_btnZoomIn; }
    QPushButton* ZoomOutButton() const { return m_btnZoomOut; }
    QPushButton* FileButton() const { return m_btnLocalVideo; }
    QSlider* ZoomSlider() const { return m_ctrlZoomSlider; }
    QScrollArea* ScrollArea() const { return m_scrollResView; }
    // What the file button does with a chosen path (empty: nothing).
    void OpenChosenFile(const QString& path);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sgnWidgetClick(int nWidget, const Wyn::ResFileItem_Info_t* pInfo);
    void sgnWidgetRClick(int nWidget, const Wyn::ResFileItem_Info_t* pInfo);
    void sgnWidgetDBClick(int nWidget, const Wyn::ResFileItem_Info_t* pInfo);
    void sgnRClickShowMenu(int nWidget, int x, int y);
    void sgnUpdateViewOk();
    void sgnPrePageClicked();
    void sgnNextPageClicked();
    void sgnDeleteRecordFile(QVector<QString>& vecPath);
    void sgnResFileDel(Wyn::ResFile_List list);
    void sgnResFileCut(Wyn::ResFile_List list);
    void sgnResNumChanged(int nPic, int nRec);
    void sgnSubCurrentPage(int DelNum);
    void sgnOpenLocalVideo(QString filePath);
    void sgnOpenLocalImage(QString filePath);

public slots:
    void OnClickBtnZoomIn();
    void OnClickBtnZoomOut();
    void OnSliderPosChange(int nPos);
    void OnClickedItem(int nWidgetID, int posx, int posy, const Wyn::ResFileItem_Info_t* info);
    void OnRClickedItem(int nWidgetID, int posx, int posy, const Wyn::ResFileItem_Info_t* info);
    void OnDBClickedItem(int nWidgetID, int posx, int posy, const Wyn::ResFileItem_Info_t* info);
    void OnUpdateWidget(int nPic, int nRec);
    void OnResFileDel(Wyn::ResFile_List list);
    void OnResFileCut(Wyn::ResFile_List list);
    void OnPrePageBtnClicked();
    void OnNexPageBtnClicked();
    void OnCbxPageChanged() {}
    void OnSendSubCurrentPage(int DelNum);
    void OnLocalVideoBtnClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent*) override {}

private:
    void setupUi();
    void ApplyLevel();
    void ApplyThumbs();

    QScrollArea* m_scrollResView = nullptr;
    QPushButton* m_btnLocalVideo = nullptr;
    QPushButton* m_btnPrePage = nullptr;
    QLabel* m_labelCurrentPage = nullptr;
    QPushButton* m_btnNextPage = nullptr;
    QLabel* m_labelPicCount = nullptr;
    QLabel* m_RecCount = nullptr;
    QGroupBox* m_ResGroupBox = nullptr;
    QPushButton* m_btnZoomIn = nullptr;
    QSlider* m_ctrlZoomSlider = nullptr;
    QPushButton* m_btnZoomOut = nullptr;

    int m_nLevel = 4;
    QString m_strThumbFolder;
    QSize m_sizes[5];
    QString m_picThumbs[5];
    QString m_recThumbs[5];
    QResMgrRClickAction* m_pAction = nullptr;
    QResViewWidget* m_pGrid = nullptr;
    int m_nPictures = 0, m_nRecords = 0, m_nPage = 0, m_nPages = 0;
};

} // namespace Wyn
