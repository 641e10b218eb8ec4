#include "ui/AlarmScheme/QAlarmSchemeConfigDlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <atomic>

#include "qbx/DPrintLog.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
std::atomic<int> g_locks{0};
std::atomic<int> g_unlocks{0};

QPushButton* CommandButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedHeight(24);
    TextWidth::AtLeast(b, 72);
    return b;
}
} // namespace

QAlarmSchemeConfigDlg::QAlarmSchemeConfigDlg(QWidget* parent, const SchemeWizardPages& pages) : QWidget(parent)
{
    BuildForm();
    resize(1007, 653);
    if (pages.general) {
        m_pGeneral = pages.general(this);
        m_pGeneral->SetListProvider(this);
        m_pGeneral->SetConfigProvider(this);
        m_pGeneral->show();
    }
    if (pages.source) {
        m_pSource = pages.source(this);
        m_pSource->SetConfigProvider(this);
        m_pSource->hide();
    }
    if (pages.link) {
        m_pLink = pages.link(this);
        m_pLink->SetConfigProvider(this);
        m_pLink->hide();
    }
    BuildAlarmTypeTables();

    connect(m_btnCancel, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnCancel);
    connect(m_btnPre, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnPre);
    connect(m_btnNext, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnNext);
    connect(m_btnFinsh, &QPushButton::clicked, this, &QAlarmSchemeConfigDlg::OnBnClickedBtnFinish);
    for (QRadioButton* b : {m_btnGlobal, m_btnAlarmSource, m_btnLinkVideo})
        connect(b, &QRadioButton::clicked, this, &QAlarmSchemeConfigDlg::OnBtnState);
    if (m_pGeneral)
        connect(m_pGeneral, &ISchemeGeneralPage::sgnSelUseDefineSound, this, &QAlarmSchemeConfigDlg::setUseDefineSound);
    m_pStepGroup = new QButtonGroup(this);
    m_pStepGroup->setExclusive(true);
    for (QRadioButton* b : {m_btnGlobal, m_btnAlarmSource, m_btnLinkVideo})
        m_pStepGroup->addButton(b);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
    ShowStep();
}

QAlarmSchemeConfigDlg::~QAlarmSchemeConfigDlg() = default;

