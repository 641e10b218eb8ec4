#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "ui/common/QCommonSkin.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
const int kDevicePowerEnergy = 801;
const int kFirstDynamicOutput = 1850, kLastDynamicOutput = 1867;
} // namespace

QAlarmManageAlarmOutListDlg::QAlarmManageAlarmOutListDlg(QWidget* parent)
    : QBmpDialog(parent), m_pModel(new QStandardItemModel(0, 3, this)), m_pTable(new QTableView(this)),
      m_btnClose(new QPushButton(this)), m_btnOk(new QPushButton(this)), m_btnCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("QAlarmManageAlarmOutListDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(352, 259);
    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("widget"));
    auto* titleBar = new QWidget(title);
    titleBar->setObjectName(QStringLiteral("widget_4"));
    titleBar->setFixedHeight(20);
    auto* label = new QLabel(tr("Alarm out control"), titleBar);
    label->setObjectName(QStringLiteral("m_labelTitle"));
    label->setFixedHeight(21);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(20, 20);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(label);
    titleLayout->addStretch();
    titleLayout->addWidget(m_btnClose);
    auto* titleOuter = new QVBoxLayout(title);
    titleOuter->setContentsMargins(0, 0, 0, 0);
    titleOuter->addWidget(titleBar);
    auto* tableArea = new QWidget(this);
    tableArea->setObjectName(QStringLiteral("widget_3"));
    m_pTable->setObjectName(QStringLiteral("tableView"));
    auto* tableLayout = new QVBoxLayout(tableArea);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(m_pTable);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget_2"));
    buttons->setFixedHeight(24);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setText(tr("Ok"));
    m_btnOk->setFixedSize(75, 23);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setText(tr("Cancel"));
    m_btnCancel->setFixedSize(75, 23);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_btnOk);
    buttonLayout->addWidget(m_btnCancel);
    auto* root = new QVBoxLayout(this);
    root->addWidget(title);
    root->addWidget(tableArea);
    root->addWidget(buttons);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pTable, &QTableView::clicked, this, &QAlarmManageAlarmOutListDlg::OnTableViewClicked);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QAlarmCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

QAlarmManageAlarmOutListDlg::~QAlarmManageAlarmOutListDlg() = default;

void QAlarmManageAlarmOutListDlg::Init(Pavo::IPavoEntity* sdk, IPtzComponent* ptz, IDeviceInfoComponent* deviceInfo,
                                       QString deviceId)
{
    m_pEntity = sdk;
    m_pPtz = ptz;
    m_pDeviceInfo = deviceInfo;
    m_strDeviceId = deviceId;
    m_pModel->clear();
    m_pModel->setColumnCount(3);
    m_pModel->setHorizontalHeaderLabels(
        {QObject::tr("AlarmoutChnId"), QObject::tr("AlarmoutChnName"), QObject::tr("Operation")});
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setMinimumSectionSize(150);
    m_pTable->setColumnWidth(COLUMN_ID, 40);
    m_pTable->setColumnWidth(COLUMN_NAME, 150);
    m_pTable->setColumnWidth(COLUMN_OP, 150);
    m_pTable->setColumnHidden(COLUMN_ID, true);
    LoadOutputs();
}

