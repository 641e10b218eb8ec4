// The scheme list's in-table edits: status toggles, template choices, the
// check boxes and the batch pop-ups.
#include <QComboBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "qbx/DPrintLog.h"
#include "ui/AlarmScheme/QAlarmMultiSetSattusDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/common/QCheckBoxHeader.h"

namespace Wyn {

void QAlarmSchemeListDlg::OnTableViewAlarmSchemeClicked(const QModelIndex& index)
{
    RemoveCellWidget();
    m_nCurRow = index.row();
    m_nCurColumn = index.column();
    if (index.column() == 1) {
        OnBnClickedBtnAlarmSchemeStatus();
        return;
    }
    if (index.column() != 2)
        return;
    auto* combo = new QComboBox(this);
    for (const auto& t : m_mapTimeTemplate)
        combo->addItem(QString::fromUtf8(t.second->szName), QVariant::fromValue(quintptr(t.second)));
    combo->setCurrentIndex(-1);
    const QString shown = index.data(Qt::DisplayRole).toString();
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == shown)
            combo->setCurrentIndex(i);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, combo](int i) { OnCurrentIndexChangedTableView(combo->itemText(i)); });
    m_listAlarmScheme->setIndexWidget(index, combo);
}

void QAlarmSchemeListDlg::OnBnClickedBtnAlarmSchemeStatus()
{
    if (!m_pAlarmAnalyse)
        return;
    if (m_nCurRow < 0) {
        ShowMessage(tr("Be true select one alarm scheme!"));
        return;
    }
    RemoveCellWidget();
    SchemeListInfo_t* row = RowRecord(m_nCurRow);
    if (!row)
        return;
    const std::string name = row->szSchemeName;
    if (IsPending(name)) {
        ShowUploading(name);
        return;
    }
    if (row->nStatus == 0 && row->nTemplateId == 0) {
        ShowMessage(tr("Please select launch time first"));
        QBX_INFO("QAlarmSchemeListDlg", "%s have no templateId", name.c_str());
        return;
    }
    row->nStatus = row->nStatus == 1 ? 0 : 1;
    AlarmScheme_t* full = LoadedScheme(name);
    if (!full) {
        LoadSchemeList();
        ShowScheme();
        return;
    }
    DiscardEdited();
    m_pCurAlarmScheme = new AlarmScheme_t(*full);
    m_nOperator = OPERATOR_SCHEME_STATUS;
    SubmitAlarmScheme(false);
}

void QAlarmSchemeListDlg::OnCurrentIndexChangedTableView(const QString& text)
{
    const QModelIndex cell = m_pModel->index(m_nCurRow, m_nCurColumn);
    auto* combo = qobject_cast<QComboBox*>(m_listAlarmScheme->indexWidget(cell));
    if (!combo)
        return;
    const auto* chosen = reinterpret_cast<const Pavo::TimeTemplateInfo*>(combo->currentData().value<quintptr>());
    m_listAlarmScheme->setIndexWidget(cell, nullptr);
    combo->deleteLater();
    m_pModel->setData(cell, text, Qt::DisplayRole);
    SchemeListInfo_t* row = RowRecord(m_nCurRow);
    if (!row)
        return;
    const std::string name = row->szSchemeName;
    if (IsPending(name)) {
        ShowUploading(name);
        return;
    }
    const int32_t templateId = chosen ? chosen->nId : 0;
    row->nTemplateId = templateId;
    auto stored = m_mapAlarmScheme.find(name);
    if (stored != m_mapAlarmScheme.end())
        stored->second->nTemplateId = templateId;
    AlarmScheme_t* full = LoadedScheme(name);
    if (!full) {
        LoadSchemeList();
        ShowScheme();
        return;
    }
    DiscardEdited();
    m_pCurAlarmScheme = new AlarmScheme_t(*full);
    m_pCurAlarmScheme->nTemplateId = templateId;
    m_pCurAlarmScheme->nStatus = row->nStatus;
    m_nOperator = OPERATOR_SCHEME_MODIFY;
    SubmitAlarmScheme(false);
}