void QAlarmSchemeConfigDlg::BuildForm()
{
    setObjectName(QStringLiteral("QAlarmSchemeConfigDlg"));
    setWindowTitle(tr("QAlarmSchemeConfigDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(9, 0, 9, 0);
    auto* steps = new QHBoxLayout;
    steps->setObjectName(QStringLiteral("horizontalLayout"));
    // A few pixels above the step marks: at the window's very edge their circles were cut.
    steps->setContentsMargins(0, 4, 0, 2);
    m_btnGlobal = new QRadioButton(tr("           SchemeInfo"), this);
    m_btnGlobal->setObjectName(QStringLiteral("m_btnGlobal"));
    m_btnGlobal->setStyleSheet(QStringLiteral("text-align:center;"));
    m_btnAlarmSource = new QRadioButton(tr("            AlarmSource"), this);
    m_btnAlarmSource->setObjectName(QStringLiteral("m_btnAlarmSource"));
    m_btnLinkVideo = new QRadioButton(tr("            LinkVideo"), this);
    m_btnLinkVideo->setObjectName(QStringLiteral("m_btnLinkVideo"));
    steps->addWidget(m_btnGlobal);
    steps->addWidget(m_btnAlarmSource);
    steps->addWidget(m_btnLinkVideo);
    auto* area = new QHBoxLayout;
    area->setObjectName(QStringLiteral("horizontalLayout_4"));
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    area->addWidget(widget);
    auto* commands = new QHBoxLayout;
    commands->setObjectName(QStringLiteral("horizontalLayout_3"));
    commands->setContentsMargins(0, 0, 0, 20);
    commands->addStretch(1);
    m_btnPre = CommandButton(this, "m_btnPre", tr("Previous"));
    m_btnNext = CommandButton(this, "m_btnNext", tr("Next"));
    m_btnFinsh = CommandButton(this, "m_btnFinsh", tr("OK"));
    m_btnCancel = CommandButton(this, "m_btnCancel", tr("Cancel"));
    for (QPushButton* b : {m_btnPre, m_btnNext, m_btnFinsh, m_btnCancel})
        commands->addWidget(b);
    outer->addLayout(steps);
    outer->addLayout(area, 1);
    outer->addLayout(commands);
}

void QAlarmSchemeConfigDlg::Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin,
                                 IPtzComponent* ptz, CTreeMsgTransfer* treeMsgTransfer)
{
    if (!deviceInfo)
        return;
    if (m_pSource)
        m_pSource->Init(deviceInfo, clientLogin, treeMsgTransfer);
    if (m_pLink)
        m_pLink->Init(deviceInfo, clientLogin, ptz, treeMsgTransfer);
}

void QAlarmSchemeConfigDlg::SetTreeDataManager(ITreeDataMgrComponent* manager)
{
    if (m_pSource)
        m_pSource->SetTreeDataManager(manager);
    if (m_pLink)
        m_pLink->SetTreeDataManager(manager);
}

void QAlarmSchemeConfigDlg::UnInit()
{
    if (m_pLink)
        m_pLink->UnInit();
    if (m_pSource)
        m_pSource->UnInit();
}

void QAlarmSchemeConfigDlg::SetEnabled(bool enabled)
{
    for (QWidget* w :
         {static_cast<QWidget*>(m_btnPre), static_cast<QWidget*>(m_btnFinsh), static_cast<QWidget*>(m_btnNext),
          static_cast<QWidget*>(m_btnCancel), static_cast<QWidget*>(m_btnGlobal),
          static_cast<QWidget*>(m_btnAlarmSource), static_cast<QWidget*>(m_btnLinkVideo)})
        w->setEnabled(enabled);
}

void QAlarmSchemeConfigDlg::GetAlarmSchemeList(SchemeListMap& list)
{
    if (m_pListProvider)
        m_pListProvider->GetAlarmSchemeList(list);
}

void QAlarmSchemeConfigDlg::LockConfigAlarmScheme()
{
    m_mutex.Lock();
    QBX_TRACE("QAlarmSchemeConfigDlg", "LockConfigAlarmScheme: %d", ++g_locks);
}

void QAlarmSchemeConfigDlg::UnLockConfigAlarmScheme()
{
    QBX_TRACE("QAlarmSchemeConfigDlg", "UnLockConfigAlarmScheme: %d", ++g_unlocks);
    m_mutex.Unlock();
}

int QAlarmSchemeConfigDlg::InitAlarmScheme(AlarmScheme_t* pAlarmScheme, Operator_Scheme_e nOperator)
{
    if (!pAlarmScheme)
        return 1;
    {
        qbx::DMutexGuard guard(m_mutex);
        m_scheme = *pAlarmScheme;
    }
    m_nStep = 0;
    ShowStep();
    if (m_pGeneral)
        m_pGeneral->LoadScheme(m_mapAlarmType, nOperator);
    if (m_pSource)
        m_pSource->LoadScheme(&m_mapAlarmType, &m_mapSourceAlarmTypes);
    if (m_pLink)
        m_pLink->InitLinkSources(&m_mapAlarmType);
    return 0;
}

void QAlarmSchemeConfigDlg::UpdateButtons()
{
    for (QPushButton* b : {m_btnCancel, m_btnPre, m_btnNext, m_btnFinsh})
        b->hide();
    switch (m_nStep) {
    case 0:
        m_btnCancel->show();
        m_btnNext->show();
        break;
    case 1:
        for (QPushButton* b : {m_btnCancel, m_btnPre, m_btnNext, m_btnFinsh})
            b->show();
        break;
    case 2:
        for (QPushButton* b : {m_btnCancel, m_btnPre, m_btnFinsh})
            b->show();
        break;
    default: break;
    }
}

void QAlarmSchemeConfigDlg::BuildAlarmTypeTables()
{
    BuildAlarmTypeMap(ReadSchemeLanguage(), m_mapAlarmType);
    BuildSourceAlarmTypes(m_mapSourceAlarmTypes);
    AddDynamicSourceTypes(m_mapSourceAlarmTypes);
}

void QAlarmSchemeConfigDlg::ShowStep()
{
    UpdateButtons();
    for (QRadioButton* b : {m_btnGlobal, m_btnAlarmSource, m_btnLinkVideo})
        b->setEnabled(true);
    QWidget* pages[3] = {m_pGeneral, m_pSource, m_pLink};
    QRadioButton* buttons[3] = {m_btnGlobal, m_btnAlarmSource, m_btnLinkVideo};
    const int shown = m_nStep == 1 || m_nStep == 2 ? m_nStep : 0;
    if (shown == 1 && m_pSource)
        m_pSource->OnShowPage();
    if (shown == 2 && m_pLink)
        m_pLink->InitLinkSources(&m_mapAlarmType);
    for (int i = 0; i < 3; ++i)
        if (pages[i])
            pages[i]->setVisible(i == shown);
    buttons[shown]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        QFont f = buttons[i]->font();
        f.setWeight(i == shown ? 75 : 50);
        buttons[i]->setFont(f);
    }
}

