// The scheme list's loading of full records and its submission of edits.
#include <QTimer>
#include <cstring>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/AlarmScheme/SchemeDocuments.h"

namespace Wyn {

namespace {
const int kWatchdogMs = 10000;
}

void QAlarmSchemeListDlg::UpdateSchemeMapByName(std::string name)
{
    if (!m_pAlarmAnalyse)
        return;
    auto row = m_mapSchemeList.find(name);
    if (row == m_mapSchemeList.end())
        return;
    auto stored = m_mapAlarmScheme.find(name);
    std::unique_ptr<AlarmScheme_t> fresh;
    AlarmScheme_t* target = stored != m_mapAlarmScheme.end() ? stored->second : nullptr;
    if (!target) {
        fresh.reset(new AlarmScheme_t);
        target = fresh.get();
    }
    AlarmConfig config;
    if (m_pAlarmAnalyse->GetAlarmSchemeOtherInfo(name.c_str(), &config) != 0) {
        QBX_ERROR("QAlarmSchemeListDlg", "failed to get alarm scheme other info by name[%s]", name.c_str());
        return;
    }
    ApplySchemeConfig(config, *target);
    AlarmSchemeData data;
    if (m_pAlarmAnalyse->GetAlarmSchemeById(row->second->nDBId, &data) != 0) {
        QBX_ERROR("QAlarmSchemeListDlg", "failed to get alarm scheme by DBId[%d]", row->second->nDBId);
        return;
    }
    if (!ApplySchemeMetadata(data, *target))
        return;
    LoadSchemeSources(data, config, m_pDeviceInfo, *target);
    if (fresh)
        m_mapAlarmScheme[name] = fresh.release();
}

int QAlarmSchemeListDlg::SubmitAlarmScheme(bool bNoRefresh)
{
    if (!m_pAlarmAnalyse || !m_pCurAlarmScheme)
        return 1;
    AlarmScheme_t& edited = *m_pCurAlarmScheme;
    const std::string name = edited.strName;
    if (m_nOperator == OPERATOR_SCHEME_ADD && m_mapSchemeList.count(name))
        return 2;
    bool storedEdited = false;
    auto stored = m_mapAlarmScheme.find(name);
    if (stored == m_mapAlarmScheme.end()) {
        m_mapAlarmScheme[name] = m_pCurAlarmScheme;
        storedEdited = true;
    } else if (stored->second != m_pCurAlarmScheme) {
        AlarmScheme_t& s = *stored->second;
        if (m_nOperator == OPERATOR_SCHEME_STATUS) {
            s.nTemplateId = edited.nTemplateId;
        } else {
            s.strName = edited.strName;
            s.strDescription = edited.strDescription;
            s.bMapFlash = edited.bMapFlash;
            s.nDivide = edited.nDivide;
            s.bAutoPicture = edited.bAutoPicture;
            s.bLoopPlay = edited.bLoopPlay;
            s.nSoundMode = edited.nSoundMode;
            s.vecTimeSections = edited.vecTimeSections;
            s.mapSoundTable = edited.mapSoundTable;
            s.lstSources = edited.lstSources;
        }
    }
    int32_t status = edited.nStatus;
    int32_t metadataTemplate = edited.nTemplateId;
    if (m_nOperator == OPERATOR_SCHEME_STATUS) {
        auto row = m_mapSchemeList.find(name);
        if (row == m_mapSchemeList.end())
            return SubmitFailed(1, storedEdited);
        status = row->second->nStatus;
        metadataTemplate = row->second->nTemplateId;
    }
    AlarmSchemeData data;
    if (BuildSchemeDocuments(edited, metadataTemplate, data) != 0)
        return SubmitFailed(5, storedEdited);
    if (m_pAlarmAnalyse->SaveAlarmScheme(name.c_str(), edited.nTemplateId, status, edited.strDescription.c_str(),
                                         uint64_t(edited.nSchemeId), &data) == -1)
        return SubmitFailed(6, storedEdited);

    m_mapSchemeState[name] = 1;
    if (!m_mapSchemeList.count(name)) {
        auto* row = new SchemeListInfo_t;
        qbx::DStr::strcpy_x(row->szDesc, sizeof row->szDesc, edited.strDescription.c_str());
        qbx::DStr::strcpy_x(row->szSchemeName, sizeof row->szSchemeName, name.c_str());
        row->nDBId = -1;
        row->nTemplateId = edited.nTemplateId;
        row->nStatus = 0;
        m_mapSchemeList[name] = row;
    }
    if (!bNoRefresh)
        ShowScheme();
    if (storedEdited)
        m_pCurAlarmScheme = nullptr; // now the full record of the name
    m_nOperator = OPERATOR_SCHEME_NONE;
    m_pTimer->start(kWatchdogMs);
    return 0;
}

int QAlarmSchemeListDlg::SubmitFailed(int result, bool storedEdited)
{
    LoadSchemeList();
    if (m_pCurAlarmScheme) {
        const std::string name = m_pCurAlarmScheme->strName;
        if (storedEdited)
            m_mapAlarmScheme.erase(name);
        UpdateSchemeMapByName(name);
    }
    DiscardEdited();
    ShowScheme();
    return result;
}

} // namespace Wyn
