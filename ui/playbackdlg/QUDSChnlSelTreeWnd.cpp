#include "ui/playbackdlg/QUDSChnlSelTreeWnd.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const int kMatrixChannelBit = 10;
} // namespace

NodeTypeMask QUDSChnlSelTreeWnd::TreeNodeTypes()
{
    NodeTypeMask kinds = NodeTypeMask::Bits({0, 1, 2, 6, kMatrixChannelBit, 22, 48});
    // The tree shows a device only when its own kind is asked for: every
    // device kind, so that encoders and decoders of any type carry their channels.
    for (int bit = 14; bit <= 51; ++bit)
        if (bit != 29 && bit != 36 && bit != 37 && bit != 47)
            kinds.Set(bit);
    return kinds;
}

QUDSChnlSelTreeWnd::QUDSChnlSelTreeWnd(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::Dialog);
    connect(m_btnOk, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QUDSChnlSelTreeWnd::OnBnClickedBtnCancel);
    setObjectName(QStringLiteral("QUDSChnlSelTreeWnd"));
    QCommon::LoadSkin(this, QStringLiteral("QPlayBackCtrl"));
}

QUDSChnlSelTreeWnd::~QUDSChnlSelTreeWnd() = default;

void QUDSChnlSelTreeWnd::setupUi()
{
    setObjectName(QStringLiteral("QUDSChnlSelTreeWnd"));
    resize(257, 432);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setGeometry(18, 9, 111, 16);
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setGeometry(79, 390, 75, 23);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(162, 390, 75, 23);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(228, 5, 20, 20);
    m_pTreeWnd = new QDeviceTreeWndOrg(this);
    m_pTreeWnd->setObjectName(QStringLiteral("m_pTreeWnd"));
    m_pTreeWnd->setGeometry(20, 50, 221, 311);
    retranslateUi();
}

void QUDSChnlSelTreeWnd::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QUDSChnlSelTreeWnd", "QUDSChnlSelTreeWnd"));
    m_labelTitle->setText(QCoreApplication::translate("QUDSChnlSelTreeWnd", "Select Channel"));
    m_btnOk->setText(QCoreApplication::translate("QUDSChnlSelTreeWnd", "Ok"));
    m_btnCancel->setText(QCoreApplication::translate("QUDSChnlSelTreeWnd", "Cacel"));
    m_btnClose->setText(QString());
}

void QUDSChnlSelTreeWnd::SetTreeDataManager(ITreeDataMgrComponent*)
{
    // The tree reads the tree message worker's documents.
}

void QUDSChnlSelTreeWnd::Init(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity, CTreeMsgTransfer* transfer)
{
    if (!deviceInfo || !entity)
        return;
    m_pTreeWnd->SetTreeMsgTransfer(transfer);
    m_pTreeWnd->SetTreeOption(1);
    m_pTreeWnd->InitDeviceTreeCtrl(TreeNodeTypes(), false, false, 1, 0, true, std::string(), 32767);
}

void QUDSChnlSelTreeWnd::UnInit()
{
    m_pTreeWnd->UnregisterTreeListener();
}

void QUDSChnlSelTreeWnd::OnCMSDisconnect()
{
    m_pTreeWnd->ClearTree();
}

void QUDSChnlSelTreeWnd::OnBnClickedBtnOk()
{
    TreeItem* item = m_pTreeWnd->GetCurrentItem();
    if (!item)
        return;
    if (!item->GetTypeMask().Test(kMatrixChannelBit)) {
        QCommon::ShowMessageBox(this, tr("Please select one matrix channel first!"), QCommon::MsgOk);
        return;
    }
    emit sgnOnChnlSelected(item->GetId().toStdString(), m_nWndIndex);
}

void QUDSChnlSelTreeWnd::OnBnClickedBtnCancel()
{
    emit sgnOnChnlSelected(std::string(), m_nWndIndex);
}

} // namespace Wyn