int QAlarmSchemeConfigDlg::CheckGeneral()
{
    return m_pGeneral ? m_pGeneral->CheckInput() : 0;
}

int QAlarmSchemeConfigDlg::CheckSources(bool finishing)
{
    return m_pSource ? m_pSource->CheckSources(finishing) : 0;
}

void QAlarmSchemeConfigDlg::OnBnClickedBtnPre()
{
    if (m_nStep <= 0)
        return;
    --m_nStep;
    ShowStep();
}

void QAlarmSchemeConfigDlg::OnBnClickedBtnNext()
{
    const int r = m_nStep == 1 ? CheckSources(false) : CheckGeneral();
    if (r != 0)
        return;
    if (m_nStep < 2)
        ++m_nStep;
    ShowStep();
}

void QAlarmSchemeConfigDlg::OnBtnState()
{
    QObject* from = sender();
    const int target = from == m_btnAlarmSource ? 1 : from == m_btnLinkVideo ? 2 : 0;
    if (target == m_nStep)
        return;
    bool passed = true;
    if (target > m_nStep) {
        if (m_nStep == 0)
            passed = CheckGeneral() == 0 && (target != 2 || CheckSources(false) == 0);
        else
            passed = CheckSources(false) == 0;
    }
    if (passed)
        m_nStep = target;
    ShowStep();
}

void QAlarmSchemeConfigDlg::OnBnClickedBtnFinish()
{
    const int r = CheckSources(true);
    if (r == -2) {
        m_nStep = 1;
        ShowStep();
        return;
    }
    if (r == 0 && m_pLink) {
        if (m_pSource && m_pSource->isVisible())
            m_pLink->InitLinkSources(&m_mapAlarmType);
        if (m_pLink->CheckLinkInfo() != 0) {
            m_nStep = 2;
            ShowStep();
            return;
        }
    }
    if (m_pGeneral && m_pGeneral->SaveScheme() != 0) {
        m_nStep = 0;
        ShowStep();
        return;
    }
    emit sgnSaveDone();
}

void QAlarmSchemeConfigDlg::OnBnClickedBtnCancel()
{
    qbx::DMutexGuard guard(m_mutex);
    m_scheme.Reset();
    emit sgnCancelDone();
    hide();
}

void QAlarmSchemeConfigDlg::setUseDefineSound(bool flag)
{
    qbx::DMutexGuard guard(m_mutex);
    m_scheme.nSoundMode = flag ? 1 : -1;
}

void QAlarmSchemeConfigDlg::PlacePages()
{
    const QRect area(widget->mapTo(this, QPoint(0, 0)), widget->size());
    for (QWidget* page :
         {static_cast<QWidget*>(m_pGeneral), static_cast<QWidget*>(m_pSource), static_cast<QWidget*>(m_pLink)})
        if (page)
            page->setGeometry(area);
}

void QAlarmSchemeConfigDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlacePages();
    UpdateButtons();
}

void QAlarmSchemeConfigDlg::closeEvent(QCloseEvent* event)
{
    qbx::DMutexGuard guard(m_mutex);
    m_scheme.Reset();
    hide();
    emit sgnCancelDone();
    event->accept();
}

} // namespace Wyn
