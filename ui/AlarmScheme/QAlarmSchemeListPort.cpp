// The scheme list's export of checked schemes into a package file and its
// import of the schemes of one.
#include <QFileDialog>
#include <QStandardItemModel>
#include <QStringList>
#include <memory>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/AlarmAnalyse/XMLAlarmParser.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/AlarmScheme/SchemeDocuments.h"
#include "ui/AlarmScheme/SchemePackage.h"
#include "ui/AlarmScheme/SchemeTextRules.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {

const unsigned kDocumentBuffer = 0x200000;

bool PrintDocument(AlarmSchemeData& data, std::string& text)
{
    XMLAlarmParser parser(&data);
    std::unique_ptr<char[]> buffer(new char[kDocumentBuffer]());
    int length = 0;
    if (parser.SaveBuffer(buffer.get(), kDocumentBuffer, length, ALARM_SECTION_ALL) == 0 && length >= 1) {
        text.assign(buffer.get(), size_t(length));
        return true;
    }
    if (length < 1)
        return false;
    buffer.reset(new (std::nothrow) char[size_t(length) + 1]());
    if (!buffer || parser.SaveBuffer(buffer.get(), unsigned(length) + 1, length, ALARM_SECTION_ALL) != 0)
        return false;
    text.assign(buffer.get(), size_t(length));
    return true;
}

} // namespace

void QAlarmSchemeListDlg::OnBnClickedBtnExport()
{
    if (!m_pAlarmAnalyse)
        return;
    const int rows = m_pModel->rowCount();
    if (rows == 0) {
        ShowMessage(tr("Please add alarm scheme firstly."));
        return;
    }
    bool any = false;
    for (int row = 0; row < rows; ++row)
        any = any || RowChecked(row);
    if (!any) {
        ShowMessage(tr("no scheme is selected."));
        return;
    }
    for (int row = 0; row < rows; ++row) {
        if (!RowChecked(row))
            continue;
        SchemeListInfo_t* r = RowRecord(row);
        if (!r) {
            ShowMessage(tr("no scheme is selected."));
            continue;
        }
        if (r->nStatus == 1) {
            ShowMessage(tr("Can't export alarm scheme which is opening"));
            return;
        }
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as..."), QString(), tr("XML files (*.xml)"));
    if (path.isEmpty())
        return;
    SchemeTextList texts;
    QStringList failed;
    for (int row = 0; row < rows; ++row) {
        if (!RowChecked(row))
            continue;
        SchemeListInfo_t* r = RowRecord(row);
        if (!r) {
            ShowMessage(tr("no scheme is selected."));
            continue;
        }
        const std::string name = r->szSchemeName;
        AlarmSchemeData data;
        if (m_pAlarmAnalyse->GetAlarmSchemeById(r->nDBId, &data) != 0) {
            failed << QString::fromUtf8(name.c_str());
            continue;
        }
        if (!m_mapAlarmScheme.count(name))
            UpdateSchemeMapByName(name);
        std::string text;
        if (!PrintDocument(data, text)) {
            failed << QString::fromUtf8(name.c_str());
            continue;
        }
        texts.push_back(text);
    }
    if (WriteSchemePackage(texts, path.toLocal8Bit().toStdString()) != 0) {
        QBX_ERROR("QAlarmSchemeListDlg", "the scheme package %s was not written", path.toLocal8Bit().constData());
        ShowMessage(tr("The scheme file could not be written."));
        return;
    }
    if (!failed.isEmpty())
        ShowMessage(failed.join(QLatin1Char(',')) + tr("shcheme export failed!"));
    else
        ShowMessage(tr("Succeeded to export alarm scheme."));
}

void QAlarmSchemeListDlg::OnBnClickedBtnImport()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Select a scheme file"), QString(), tr("XML files (*.xml)"));
    if (path.isEmpty())
        return;
    SchemeTextList texts;
    if (ReadSchemePackage(texts, path.toLocal8Bit().toStdString()) != 0) {
        ShowMessage(tr("Scheme parse failed!"));
        return;
    }
    if (texts.size() > 10)
        ShowMessage(tr("Scheme count is large,maybe need more time!"));
    const quint32 start = QNoDstDateTime::currentDateTime().toTime_t();
    int count = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int r = ImportScheme(texts[i], int(i), start);
        if (r < 0)
            return;
        count += r;
    }
    if (count > 0)
        ShowMessage(tr("The count of scheme file that Imported is:") + QStringLiteral("%1.").arg(count));
    else
        ShowMessage(tr(" The scheme file was failed to import!"));
}

int QAlarmSchemeListDlg::ImportScheme(const std::string& text, int index, quint32 startTime)
{
    AlarmSchemeData data;
    std::string buffer = text;
    XMLAlarmParser parser(&data);
    if (parser.ParseBuffer(&buffer[0], int(buffer.size()) + 1, true) != 0) {
        QBX_ERROR("QAlarmSchemeListDlg", "Failed to import alarm scheme, scheme parse failed!");
        return 0;
    }
    if (data.Metadata().empty() || data.Links().empty())
        return 0;
    const AlarmMetadata& metadata = *data.Metadata().front();
    const std::string name = metadata.schemeName;
    const std::string* description = metadata.GetOther(0);
    const int fault =
        CheckSchemeTexts(QString::fromUtf8(name.c_str()), QString::fromUtf8(description ? description->c_str() : ""));
    if (fault != SCHEME_TEXT_OK) {
        QBX_ERROR("QAlarmSchemeListDlg", "Failed to import alarm scheme, name or description refused (rule %d)", fault);
        return 0;
    }
    if (m_mapSchemeList.count(name)) {
        int row = -1;
        for (int r = 0; r < m_pModel->rowCount() && row < 0; ++r)
            if (m_pModel->item(r, 3)->text() == QString::fromUtf8(name.c_str()))
                row = r;
        if (row < 0 || !DeleteSchemeAtRow(row))
            return 0;
    }
    if (int(m_mapAlarmScheme.size()) >= m_nMaxSchemeNum) {
        ShowMessage(tr("The max count of scheme is %1!").arg(m_nMaxSchemeNum));
        return -1;
    }
    DiscardEdited();
    m_pCurAlarmScheme = new AlarmScheme_t;
    AlarmScheme_t& scheme = *m_pCurAlarmScheme;
    scheme.nSchemeId = int64_t(startTime) + index;
    scheme.strName = name;
    if (description)
        scheme.strDescription = *description;
    const std::string* configText = data.Links().front()->GetTodo(0);
    if (!configText)
        return 0;
    AlarmConfig config;
    if (config.ParseBuffer(configText->c_str(), int(configText->size())) != 0) {
        QBX_ERROR("QAlarmSchemeListDlg", "Failed to import alarm scheme, alarm config parser failed!");
        return 0;
    }
    ApplySchemeConfig(config, scheme);
    scheme.nTemplateId = metadata.templateId;
    LoadSchemeSources(data, config, m_pDeviceInfo, scheme);
    m_nOperator = OPERATOR_SCHEME_ADD;
    emit sgnInitAlarmScheme(m_pCurAlarmScheme, OPERATOR_SCHEME_ADD, false);
    SubmitAlarmScheme(false);
    return 1;
}

} // namespace Wyn
