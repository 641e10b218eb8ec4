#include "ui/tvwall/QTVPlanEditor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <map>
#include <string>

#include "ui/common/QCommon.h"
#include "ui/tvwall/TVPlanName.h"

namespace Wyn {

QTVPlanEditor::QTVPlanEditor(QWidget* parent) : QWidget(parent) {}

void QTVPlanEditor::SetTVMatrixComponent(ITVMatrixTaskComponent* component)
{
    if (component)
        m_pComponent = component;
}

void QTVPlanEditor::ReleaseTVMatrixComponent()
{
    m_pComponent = nullptr;
}

QPushButton* QTVPlanEditor::MakeButton(const char* name, const QString& text)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(75, 24);
    return b;
}

void QTVPlanEditor::AddSaveAndCancel(QHBoxLayout* row, const QString& save, const QString& cancel)
{
    m_btnSave = MakeButton("m_btnSave", save);
    m_btnCancel = MakeButton("m_btnCancel", cancel);
    row->addWidget(m_btnSave);
    row->addWidget(m_btnCancel);
}

bool QTVPlanEditor::SavePlan(const QString& name, bool empty, std::list<TVWallProjEntry>& items, int projectKind)
{
    const bool adding = m_pComponent && m_nMode == 0;
    std::map<std::string, int> plans;
    if (adding)
        m_pComponent->GetProjectList(&plans);
    const char* refusal = TVPlanName::Refusal(name, adding, plans);
    if (!refusal && empty)
        refusal = QT_TRANSLATE_NOOP("QTVPlan", "The project is null, can not save!");
    if (refusal) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QTVPlan", refusal), QCommon::MsgOk);
        return false;
    }
    const QByteArray utf8 = name.toUtf8();
    if (adding)
        m_pComponent->AddProject(utf8.constData(), items, projectKind);
    else if (m_pComponent)
        m_pComponent->ModifyProject(utf8.constData(), items, projectKind);
    return true;
}

bool QTVPlanEditor::MayGiveUp()
{
    return !m_bModified || QCommon::ShowMessageBox(
                               this, QCoreApplication::translate("QTVPlan", "Plan has been modified,give up or not?"),
                               QCommon::MsgOkCancel) != QCommon::AnswerCancel;
}

} // namespace Wyn