void QAlarmSchemeListDlg::OnSelectAllSchemeRows(int logindex, bool bChecked)
{
    if (logindex == 0) {
        const QSignalBlocker block(m_pModel);
        for (int row = 0; row < m_pModel->rowCount(); ++row)
            m_pModel->item(row, 0)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
        m_listAlarmScheme->viewport()->update();
        return;
    }
    if (logindex != 1 && logindex != 2)
        return;
    MoveMultiSetDlg(logindex);
    m_pMultiSetStatusDlg->setVisible(logindex == 1);
    m_pMultiSetAlarmTemDlg->setVisible(logindex == 2);
    if (logindex == 1)
        m_pMultiSetStatusDlg->raise();
    else
        m_pMultiSetAlarmTemDlg->raise();
}

void QAlarmSchemeListDlg::tableItemChanged(QStandardItem* item)
{
    if (!item || item->column() != 0)
        return;
    const Qt::CheckState state = item->checkState();
    const QModelIndexList selected = m_listAlarmScheme->selectionModel()->selectedRows();
    bool inSelection = false;
    for (const QModelIndex& i : selected)
        inSelection = inSelection || i.row() == item->row();
    if (inSelection) {
        const QSignalBlocker block(m_pModel);
        for (const QModelIndex& i : selected)
            m_pModel->item(i.row(), 0)->setCheckState(state);
        m_listAlarmScheme->viewport()->update();
    }
    bool all = state == Qt::Checked;
    for (int row = 0; all && row < m_pModel->rowCount(); ++row)
        all = m_pModel->item(row, 0)->checkState() == Qt::Checked;
    m_pCheckBoxHeader->SetChecked(0, all);
}

void QAlarmSchemeListDlg::MoveMultiSetDlg(int column)
{
    const int x = m_pCheckBoxHeader->sectionViewportPosition(column);
    const int w = m_pCheckBoxHeader->sectionSize(column);
    if (x + w - 20 > m_listAlarmScheme->rect().right())
        return;
    const QPoint at = m_listAlarmScheme->mapTo(this, QPoint(x + w - 79, 0));
    const int y = height() - m_listAlarmScheme->height() - 101;
    if (column == 1) {
        m_pMultiSetStatusDlg->move(at.x(), y);
        m_pMultiSetStatusDlg->ResetSelection();
    } else {
        m_pMultiSetAlarmTemDlg->move(at.x(), y);
        m_pMultiSetAlarmTemDlg->ResetSelection();
    }
}

void QAlarmSchemeListDlg::OnMultiSetStatusFinished()
{
    if (!m_bMultiSetIdle) {
        ShowMessage(tr("Please wait until other operation complete"));
        return;
    }
    m_pMultiSetStatusDlg->hide();
    if (m_pModel->rowCount() == 0)
        return;
    SchemeListInfo_t* pending = nullptr;
    switch (JudgeCanMultiSetStatus(pending)) {
    case 0: ShowUploading(pending->szSchemeName); break;
    case 3: ShowMessage(tr("Please select launch time first")); break;
    case 1:
        if (m_pMultiSetStatusDlg->GetCurrentIndex() == 0)
            SetMultiStatus(1);
        else if (m_pMultiSetStatusDlg->GetCurrentIndex() == 1)
            SetMultiStatus(0);
        break;
    default: break;
    }
}

void QAlarmSchemeListDlg::OnMultiSetAlarmTempFinished()
{
    if (!m_bMultiSetIdle) {
        ShowMessage(tr("Please wait until other operation complete"));
        return;
    }
    m_pMultiSetAlarmTemDlg->hide();
    if (m_pModel->rowCount() == 0)
        return;
    SchemeListInfo_t* pending = nullptr;
    switch (JudgeCanMultiSetAlarmTimeTemp(pending)) {
    case 0: ShowUploading(pending->szSchemeName); break;
    case 2: break;
    default: SetMultiAlarmTimeTemp(m_pMultiSetAlarmTemDlg->GetSelectedTemplateId()); break;
    }
}

