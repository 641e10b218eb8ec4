#pragma once
// Record-source choice of the record panel: device or centre recordings,
// kept in Localcfg.ini ("playback"/"recordtype": "1" device, "2" centre).
#include <memory>

#include "ui/query/QQueryCondBaseWnd.h"

class QLocalIni;
class QRadioButton;

namespace Wyn {

class QQueryRecordCondWnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    explicit QQueryRecordCondWnd(QWidget* parent = nullptr);
    ~QQueryRecordCondWnd() override;

    int GetQueryCondition(QueryCondBase* cond) override;
    int RecordSource() const { return m_nRecSource; }
    QRadioButton* DeviceRadio() const { return m_radioDev; }
    QRadioButton* CenterRadio() const { return m_radioCenter; }

signals:
    void SgnClickRecSource(int nRecSrc);
    void SgnSelectTimeSlice();

public slots:
    void OnBnClickedRadioDev();
    void OnBnClickedRadioCenter();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* m_radioDev = nullptr;
    QRadioButton* m_radioCenter = nullptr;
    int m_nRecSource = 3;
    int m_nRecordType = 0;
    std::unique_ptr<QLocalIni> m_settings;
    int m_nLanguage = 1;
};

} // namespace Wyn
