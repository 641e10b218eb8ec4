#include "ui/tvwall/QSetMatrixPlanDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QThumbWidget.h"
#include "ui/tvwall/QTVPlanFixedTimeDlg.h"
#include "ui/tvwall/QTVPlanRelativeTimeDlg.h"
#include "ui/tvwall/QTVPlanThumbnail.h"

namespace Wyn {

QSetMatrixPlanDlg::QSetMatrixPlanDlg(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName(QStringLiteral("QSetMatrixPlanDlg"));
    resize(772, 647);
    setWindowFlags(windowFlags() | Qt::Dialog);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(7, 5, 7, 5);

    wgtTitle = new QWidget(this);
    wgtTitle->setObjectName(QStringLiteral("wgtTitle"));
    wgtTitle->setFixedHeight(30);
    auto* title = new QHBoxLayout(wgtTitle);
    title->setSpacing(6);
    title->setContentsMargins(5, 0, 5, 5);
    labTVWall = new QLabel(wgtTitle);
    labTVWall->setObjectName(QStringLiteral("labTVWall"));
    labTVWall->setFixedSize(24, 24);
    title->addWidget(labTVWall);
    labTitle = new QLabel(tr("TVWall Plan"), wgtTitle);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    title->addWidget(labTitle);
    title->addStretch();
    m_btnClose = new QPushButton(wgtTitle);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    title->addWidget(m_btnClose);
    outer->addWidget(wgtTitle);

    auto* wgtBg = new QWidget(this);
    wgtBg->setObjectName(QStringLiteral("wgtBg"));
    wgtBg->setAttribute(Qt::WA_StyledBackground);
    auto* body = new QVBoxLayout(wgtBg);
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(wgtBg);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto* pgMain = new QWidget(stackedWidget);
    pgMain->setObjectName(QStringLiteral("pgMain"));
    auto* mainLayout = new QVBoxLayout(pgMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_pThumbContainer = new QThumbContainer(pgMain, 1);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    mainLayout->addWidget(m_pThumbContainer);
    stackedWidget->addWidget(pgMain);
    auto* pgFixedTime = new QWidget(stackedWidget);
    pgFixedTime->setObjectName(QStringLiteral("pgFixedTime"));
    auto* fixedLayout = new QVBoxLayout(pgFixedTime);
    fixedLayout->setContentsMargins(0, 0, 0, 0);
    m_pFixedTimeDlg = new QTVPlanFixedTimeDlg(pgFixedTime);
    m_pFixedTimeDlg->setObjectName(QStringLiteral("m_pFixedTimeDlg"));
    fixedLayout->addWidget(m_pFixedTimeDlg);
    stackedWidget->addWidget(pgFixedTime);
    auto* pgRelativeTime = new QWidget(stackedWidget);
    pgRelativeTime->setObjectName(QStringLiteral("pgRelativeTime"));
    auto* relativeLayout = new QVBoxLayout(pgRelativeTime);
    relativeLayout->setContentsMargins(0, 0, 0, 0);
    m_pRelativeTimeDlg = new QTVPlanRelativeTimeDlg(pgRelativeTime);
    m_pRelativeTimeDlg->setObjectName(QStringLiteral("m_pRelativeTimeDlg"));
    relativeLayout->addWidget(m_pRelativeTimeDlg);
    stackedWidget->addWidget(pgRelativeTime);
    body->addWidget(stackedWidget);
    outer->addWidget(wgtBg, 1);

    connect(m_pFixedTimeDlg, &QTVPlanFixedTimeDlg::sgnFixedTimeCancel, this, &QSetMatrixPlanDlg::OnTvPlanCancel);
    connect(m_pFixedTimeDlg, &QTVPlanFixedTimeDlg::sgnFixedTimeSave, this, &QSetMatrixPlanDlg::OnTvPlanSave);
    connect(m_pRelativeTimeDlg, &QTVPlanRelativeTimeDlg::sgnRelativeTimeCancel, this,
            &QSetMatrixPlanDlg::OnTvPlanCancel);
    connect(m_pRelativeTimeDlg, &QTVPlanRelativeTimeDlg::sgnRelativeTimeSave, this, &QSetMatrixPlanDlg::OnTvPlanSave);
    connect(m_btnClose, &QPushButton::clicked, this, &QSetMatrixPlanDlg::OnBtnCloseClick);

    stackedWidget->setCurrentIndex(0);
    m_pThumbContainer->SetOrientation(2);
    m_pAddThumb = new QTVPlanThumbnail(m_pThumbContainer->GetThumbWidget(), 0);
    connect(m_pAddThumb, &QTVPlanThumbnail::sgnAddTask, this, &QSetMatrixPlanDlg::OnTvTaskThumbAddTask);
    m_pThumbContainer->AddThumb(m_pAddThumb);
    setWindowTitle(tr("QSetMatrixPlanDlg"));
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QSetMatrixPlanDlg::SetTVMatrixComponent(ITVMatrixTaskComponent* component)
{
    if (!component)
        return;
    m_pComponent = component;
    m_pFixedTimeDlg->SetTVMatrixComponent(component);
    m_pRelativeTimeDlg->SetTVMatrixComponent(component);
}

void QSetMatrixPlanDlg::ReleaseTVMatrixComponent()
{
    m_pComponent = nullptr;
    m_pFixedTimeDlg->ReleaseTVMatrixComponent();
    m_pRelativeTimeDlg->ReleaseTVMatrixComponent();
}

void QSetMatrixPlanDlg::ShowPage(int page)
{
    static const char* const titles[3] = {QT_TR_NOOP("TVWall Plan-%1"), QT_TR_NOOP("Fixed Time Plan-%1"),
                                          QT_TR_NOOP("Relative Time Plan-%1")};
    stackedWidget->setCurrentIndex(page);
    labTitle->setText(tr(titles[page]).arg(m_strWallName, 0, QLatin1Char(' ')));
}

QTVPlanThumbnail* QSetMatrixPlanDlg::AddPlanThumb(int kind, const QString& name)
{
    auto* thumb = new QTVPlanThumbnail(m_pThumbContainer->GetThumbWidget(), kind);
    connect(thumb, &QTVPlanThumbnail::sgnOperator, this, &QSetMatrixPlanDlg::OnTvTaskThumbOperator);
    m_pThumbContainer->AddThumb(thumb);
    thumb->SetPlanName(name);
    return thumb;
}

void QSetMatrixPlanDlg::SetTVWall(int wallId, const QString& wallName, const std::list<TVWallTaskRef>& tasks)
{
    if (!m_pComponent)
        return;
    m_pThumbContainer->ClearThumbs(true);
    m_pRunningThumb = nullptr;
    m_strWallName = wallName;
    m_tasks = tasks;
    m_nWallId = wallId;
    std::string running;
    m_pComponent->GetCurrentProjectName(wallId, running);
    std::map<std::string, int> plans;
    m_pComponent->GetProjectList(&plans);
    for (const auto& plan : plans) {
        const QString name = QString::fromStdString(plan.first);
        QTVPlanThumbnail* thumb = AddPlanThumb(plan.second + 1, name);
        if (!running.empty() && QString::fromStdString(running) == name) {
            thumb->SetRunning(true);
            m_pRunningThumb = thumb;
        }
    }
    ShowPage(0);
}

void QSetMatrixPlanDlg::SetTaskList(const std::list<TVWallTaskRef>& tasks)
{
    if (&tasks != &m_tasks)
        m_tasks = tasks;
    if (stackedWidget->currentIndex() == 1)
        m_pFixedTimeDlg->SetTaskList(m_tasks);
    else if (stackedWidget->currentIndex() == 2)
        m_pRelativeTimeDlg->SetTaskList(m_tasks);
}

void QSetMatrixPlanDlg::SetTVWallName(const QString& name)
{
    m_strWallName = name;
    ShowPage(stackedWidget->currentIndex());
}

void QSetMatrixPlanDlg::OnTvTaskThumbAddTask(int kind)
{
    if (kind == 1) {
        ShowPage(1);
        m_pFixedTimeDlg->ResetPlan();
        m_pFixedTimeDlg->SetAddMode();
        m_pFixedTimeDlg->SetTaskList(m_tasks);
    } else if (kind == 2) {
        ShowPage(2);
        m_pRelativeTimeDlg->ResetPlan();
        m_pRelativeTimeDlg->SetAddMode();
        m_pRelativeTimeDlg->SetTaskList(m_tasks);
    }
}

void QSetMatrixPlanDlg::OnTvTaskThumbOperator(int operation, int kind, QWidget* thumb)
{
    auto* tile = qobject_cast<QTVPlanThumbnail*>(thumb);
    if (!tile)
        return;
    const QString name = tile->GetPlanName();
    if (operation == 0) {
        if (!m_pComponent)
            return;
        std::list<TVWallPlanItem> items;
        m_pComponent->GetProjectEntries(name.toStdString().c_str(), &items);
        if (kind == 1) {
            ShowPage(1);
            m_pFixedTimeDlg->ResetPlan();
            m_pFixedTimeDlg->SetTaskList(m_tasks);
            m_pFixedTimeDlg->LoadPlan(name, items);
        } else if (kind == 2) {
            ShowPage(2);
            m_pRelativeTimeDlg->ResetPlan();
            m_pRelativeTimeDlg->SetTaskList(m_tasks);
            m_pRelativeTimeDlg->LoadPlan(name, items);
        }
    } else if (operation == 1) {
        if (m_pComponent)
            m_pComponent->DeleteProject(name.toUtf8().constData());
        if (m_pRunningThumb == tile)
            m_pRunningThumb = nullptr;
        m_pThumbContainer->RemoveThumb(tile);
    } else if (operation == 2) {
        if (!m_pComponent)
            return;
        if (m_pRunningThumb && m_pRunningThumb != tile)
            m_pRunningThumb->SetRunning(false);
        m_pRunningThumb = tile;
        std::list<TVWallPlanItem> items;
        m_pComponent->GetProjectEntries(name.toStdString().c_str(), &items);
        if (items.empty())
            return;
        PlanRunRequest request;
        request.kind = 0;
        request.wallId = m_nWallId;
        request.screenId = 0;
        request.value = 0;
        request.planName = name.toStdString();
        request.extra[0] = -1;
        m_pComponent->SendProjectToMatrix(&request);
    } else if (operation == 3) {
        if (m_pRunningThumb != tile)
            return;
        m_pRunningThumb = nullptr;
        // The plan keeps running on the wall until the wall is told to stop.
        if (!m_pComponent)
            return;
        TVWallSendParam stop;
        stop.kind = 16;
        stop.wallId = m_nWallId;
        stop.screenId = -1;
        m_pComponent->SendTaskToMatrix(stop);
    }
}

void QSetMatrixPlanDlg::OnTvPlanSave(int mode, int kind, QString name)
{
    if (mode == 0)
        AddPlanThumb(kind, name);
    OnTvPlanCancel(kind);
}

void QSetMatrixPlanDlg::OnTvPlanCancel(int)
{
    ShowPage(0);
}

void QSetMatrixPlanDlg::OnBtnCloseClick()
{
    const int page = stackedWidget->currentIndex();
    const bool modified =
        (page == 1 && m_pFixedTimeDlg->IsModified()) || (page == 2 && m_pRelativeTimeDlg->IsModified());
    if (modified && QCommon::ShowMessageBox(this, tr("Plan has been modified,give up or not?"), QCommon::MsgOkCancel) ==
                        QCommon::AnswerCancel)
        return;
    ShowPage(0);
    hide();
}

} // namespace Wyn
