// The two exports of a result: every record as a sheet (".xls", UTF-8) and
// the chart on screen as a picture.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QStackedWidget>

#include <algorithm>
#include <map>

#include <qwt_plot_renderer.h>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/IvsPcStat/BarChart.h"
#include "ui/IvsPcStat/Plot.h"
#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"
#include "ui/IvsPcStat/QIvsPcStatCtrl.h"
#include "ui/common/CExcelHtmlWriter.h"
#include "ui/common/QLocaleFileDialog.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {

QByteArray TitlePrefix(int columns)
{
    return "  <td colspan=" + QByteArray::number(columns) +
           " class=xl30  style='border-bottom:.5pt solid black;border-top:none;' >\n";
}

} // namespace

QString QIvsPcStatCtrl::DeviceDescription() const
{
    std::multimap<QString, int> channels;
    for (const QString& id : m_queryChannels) {
        DeviceInfo device;
        ChannelInfo channel;
        if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfoOfChannel(id.toUtf8().constData(), &device) != 0 ||
            m_pDeviceInfo->GetChannelInfo(id.toUtf8().constData(), &channel) != 0)
            continue;
        // A device registered without a separate address has it in strIp.
        channels.emplace(QString::fromStdString(device.strDeviceIp.empty() ? device.strIp : device.strDeviceIp),
                         int(channel.nChannelIndex));
    }
    QString text;
    while (!channels.empty()) {
        const QString address = channels.begin()->first;
        auto range = channels.equal_range(address);
        std::vector<int> indices;
        for (auto it = range.first; it != range.second; ++it)
            indices.push_back(it->second);
        std::sort(indices.begin(), indices.end());
        // Channels are numbered from 1 within their device.
        QStringList numbers;
        for (int index : indices)
            numbers << QString::number(qint64(index) + 1);
        channels.erase(range.first, range.second);
        text += QStringLiteral("IP:") + address + QLatin1Char(' ') +
                QCoreApplication::translate("QIvsPcStatCtrl", "Channel:") + numbers.join(QLatin1Char(','));
        if (!channels.empty())
            text += QStringLiteral("; ");
    }
    return text;
}

int QIvsPcStatCtrl::WriteSheet(const QString& path)
{
    std::vector<Pavo::PersonCountRecord> records;
    m_pModel->GetAllRecords(records);
    const bool in = m_ckboxIn->isChecked(), out = m_ckboxOut->isChecked();
    if (records.empty() || (!in && !out)) {
        emit sgnShowMsgInfo(QCoreApplication::translate("QIvsPcStatCtrl", "No data To Export!"));
        return -1;
    }
    CExcelHtmlWriter writer;
    const int opened = path.isEmpty() ? writer.OpenWithDialog() : writer.Open(path.toLocal8Bit().constData());
    if (opened != 0) {
        writer.Close();
        return -2;
    }
    const QString title = QCoreApplication::translate("QIvsPcStatCtrl", "IVS-PC-DEVICE") + DeviceDescription() +
                          QNoDstDateTime::currentDateTime().toString(QStringLiteral("(yyyy-MM-dd-hh-mm-ss)"));
    writer.BeginRow(30.0f);
    writer.WriteCellText(TitlePrefix(3 + int(in) + int(out)).constData(), title.toUtf8().constData());
    writer.EndRow();
    writer.BeginRow(20.0f);
    for (int column = 0; column < 5; ++column) {
        if ((column == 3 && !in) || (column == 4 && !out))
            continue;
        writer.WriteBorderCell(m_pModel->headerData(column, Qt::Horizontal).toString().toUtf8().constData());
    }
    writer.EndRow();
    const int unit = m_pModel->GetStatUnit();
    uint64_t n = 0;
    for (const Pavo::PersonCountRecord& r : records) {
        writer.BeginRow(20.0f);
        writer.WriteBorderCell2(QByteArray::number(qulonglong(++n)).constData());
        writer.WriteBorderCell2(QIvsPcPerCntTlbviewModel::TimeText(r.startTime, unit).toUtf8().constData());
        writer.WriteBorderCell2(QIvsPcPerCntTlbviewModel::TimeText(r.endTime, unit).toUtf8().constData());
        if (in)
            writer.WriteBorderCell2(
                QByteArray::number(qulonglong(QIvsPcPerCntTlbviewModel::Compensated(r.enteredSubTotal, m_factor)))
                    .constData());
        if (out)
            writer.WriteBorderCell2(
                QByteArray::number(qulonglong(QIvsPcPerCntTlbviewModel::Compensated(r.exitedSubtotal, m_factor)))
                    .constData());
        writer.EndRow();
    }
    return writer.Close();
}

void QIvsPcStatCtrl::sltBtnExportExcelClicked()
{
    WriteSheet(QString());
}

void QIvsPcStatCtrl::sltBtnExportPicClicked()
{
    const QString proposed =
        QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral("pic.jpg");
    const QString chosen =
        GetSaveFileName(nullptr, QCoreApplication::translate("QObject", "Save File"), proposed,
                        QCoreApplication::translate("QObject", "JPG File (*.jpg)"), QFileDialog::DontConfirmOverwrite);
    ExportPicture(chosen);
}

bool QIvsPcStatCtrl::ExportPicture(const QString& path)
{
    QwtPlot* chart = nullptr;
    if (m_stkWgtChart->currentWidget() == m_pgPolygram)
        chart = m_pPlot;
    else if (m_stkWgtChart->currentWidget() == m_pgHistogram)
        chart = m_pBarChart;
    if (!chart || path.isEmpty())
        return false;
    QwtPlotRenderer renderer;
    renderer.renderDocument(chart, path, QSizeF(300.0, 200.0), 85);
    return true;
}

} // namespace Wyn
