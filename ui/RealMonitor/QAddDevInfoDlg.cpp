#include "ui/RealMonitor/QAddDevInfoDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QAddDevInfoDlg::QAddDevInfoDlg(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_btnClose, &QPushButton::clicked, this, &QAddDevInfoDlg::close);
    // The close button's picture and the dark ground, as the live view's other dialogs have them.
    QCommon::LoadSkin(this, QStringLiteral("QRealMonitorCtrl"));
}

void QAddDevInfoDlg::setupUi()
{
    setObjectName(QStringLiteral("QAddDevInfoDlg"));
    resize(646, 263);
    setWindowTitle(tr("QAddDevInfoDlg"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    labelTitle = new QLabel(this);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setMinimumSize(36, 21);
    top->addWidget(labelTitle);
    top->addStretch();
    top->addWidget(m_btnClose);
    outer->addLayout(top);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kRows; ++i) {
        label[i] = new QLabel(tr("Lable"), this);
        label[i]->setObjectName(QStringLiteral("label%1").arg(i + 1));
        label[i]->setMinimumSize(100, 23);
        Info[i] = new QLabel(tr("Lable"), this);
        Info[i]->setObjectName(QStringLiteral("Info%1").arg(i + 1));
        Info[i]->setMinimumSize(200, 23);
        // Two pairs a line: rows 1 and 2 on the first line, and so on.
        const int line = i / 2, column = (i % 2) * 2;
        grid->addWidget(label[i], line, column);
        grid->addWidget(Info[i], line, column + 1);
    }
    outer->addLayout(grid);
}

void QAddDevInfoDlg::SetTitle(const QString& title)
{
    labelTitle->setText(title);
}

void QAddDevInfoDlg::SetInfoList(const QStringList& list)
{
    if (list.isEmpty())
        return;
    // Beyond fourteen pairs the form has no rows: the rest is not shown.
    const int pairs = std::min(int(list.size() / 2), int(kRows));
    for (int j = 0; j < kRows; ++j) {
        const bool filled = j < pairs;
        if (filled) {
            label[j]->setText(list.at(2 * j));
            Info[j]->setText(list.at(2 * j + 1));
        }
        label[j]->setVisible(filled);
        Info[j]->setVisible(filled);
    }
}

} // namespace Wyn
