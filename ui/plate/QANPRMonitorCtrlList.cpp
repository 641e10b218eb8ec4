// The plate monitor module's car list and the detail dialog opened from it.
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "components/ANPRMonitor/ICCarPicInfo.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/TextWidth.h"
#include "ui/plate/CANPRCodeText.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QPicPlayWnd.h"
#include "ui/plate/QPicViewWnd.h"

namespace Wyn {

namespace {

const int kRows = 100;

struct Column {
    const char* header;
    int width;
};

const Column kColumns[] = {
    {QT_TRANSLATE_NOOP("QObject", "   SN"), 40},
    {QT_TRANSLATE_NOOP("QObject", "SnapTime"), 130},
    {QT_TRANSLATE_NOOP("QObject", "SnapAddress"), 170},
    {QT_TRANSLATE_NOOP("QObject", "CarNumber"), 92},
    {QT_TRANSLATE_NOOP("QObject", "CarPlateColor"), 80},
    {QT_TRANSLATE_NOOP("QObject", "Car Color"), 80},
    {QT_TRANSLATE_NOOP("QObject", "CarSpeed(Km/h)"), 80},
    {QT_TRANSLATE_NOOP("QObject", "PeccancyType"), 183},
    {QT_TRANSLATE_NOOP("QObject", "AscriptionOfCar"), 165},
    {QT_TRANSLATE_NOOP("QObject", "CarBrand"), 80},
    {QT_TRANSLATE_NOOP("QObject", "LimitSpeed"), 80},
};
const int kColumnCount = sizeof kColumns / sizeof *kColumns;

} // namespace

void QANPRMonitorCtrl::InitPicInfoTable()
{
    m_header = new QHeaderView(Qt::Horizontal, m_table);
    m_header->setObjectName(QStringLiteral("picInfoTableHeader"));
    m_table->setHorizontalHeader(m_header);
    m_model = new QStandardItemModel(kRows, kColumnCount);
    for (int c = 0; c < kColumnCount; ++c) {
        m_model->setHeaderData(c, Qt::Horizontal, QObject::tr(kColumns[c].header));
        m_model->setHeaderData(c, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    for (int r = 0; r < kRows; ++r)
        m_model->setData(m_model->index(r, 0), r + 1);
    m_table->setModel(m_model);
    m_header->setSectionsClickable(true);
    m_header->setStretchLastSection(true);
    m_header->setMinimumSectionSize(50);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < kColumnCount; ++c)
        m_table->setColumnWidth(c, kColumns[c].width);
    m_table->setColumnHidden(7, true);
    m_table->setColumnHidden(10, true);
    TextWidth::KeepSectionsReadable(m_header);
}

QString QANPRMonitorCtrl::GetCarInfoText(int column, const CAR_INFO_EX_T& block)
{
    const CAR_INFO_T& car = block.info;
    const QString plate = QString::fromUtf8(PlateText(car).c_str());
    switch (column) {
    case 1: return QNoDstDateTime::fromTime_t(uint(car.nCapTime)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case 2:
        return QString::fromUtf8(block.szChannelName, int(strnlen(block.szChannelName, sizeof block.szChannelName)))
            .left(259);
    case 3: return plate.isEmpty() ? QObject::tr("Unrecognized") : plate.left(15);
    case 4: return m_codes->GetPlateColorText(car.nPlateColor);
    case 5: return m_codes->GetCarColorText(car.nCarColor);
    case 6: return QString::number(car.nSpeed);
    case 7: return m_codes->GetViolationText(car.nViolation);
    case 8: {
        const QString region = m_codes->GetValue(QStringLiteral("AscriptionCarInfo/") + plate.left(2), QString());
        return region.isEmpty() ? QObject::tr("Unrecognized") : region;
    }
    case 9: return m_codes->GetCarBrandText(car.nCarBrand);
    case 10: return car.nLimitSpeed != 0 ? QObject::tr("%1 Km/h").arg(car.nLimitSpeed) : QString();
    default: return QString();
    }
}

void QANPRMonitorCtrl::OnUpdateList(int iPicIndex)
{
    ICCarPicInfo* record = m_grid->GetCarPicInfo(iPicIndex);
    if (!record)
        return;
    int row = m_lastRow >= kRows - 1 ? 0 : m_lastRow + 1;
    if (row < 0)
        row = 0;
    m_lastRow = row;
    m_model->setData(m_model->index(row, 0), row + 1);
    m_model->setData(m_model->index(row, 0), iPicIndex, Qt::UserRole);
    const CAR_INFO_EX_T* block = record->GetCarInfo();
    QStringList texts{QString::number(row + 1)};
    for (int c = 1; c < kColumnCount; ++c) {
        texts << GetCarInfoText(c, *block);
        m_model->setData(m_model->index(row, c), texts.last());
        // The columns keep their widths: a longer text reads whole in its tool tip.
        m_model->setData(m_model->index(row, c), texts.last(), Qt::ToolTipRole);
    }
    // Capture times are all one length: their column widens once to show them whole.
    TextWidth::ColumnHoldsCell(m_table, m_model->index(row, 1));
    m_table->selectRow(row);
    QBX_INFO("QANPRMonitorCtrl", "car list row %s", texts.join(QStringLiteral(" | ")).toUtf8().constData());
}

void QANPRMonitorCtrl::OnDClickedTableItem(QModelIndex index)
{
    if (index.row() < 0)
        return;
    const unsigned number = m_model->data(m_model->index(index.row(), 0), Qt::UserRole).toUInt();
    ICCarPicInfo* record = m_grid->GetCarPicInfo(int(number));
    if (!record)
        return;
    QPicViewWnd* detail = m_grid->DetailDialog();
    record->Lock();
    detail->SetPicDataList(record->GetPicList());
    detail->InitPicInfo(*record->GetCarInfo());
    record->Unlock();
    detail->showNormal();
}

} // namespace Wyn
