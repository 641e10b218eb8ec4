#pragma once
// The configuration tool's window: the device it was started for and why
// its configuration pages cannot be shown here. The password is kept, never shown.
#include <QDialog>

#include "DevSystemCfgArgs.h"

class QDevSystemCfgDlg : public QDialog {
    Q_OBJECT
public:
    explicit QDevSystemCfgDlg(const DevSystemCfgArgs& device, QWidget* parent = nullptr);

private:
    DevSystemCfgArgs m_device;
};