void QAlarmManageAlarmOutListDlg::LoadOutputs()
{
    if (!m_pDeviceInfo)
        return;
    const QByteArray devId = m_strDeviceId.toUtf8();
    std::vector<std::string> outputs;
    const int count = m_pDeviceInfo->GetChnlCount(devId.constData(), Zqo::UNIT_ALARM_OUT, 0);
    for (int pos = 0; pos < count; ++pos) {
        AlarmOutChannelInfo c;
        if (m_pDeviceInfo->GetChnlInfoByIndexEx(devId.constData(), Zqo::UNIT_ALARM_OUT, 0, pos, &c) == 0)
            outputs.push_back(c.strChannelId);
    }
    int units = 0;
    if (m_pDeviceInfo->GetUnitCount(devId.constData(), Zqo::UNIT_DYNAMIC, &units) != 0)
        units = 0;
    for (int u = 0; u < units; ++u) {
        const int n = m_pDeviceInfo->GetChnlCount(devId.constData(), Zqo::UNIT_DYNAMIC, u);
        for (int pos = 0; pos < n; ++pos) {
            DynChannelInfo c;
            if (m_pDeviceInfo->GetChnlInfoByIndexEx(devId.constData(), Zqo::UNIT_DYNAMIC, u, pos, &c) == 0 &&
                c.nChannelType >= kFirstDynamicOutput && c.nChannelType <= kLastDynamicOutput)
                outputs.push_back(c.strChannelId);
        }
    }
    int row = 0;
    for (const std::string& id : outputs) {
        ChannelInfo channel;
        if (m_pDeviceInfo->GetChannelInfo(id.c_str(), &channel) != 0)
            continue;
        auto* idItem = new QStandardItem(QString::fromStdString(id));
        idItem->setData(channel.nChannelType, Qt::UserRole);
        m_pModel->insertRow(
            row++, {idItem, new QStandardItem(QString::fromStdString(channel.strName)), new QStandardItem(tr("Open"))});
    }
}

void QAlarmManageAlarmOutListDlg::RemoveOperationWidget()
{
    const QModelIndex cell = m_pModel->index(m_nRow, m_nColumn);
    if (cell.isValid() && m_pTable->indexWidget(cell)) {
        m_pTable->setIndexWidget(cell, nullptr);
        m_pCombo = nullptr; // it went with its widget
    }
}

void QAlarmManageAlarmOutListDlg::OnTableViewClicked(QModelIndex index)
{
    RemoveOperationWidget();
    m_nRow = index.row();
    m_nColumn = index.column();
    if (index.column() != COLUMN_OP)
        return;
    auto* widget = new QWidget(this);
    widget->setFixedSize(m_pTable->columnWidth(index.column()), m_pTable->rowHeight(index.row()));
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* combo = new QComboBox(widget);
    combo->addItem(tr("Open"));
    if (m_pModel->index(index.row(), COLUMN_ID).data(Qt::UserRole).toInt() != kFirstDynamicOutput)
        combo->addItem(tr("Close"));
    combo->setFocus();
    m_pCombo = combo;
    auto* ok = new QPushButton(QObject::tr("OK"), widget);
    ok->setObjectName(QStringLiteral("OperationButton"));
    connect(ok, &QPushButton::clicked, this, &QAlarmManageAlarmOutListDlg::OnOperationOkClicked);
    layout->addWidget(combo);
    layout->addWidget(ok);
    m_pTable->setIndexWidget(index, widget);
}

void QAlarmManageAlarmOutListDlg::OnOperationOkClicked()
{
    if (!m_pCombo)
        return;
    const bool open = m_pCombo->currentIndex() == 0;
    const QString text = m_pCombo->currentText();
    if (m_pDeviceInfo) {
        const QModelIndex idCell = m_pModel->index(m_nRow, COLUMN_ID);
        const QByteArray channel = idCell.data().toString().toUtf8();
        DeviceInfo device;
        if (!channel.isEmpty() && m_pDeviceInfo->GetDeviceInfoOfChannel(channel.constData(), &device) == 0) {
            if (device.nType == kDevicePowerEnergy) {
                if (auto* power = m_pEntity ? dynamic_cast<Pavo::IPavoPowerEnergy*>(
                                                  m_pEntity->GetFuncMdl(Pavo::PAVO_FUNC_POWER_ENERGY))
                                            : nullptr)
                    power->PowerEnergyCtrl(device.strDeviceId.c_str(), channel.constData(), open ? 1 : 0, 1);
            } else if (m_pPtz) {
                m_pPtz->PtzCtrlOut(channel.constData(), open);
            }
        }
    }
    if (QStandardItem* cell = m_pModel->item(m_nRow, m_nColumn))
        cell->setText(text);
    RemoveOperationWidget();
}

} // namespace Wyn
