#pragma once
// The version page of the local settings: version number and build date.
#include <QWidget>

class QLabel;

namespace Wyn {

class QPgVersionCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QPgVersionCtrl(QWidget* parent = nullptr);
    // lblNo shows the version text, lblDate the build date; 0.
    int SetVersionInfo(const QString& version, const QString& date);

private:
    QLabel* m_lblTipNo;
    QLabel* m_lblNo;
    QLabel* m_lblTipDate;
    QLabel* m_lblDate;
};

} // namespace Wyn
