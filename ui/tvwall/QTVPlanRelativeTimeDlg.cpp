#include "ui/tvwall/QTVPlanRelativeTimeDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/QZVComboBox.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/TVPlanName.h"

namespace Wyn {

namespace {

const char* const kDefaultStay = "30";

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

QTVPlanRelativeTimeDlg::QTVPlanRelativeTimeDlg(QWidget* parent) : QTVPlanEditor(parent)
{
    setObjectName(QStringLiteral("QTVPlanRelativeTimeDlg"));
    setWindowTitle(QStringLiteral("QTVPlanRelativeTimeDlg"));
    resize(911, 689);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(9, 9, 9, 9);
    QHBoxLayout* head = AddNameRow(v, tr("plan name"), "editTaskName", &editTaskName);
    head->addStretch();
    auto* iconTask = MakeLabel(this, "labIconTask", QString());
    iconTask->setFixedSize(24, 24);
    head->addWidget(iconTask);
    cmbTaskList = new QZVComboBox(this);
    cmbTaskList->setObjectName(QStringLiteral("cmbTaskList"));
    cmbTaskList->setFixedWidth(120);
    head->addWidget(cmbTaskList);
    head->addWidget(MakeLabel(this, "label_4", tr("stay times")));
    editStayTimes = new QLineEdit(QString::fromLatin1(kDefaultStay), this);
    editStayTimes->setObjectName(QStringLiteral("editStayTimes"));
    editStayTimes->setFixedWidth(40);
    head->addWidget(editStayTimes);
    auto* range = MakeLabel(this, "label_5", tr("min(1min-1440mins)"));
    range->setFixedWidth(135);
    head->addWidget(range);
    m_btnAdd = MakeButton("m_btnAdd", tr("add task"));
    head->addWidget(m_btnAdd);

    QVBoxLayout* c = AddContainer(v);
    m_pThumbContainer = new QThumbContainer(c->parentWidget(), 1);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    m_pThumbContainer->SetFirstThumbFixed(false);
    m_pThumbContainer->SetOrientation(2);
    c->addWidget(m_pThumbContainer);

    auto* foot = new QHBoxLayout;
    foot->addStretch();
    AddSaveAndCancel(foot, tr("save"), tr("cancel"));
    v->addLayout(foot);

    connect(m_btnAdd, &QPushButton::clicked, this, &QTVPlanRelativeTimeDlg::OnBtnAddClick);
    connect(m_btnSave, &QPushButton::clicked, this, &QTVPlanRelativeTimeDlg::OnBtnSaveClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &QTVPlanRelativeTimeDlg::OnBtnCancelClick);
    connect(this, &QTVPlanRelativeTimeDlg::sgnDrag, m_pThumbContainer, &QThumbContainer::onHandleDrag);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QTVPlanRelativeTimeDlg::ResetPlan()
{
    m_pThumbContainer->ClearThumbs(true);
    cmbTaskList->clear();
    editStayTimes->setText(QString::fromLatin1(kDefaultStay));
    editTaskName->SetElidedText(QString(), false);
    cmbTaskList->setCurrentIndex(0);
    m_bModified = false;
}

void QTVPlanRelativeTimeDlg::SetAddMode()
{
    m_nMode = 0;
    editTaskName->setEnabled(true);
}

void QTVPlanRelativeTimeDlg::SetTaskList(const std::list<TVWallTaskRef>& tasks)
{
    cmbTaskList->clear();
    for (const TVWallTaskRef& t : tasks)
        cmbTaskList->addItem(QString::fromStdString(t.name), t.id);
}

void QTVPlanRelativeTimeDlg::LoadPlan(const QString& name, const std::list<TVWallPlanItem>& items)
{
    if (name.isEmpty())
        return;
    m_nMode = 1;
    editTaskName->SetElidedText(name, true);
    editTaskName->setEnabled(false);
    for (const TVWallPlanItem& item : items) {
        const int index = cmbTaskList->findData(item.taskId);
        AppendThumb(item.taskId, QString::number(item.stayTime / 60),
                    index >= 0 ? cmbTaskList->itemText(index) : QString());
    }
}

void QTVPlanRelativeTimeDlg::AppendThumb(int taskId, const QString& stay, const QString& taskName)
{
    TVWallScreenMap screens;
    TVWallScreenWndMap layout;
    if (m_pComponent) {
        m_pComponent->GetWallScreens(&screens);
        m_pComponent->GetTaskWndLayout(taskId, &layout);
    }
    auto* thumb = new QScreenThumbnail(m_pThumbContainer->GetThumbWidget(), 2, 200, 180);
    thumb->SetScreenInfo(taskId, stay, taskName);
    thumb->SetScreenLayout(screens, layout);
    connect(thumb, &QScreenThumbnail::sgnThumbnailOperator, this, &QTVPlanRelativeTimeDlg::OnThumbnailOperator);
    connect(thumb, &QScreenThumbnail::sgnThumbnailDrag, this, &QTVPlanRelativeTimeDlg::OnDrag);
    m_pThumbContainer->AddThumb(thumb);
}

void QTVPlanRelativeTimeDlg::OnBtnAddClick()
{
    if (!m_pComponent || cmbTaskList->currentIndex() < 0)
        return;
    const QString taskName = cmbTaskList->currentText();
    const QString stay = editStayTimes->text();
    if (const char* refusal = TVPlanName::StayRefusal(stay)) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QTVPlan", refusal), QCommon::MsgOk);
        editStayTimes->setText(QString::fromLatin1(kDefaultStay));
        return;
    }
    AppendThumb(cmbTaskList->currentData().toInt(), stay, taskName);
    m_bModified = true;
}

void QTVPlanRelativeTimeDlg::OnThumbnailOperator(int, int, int operation, QWidget* thumb, QString text)
{
    auto* tile = qobject_cast<QScreenThumbnail*>(thumb);
    if (!tile || m_pThumbContainer->GetThumbIndex(tile) < 0)
        return;
    if (operation == 1) {
        m_pThumbContainer->RemoveThumb(tile);
        m_bModified = true;
    } else if (operation == 2) {
        if (const char* refusal = TVPlanName::StayRefusal(text)) {
            QCommon::ShowMessageBox(this, QCoreApplication::translate("QTVPlan", refusal), QCommon::MsgOk);
            tile->SetTitle(QString::fromLatin1(kDefaultStay));
            return;
        }
        tile->SetTitle(text);
        m_bModified = true;
    }
}

void QTVPlanRelativeTimeDlg::OnDrag(QWidget* thumb)
{
    m_bModified = true;
    emit sgnDrag(thumb);
}

void QTVPlanRelativeTimeDlg::OnBtnSaveClick()
{
    const QString name = editTaskName->GetFullText();
    std::list<TVWallPlanItem> items;
    for (int i = 0; i < m_pThumbContainer->GetThumbCount(); ++i) {
        auto* tile = qobject_cast<QScreenThumbnail*>(m_pThumbContainer->GetThumb(i));
        if (!tile)
            continue;
        int taskId = -1;
        QString stay;
        tile->GetScreenInfo(&taskId, &stay);
        items.push_back({taskId, 0, 0, int(stay.toUInt() * 60)});
    }
    if (!SavePlan(name, m_pThumbContainer->GetThumbCount() <= 0, items, 1))
        return;
    emit sgnRelativeTimeSave(m_nMode, 2, name);
    m_bModified = false;
}

void QTVPlanRelativeTimeDlg::OnBtnCancelClick()
{
    if (!MayGiveUp())
        return;
    emit sgnRelativeTimeCancel(2);
}

} // namespace Wyn
