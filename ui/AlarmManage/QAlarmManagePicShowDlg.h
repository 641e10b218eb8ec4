#pragma once
// The picture pane of the alarm detail window: the downloaded picture of an
// intelligent-video alarm, its rules and objects drawn over it on request,
// and saving the bare picture bytes.
#include <QPixmap>
#include <QWidget>

#include "ui/AlarmManage/Alarm_Info.h"
#include "ui/common/IDrawDescription.h"

class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;

namespace Pavo {
class QueryIvsbAlarmPicMsg;
}

namespace Wyn {

class QIvsPicRuleDrawer;
class QNotifyDlg;

class QAlarmManagePicShowDlg : public QWidget, public IDrawDescription {
    Q_OBJECT
public:
    explicit QAlarmManagePicShowDlg(QWidget* parent = nullptr);

    void SetAlarmInfo(const Alarm_Info* alarm);
    void QueryPicDataResultNotify(Pavo::QueryIvsbAlarmPicMsg* msg);
    void SetDescription(QString text);
    void OnDrawDescription(QString text) override { SetDescription(text); }
    // Writes the held picture bytes to path (what Save does after its dialog).
    void SavePicTo(const QString& path) const;

    QIvsPicRuleDrawer* Drawer() const { return m_pDrawer; }
    QCheckBox* RuleBox() const { return m_cbxRule; }
    QPushButton* SaveButton() const { return m_btnSave; }
    QLabel* PicLabel() const { return m_labelPic; }
    QLabel* DescriptionLabel() const { return m_labelDescription; }
    QNotifyDlg* Notice() const { return m_pNotifyDlg; }
    bool ShowRules() const { return m_bShowRule; }
    const Alarm_Info& Alarm() const { return m_alarm; }

public slots:
    void OnBtnRuleClicked();
    void OnBtnSaveClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The picture with its overlay, or the default picture, over the label's rectangle.
    void DrawPicture(QPainter* painter);
    void ClearPicture();

    QIvsPicRuleDrawer* m_pDrawer;
    Alarm_Info m_alarm;
    QPixmap m_scaled;
    bool m_bShowRule = false;
    QNotifyDlg* m_pNotifyDlg;
    QLabel* m_labelPic;
    QCheckBox* m_cbxRule;
    QLabel* m_labelDescription;
    QPushButton* m_btnSave;
};

} // namespace Wyn
