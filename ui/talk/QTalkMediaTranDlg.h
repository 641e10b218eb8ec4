#pragma once
// The modal dialog in which the operator chooses the audio format of a talk
// or a broadcast: sampling rate, bits per sample and audio coding.
#include "ui/common/QBmpDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace Wyn {

class QTalkMediaTranDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QTalkMediaTranDlg(QWidget* parent = nullptr);

    // mode 0 talk, any other broadcast; once per dialog, before showing it.
    void SetMediaParam(int samPerSec, int bitsPerSam, int audioType, int mode);
    void GetMediaParam(int* samPerSec, int* bitsPerSam, int* audioType) const;

    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QComboBox* m_cmbSamPerSec = nullptr;
    QComboBox* m_cmbBitsPerSam = nullptr;
    QComboBox* m_cmbAudioType = nullptr;
    QPushButton* m_BtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;

public slots:
    void OnBnClickedOK();
    void OnBnClickedCancel();

private:
    int m_nSamPerSec = 8000;
    int m_nBitsPerSam = 8;
    int m_nAudioType = 1;
    int m_nMode = 0;
};

} // namespace Wyn
