#include "ui/RealMonitor/QMultiVideoPreview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QMultiVideoPreview::QMultiVideoPreview(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    setObjectName(QStringLiteral("QMultiVideoPreview"));
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
    setWindowFlags(windowFlags() | Qt::Dialog);
    hide();
    m_lstSplits << 1 << 4 << 9 << 16;
    connect(cmbSpliteNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QMultiVideoPreview::OnSpliteNumSelChanged);
    connect(m_btnOK, &QPushButton::clicked, this, &QMultiVideoPreview::OnBtnClickedOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QMultiVideoPreview::OnBtnClieckedCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QMultiVideoPreview::OnBtnClieckedCancel);
}

void QMultiVideoPreview::setupUi()
{
    setObjectName(QStringLiteral("QMultiVideoPreview"));
    resize(283, 165);
    setWindowTitle(tr("QMultiVideoPreview"));
    setStyleSheet(QString());
    label_3 = new QLabel(tr("Multi video preview"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(10, 3, 180, 23);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(243, 3, 36, 21);
    label = new QLabel(tr("video split num:"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(20, 45, 110, 23);
    cmbSpliteNum = new QComboBox(this);
    cmbSpliteNum->setObjectName(QStringLiteral("cmbSpliteNum"));
    cmbSpliteNum->setGeometry(135, 45, 125, 23);
    label_2 = new QLabel(tr("preview channel:"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(20, 80, 110, 23);
    cmbChannel = new QComboBox(this);
    cmbChannel->setObjectName(QStringLiteral("cmbChannel"));
    cmbChannel->setGeometry(135, 80, 125, 23);
    auto* bottom = new QWidget(this);
    bottom->setGeometry(0, 125, 283, 30);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_btnOK = new QPushButton(tr("OK"), bottom);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setFixedSize(75, 23);
    m_btnCancel = new QPushButton(tr("Cancel"), bottom);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setFixedSize(75, 23);
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    buttons->addStretch();
}

void QMultiVideoPreview::ShowPreview(const QString& strDevID, int nChannelCount)
{
    m_strDevID = strDevID;
    m_nChannelCount = std::min(nChannelCount, 16);
    const QSignalBlocker block(cmbSpliteNum);
    cmbSpliteNum->clear();
    cmbChannel->clear();
    for (int split : m_lstSplits) {
        if (split > m_nChannelCount)
            break;
        cmbSpliteNum->addItem(QString::number(split), split);
    }
    if (cmbSpliteNum->count() > 0)
        cmbSpliteNum->setCurrentIndex(0);
    FillChannels(1);
    show();
}

void QMultiVideoPreview::OnSpliteNumSelChanged(int nSelIndex)
{
    if (nSelIndex < 0 || nSelIndex >= cmbSpliteNum->count())
        return;
    FillChannels(cmbSpliteNum->itemData(nSelIndex).toInt());
}

void QMultiVideoPreview::FillChannels(int split)
{
    if (split == 1) {
        cmbChannel->clear();
        for (int n = 1; n <= m_nChannelCount; ++n)
            cmbChannel->addItem(QString::number(n), n - 1);
    } else if (split == 4 || split == 9 || split == 16) {
        cmbChannel->clear();
        const int runs = (m_nChannelCount + split - 1) / split;
        for (int k = 0; k < runs; ++k) {
            const int first = k * split + 1;
            const int last = std::min((k + 1) * split, m_nChannelCount);
            cmbChannel->addItem(QStringLiteral("%1-%2").arg(first).arg(last), k * split);
        }
    }
}

void QMultiVideoPreview::OnBtnClickedOk()
{
    const int split = cmbSpliteNum->currentData().toInt();
    const int start = cmbChannel->currentIndex() >= 0 ? cmbChannel->currentData().toInt() : 0;
    int code = 0;
    switch (split) {
    case 1: code = 5; break;
    case 4: code = 6; break;
    case 9: code = 8; break;
    case 16: code = 9; break;
    default: break;
    }
    // A device without channels offers no split: nothing to open.
    if (code != 0)
        emit sgnSelectData(m_strDevID, code, start);
    hide();
}

void QMultiVideoPreview::OnBtnClieckedCancel()
{
    hide();
}

} // namespace Wyn
