#pragma once
// Batch panel of the task editor's stream-type column: one stream for every row.
#include "QMultiPanel.h"

class QComboBox;

class QMultiSetStreamTypeDlg : public Wyn::QMultiPanel {
    Q_OBJECT
public:
    explicit QMultiSetStreamTypeDlg(QWidget* parent);
    QString GetStreamText() const;
    // 0 main, 1 assist, 2 third.
    int GetStreamTypeIndex() const;
    void ResetChoice();
    QComboBox* Combo() const { return comboBox; }

signals:
    void SetSteamTypeFinished();

public slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

private:
    QComboBox* comboBox = nullptr;
};
