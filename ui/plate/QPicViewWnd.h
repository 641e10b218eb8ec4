#pragma once
// The detail window of one recognised car: its pictures in one large area
// and the car's data.
#include <list>

#include <QList>
#include <QPixmap>
#include <QRect>

#include "components/ANPRMonitor/CarInfo.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;

namespace Wyn {

class CANPRCodeText;
class QSmartWnd;

class QPicViewWnd : public QBmpDialog {
    Q_OBJECT
public:
    QPicViewWnd();
    ~QPicViewWnd() override;

    void SetPicDataList(std::list<ANPR_PIC_DATA> pictures);
    void InitPicInfo(CAR_INFO_EX_T block);
    bool SetPixmap(const QList<QPixmap*>& pixmaps);
    void SetFindCarInfoEnable(bool on) { m_findCar = on; }

    QSmartWnd* PictureArea() const { return m_pSmartWnd; }
    QLabel* Field(const char* name) const;

signals:
    void sgnFindCarInfo(QString carNum, int nPlateColor);

public slots:
    void OnBtnClose();
    void OnBtnMax();
    void OnBtnMin();
    void OnBtnFindCarInfo();

private:
    void SetupForm();
    void SetElided(QLabel* label, const QString& text);

    QSmartWnd* m_pSmartWnd = nullptr;
    CANPRCodeText* m_codes = nullptr;
    int m_maximised = 0;
    QRect m_normal;
    QLabel* m_title = nullptr;
    QPushButton* m_btnMin = nullptr;
    QPushButton* m_btnMax = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnFindCarInfo = nullptr;
    int m_plateColor = 0;
    bool m_findCar = false;
};

} // namespace Wyn
