#pragma once
// Up to fourteen name/value pairs under a title: device information,
// device status and channel information answers.
#include <QStringList>

#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;

namespace Wyn {

class QAddDevInfoDlg : public QBmpDialog {
    Q_OBJECT
public:
    static const int kRows = 14;

    explicit QAddDevInfoDlg(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    // Names and values alternate; rows past the list are hidden, and an
    // empty list changes nothing.
    void SetInfoList(const QStringList& list);

    QLabel* labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* label[kRows] = {}; // label1 .. label14
    QLabel* Info[kRows] = {};  // Info1 .. Info14

private:
    void setupUi();
};

} // namespace Wyn