int QAlarmSchemeListDlg::JudgeCanMultiSetStatus(SchemeListInfo_t*& pending)
{
    bool closedWithout = false;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        SchemeListInfo_t* r = RowRecord(row);
        if (!r) {
            QBX_ERROR("QAlarmSchemeListDlg", "JudgeCanMultiSet SchemeListInfo_t is Null,rowcount = %d, row = %d",
                      m_pModel->rowCount(), row);
            return 2;
        }
        if (IsPending(r->szSchemeName)) {
            pending = r;
            return 0;
        }
        if (r->nStatus == 0 && r->nTemplateId == 0)
            closedWithout = true;
    }
    return closedWithout ? 3 : 1;
}

int QAlarmSchemeListDlg::JudgeCanMultiSetAlarmTimeTemp(SchemeListInfo_t*& pending)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        SchemeListInfo_t* r = RowRecord(row);
        if (!r) {
            QBX_ERROR("QAlarmSchemeListDlg",
                      "JudgeCanMultiSetAlarmTimeTemp SchemeListInfo_t is Null,rowcount = %d, row = %d",
                      m_pModel->rowCount(), row);
            return 2;
        }
        if (IsPending(r->szSchemeName)) {
            pending = r;
            return 0;
        }
    }
    return 1;
}

void QAlarmSchemeListDlg::SetMultiStatus(int status)
{
    const int rows = m_pModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (row == 0)
            m_bMultiSetIdle = false;
        SchemeListInfo_t* r = RowRecord(row);
        if (!r)
            return;
        const std::string name = r->szSchemeName;
        if (r->nStatus != status) {
            if (IsPending(name)) {
                QBX_ERROR("QAlarmSchemeListDlg", "SetMultiStatus: Schemename=%s is Uploading", name.c_str());
                return;
            }
            if (r->nStatus == 0 && r->nTemplateId == 0) {
                QBX_ERROR("QAlarmSchemeListDlg", "SetMultiStatus: Schemename=%s is close and templateid is 0",
                          name.c_str());
                return;
            }
            r->nStatus = status;
            AlarmScheme_t* full = LoadedScheme(name);
            if (!full) {
                LoadSchemeList();
                ShowScheme();
                return;
            }
            DiscardEdited();
            m_pCurAlarmScheme = new AlarmScheme_t(*full);
            m_pCurAlarmScheme->nStatus = status;
            m_nOperator = OPERATOR_SCHEME_STATUS;
            SubmitAlarmScheme(true);
        }
        if (row == rows - 1)
            m_bMultiSetIdle = true;
    }
}

void QAlarmSchemeListDlg::SetMultiAlarmTimeTemp(int templateId)
{
    const int rows = m_pModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (row == 0)
            m_bMultiSetIdle = false;
        SchemeListInfo_t* r = RowRecord(row);
        if (!r) {
            QBX_ERROR("QAlarmSchemeListDlg",
                      "SetMultiAlarmTimeTemp: rowcount = %d, row = %d  SchemeListInfo_t info is null", rows, row);
            return;
        }
        const std::string name = r->szSchemeName;
        if (r->nTemplateId != templateId) {
            if (IsPending(name)) {
                QBX_ERROR("QAlarmSchemeListDlg", "SetMultiAlarmTimeTemp: Schemename=%s is Uploading", name.c_str());
                return;
            }
            r->nTemplateId = templateId;
            auto stored = m_mapAlarmScheme.find(name);
            if (stored != m_mapAlarmScheme.end())
                stored->second->nTemplateId = templateId;
            AlarmScheme_t* full = LoadedScheme(name);
            if (!full) {
                LoadSchemeList();
                ShowScheme();
                return;
            }
            DiscardEdited();
            m_pCurAlarmScheme = new AlarmScheme_t(*full);
            m_pCurAlarmScheme->nTemplateId = templateId;
            m_pCurAlarmScheme->nStatus = r->nStatus;
            m_nOperator = OPERATOR_SCHEME_MODIFY;
            SubmitAlarmScheme(true);
        }
        if (row == rows - 1)
            m_bMultiSetIdle = true;
    }
}

} // namespace Wyn
