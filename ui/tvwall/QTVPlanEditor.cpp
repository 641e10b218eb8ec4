#include "ui/tvwall/QTVPlanEditor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/tvwall/TVPlanName.h"
#include "ui/common/TextWidth.h"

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

QHBoxLayout* QTVPlanEditor::AddNameRow(QVBoxLayout* v, const QString& caption, const char* editName, QZVLineEdit** edit)
{
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("labIcon"));
    icon->setFixedSize(24, 24);
    head->addWidget(icon);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("label_2"));
    head->addWidget(label);
    *edit = new QZVLineEdit(this);
    (*edit)->setObjectName(QString::fromLatin1(editName));
    (*edit)->setFixedWidth(160);
    head->addWidget(*edit);
    v->addLayout(head);
    return head;
}

QVBoxLayout* QTVPlanEditor::AddContainer(QVBoxLayout* v)
{
    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("wgtContainer"));
    auto* c = new QVBoxLayout(container);
    c->setContentsMargins(0, 0, 0, 0);
    v->addWidget(container, 1);
    return c;
}

QPushButton* QTVPlanEditor::MakeButton(const char* name, const QString& text)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedHeight(24);
    TextWidth::AtLeast(b, 75);
    return b;
}

void QTVPlanEditor::AddSaveAndCancel(QHBoxLayout* row, const QString& save, const QString& cancel)
{
    m_btnSave = MakeButton("m_btnSave", save);
    m_btnCancel = MakeButton("m_btnCancel", cancel);
    row->addWidget(m_btnSave);
    row->addWidget(m_btnCancel);
}

bool QTVPlanEditor::SavePlan(const QString& name, bool empty, std::list<TVWallPlanItem>& items, int projectKind)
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
