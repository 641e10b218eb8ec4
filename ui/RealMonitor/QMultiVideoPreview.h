#pragma once
// Asks how a device's channels are previewed together in one window: a
// split of 1, 4, 9 or 16 channels and the run of channels to show.
#include <QList>
#include <QString>

#include "ui/common/QBmpDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace Wyn {

class QMultiVideoPreview : public QBmpDialog {
    Q_OBJECT
public:
    explicit QMultiVideoPreview(QWidget* parent = nullptr);

    // Offers the splits the channel count allows (at most 16 channels) and shows itself.
    void ShowPreview(const QString& strDevID, int nChannelCount);

    QLabel* label_3 = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* label = nullptr;
    QComboBox* cmbSpliteNum = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* cmbChannel = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;

signals:
    // nSpliteNum is the grid's layout code: 5, 6, 8 or 9 for 1, 4, 9 or 16 channels.
    void sgnSelectData(QString strDevID, int nSpliteNum, int nStartChannelIndex);

public slots:
    void OnSpliteNumSelChanged(int nSelIndex);
    void OnBtnClickedOk();
    void OnBtnClieckedCancel();

private:
    void setupUi();
    void FillChannels(int split);

    QList<int> m_lstSplits;
    QString m_strDevID;
    int m_nChannelCount = 16;
};

} // namespace Wyn
