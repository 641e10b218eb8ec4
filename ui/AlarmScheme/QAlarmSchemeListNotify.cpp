// The scheme list's answers and notices from the alarm-analysis component.
// The listener operations run on the component's thread: they only copy
// their texts and emit queued signals; the slots own and free the copies.
#include <QTimer>
#include <cstring>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/common/QCommonMessage.h"

namespace Wyn {

namespace {
char* CopyText(const char* text)
{
    const size_t n = text ? strlen(text) : 0;
    char* copy = new char[n + 1];
    if (n)
        std::memcpy(copy, text, n);
    copy[n] = '\0';
    return copy;
}
} // namespace

int QAlarmSchemeListDlg::OnSaveAlarmScheme(int result, long long, const char* schemeName)
{
    emit sgnSaveAlarmSchemeNotify(result, CopyText(schemeName));
    return 0;
}

int QAlarmSchemeListDlg::OnDelAlarmScheme(int result, long long, const char* schemeName)
{
    emit sgnDelAlarmSchemeNotify(result, CopyText(schemeName));
    return 0;
}

int QAlarmSchemeListDlg::OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*)
{
    emit sgnUpdateTimeTemplateNotify(0, 0);
    return 0;
}

int QAlarmSchemeListDlg::OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, long long schemeId, const char*,
                                             const char* message)
{
    char* address = new char[4096]();
    if (message)
        strncpy(address, message, 4095);
    emit sgnUpdateAlarmSchemeNotify(schemeId, address);
    return 0;
}

void QAlarmSchemeListDlg::OnSaveAlarmSchemeNotify(long result, char* name)
{
    std::unique_ptr<char[]> own(name);
    if (m_pTimer->isActive())
        m_pTimer->stop();
    LoadSchemeList();
    if (m_mapSchemeList.count(name))
        m_mapSchemeState[name] = 0;
    if (result != 0) {
        ShowMessage(tr("Failed save scheme"));
        UpdateSchemeMapByName(name);
    }
    ShowScheme();
}

void QAlarmSchemeListDlg::OnDelAlarmSchemeNotify(long result, char* name)
{
    std::unique_ptr<char[]> own(name);
    if (m_pTimer->isActive())
        m_pTimer->stop();
    if (m_mapSchemeList.count(name))
        m_mapSchemeState[name] = 0;
    if (result == 0)
        return;
    ShowMessage(tr("Failed save delete"));
    LoadSchemeList();
    ShowScheme();
}

void QAlarmSchemeListDlg::OnUpdateTimeTemplateNotify(long, long)
{
    if (!m_pAlarmAnalyse)
        return;
    LoadTimeTemplates();
    LoadSchemeList();
    QBX_INFO("QAlarmSchemeListDlg", "OnUpdateTimeTemplateNotify size = %d", int(m_mapTimeTemplate.size()));
    ShowScheme();
}

void QAlarmSchemeListDlg::OnUpdateAlarmSchemeNotify(long long schemeId, char* address)
{
    std::unique_ptr<char[]> own(address);
    if (!m_pAlarmAnalyse)
        return;
    if (m_nOperator == OPERATOR_SCHEME_MODIFY && m_pCurAlarmScheme && m_pCurAlarmScheme->nSchemeId == schemeId) {
        const QString question = tr("The current shceme has been modified by IP:%1! Are you want to update data?")
                                     .arg(QString::fromUtf8(address));
        if (QCommon::ShowMessageBox(this, question, QCommon::MsgOkCancel) != QCommon::AnswerOk) {
            EditAlarmScheme();
            return;
        }
        UpdateSchemeMapByName(m_pCurAlarmScheme->strName);
        show();
        m_nOperator = OPERATOR_SCHEME_NONE;
        emit sgnSetConfigDlgVisible(false);
    }
    LoadSchemeList();
    ShowScheme();
}

void QAlarmSchemeListDlg::OnTimer()
{
    m_pTimer->stop();
    ShowMessage(tr("Too long no saving."));
    ReloadSchemeList();
}

} // namespace Wyn
