#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/RealMonitor/LiveSplitState.h"
#include "ui/RealMonitor/LiveTaskRunner.h"
#include "ui/RealMonitor/LiveViewPrompts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "components/Task/ITaskComponent.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QSliderX.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const int kSplits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};

// Shared by every bar; the first bar destroyed frees it.
QMap<int, QPixmap*>* g_tips = nullptr;
QIcon* g_taskIcon = nullptr;
QIcon* g_projIcon = nullptr;

QString Bar(const char* text)
{
    return QCoreApplication::translate("QRealMonitorBar", text);
}
QPushButton* Button(QWidget* parent, const char* name, int w, int h, const char* tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(w, h);
    b->setToolTip(Bar(tip));
    return b;
}
} // namespace

int QRealMonitorBar::SplitOfPosition(int pos)
{
    return pos >= 0 && pos <= 10 ? kSplits[pos] : -1;
}

int QRealMonitorBar::PositionOfSplit(int split)
{
    for (int i = 0; i <= 10; ++i) {
        if (kSplits[i] == split)
            return i;
    }
    return -1;
}

QRealMonitorBar::QRealMonitorBar(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QRealMonitorBar"));
    resize(867, 60);
    setFixedHeight(60);
    setWindowTitle(Bar(QT_TRANSLATE_NOOP("QRealMonitorBar", "QRealMonitorBar")));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pGroupBk = new QGroupBox(this);
    m_pGroupBk->setObjectName(QStringLiteral("m_groupBoxBk"));
    outer->addWidget(m_pGroupBk);
    auto* row = new QHBoxLayout(m_pGroupBk);
    row->setContentsMargins(4, 2, 4, 2);

    m_pGroupStart = new QGroupBox(m_pGroupBk);
    m_pGroupStart->setObjectName(QStringLiteral("m_groupBoxStart"));
    m_pGroupStart->setMinimumSize(220, 35);
    auto* start = new QHBoxLayout(m_pGroupStart);
    start->setContentsMargins(2, 2, 2, 2);
    m_pBtnSaveTask =
        Button(m_pGroupStart, "m_btnSaveTask", 31, 21, QT_TRANSLATE_NOOP("QRealMonitorBar", "Save Video Task"));
    auto* holder = new QWidget(m_pGroupStart);
    holder->setObjectName(QStringLiteral("widget_2"));
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_pCombo = new QComboBox(holder);
    m_pCombo->setObjectName(QStringLiteral("comboBox"));
    // 100 wide unless a tour's name needs more: the box follows its names as they are filled in.
    m_pCombo->setFixedHeight(24);
    m_pCombo->setMinimumWidth(100);
    m_pCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    holderLayout->addWidget(m_pCombo);
    m_pBtnStart = Button(m_pGroupStart, "pBtnStart", 31, 21, QT_TRANSLATE_NOOP("QRealMonitorBar", "start"));
    m_pBtnOverTask = Button(m_pGroupStart, "pbtnOverTask", 31, 21, QT_TRANSLATE_NOOP("QRealMonitorBar", "stop"));
    for (QWidget* w : {static_cast<QWidget*>(m_pBtnSaveTask), holder, static_cast<QWidget*>(m_pBtnStart),
                       static_cast<QWidget*>(m_pBtnOverTask)})
        start->addWidget(w);
    row->addWidget(m_pGroupStart);
    row->addStretch();

    m_pGroupSlip = new QGroupBox(m_pGroupBk);
    m_pGroupSlip->setObjectName(QStringLiteral("m_groupBoxSlip"));
    m_pGroupSlip->setMinimumSize(400, 35);
    auto* slip = new QHBoxLayout(m_pGroupSlip);
    slip->setContentsMargins(2, 2, 2, 2);
    m_pBtnMinSlip = Button(m_pGroupSlip, "pBtnMinSlip", 31, 22, QT_TRANSLATE_NOOP("QRealMonitorBar", "FourSlip"));
    m_pSlider = new QSliderX(m_pGroupSlip);
    m_pSlider->setObjectName(QStringLiteral("pSplitSlider"));
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setMinimumSize(120, 22);
    m_pBtnMaxSlip = Button(m_pGroupSlip, "pBtnMaxSlip", 31, 22, QT_TRANSLATE_NOOP("QRealMonitorBar", "SixteenSlip"));
    m_pBtnCustom = Button(m_pGroupSlip, "m_btnCustom", 30, 22, QT_TRANSLATE_NOOP("QRealMonitorBar", "CustomSlip"));
    auto* holder3 = new QWidget(m_pGroupSlip);
    holder3->setObjectName(QStringLiteral("widget_3"));
    auto* h3 = new QHBoxLayout(holder3);
    h3->setContentsMargins(0, 0, 0, 0);
    m_pCmbScale = new QComboBox(holder3);
    m_pCmbScale->setObjectName(QStringLiteral("pCmbScale"));
    // 65 wide unless its longest choice needs more ("Full screen" does).
    m_pCmbScale->setFixedHeight(24);
    TextWidth::AtLeast(m_pCmbScale, 65);
    h3->addWidget(m_pCmbScale);
    m_pBtnFullScreen =
        Button(m_pGroupSlip, "pBtnFullScreen", 31, 21, QT_TRANSLATE_NOOP("QRealMonitorBar", "Full screen of windows"));
    m_pBtnShare =
        Button(m_pGroupSlip, "pBtnFullShareVideo", 31, 21, QT_TRANSLATE_NOOP("QRealMonitorBar", "Share Video"));
    for (QWidget* w : {static_cast<QWidget*>(m_pBtnMinSlip), static_cast<QWidget*>(m_pSlider),
                       static_cast<QWidget*>(m_pBtnMaxSlip), static_cast<QWidget*>(m_pBtnCustom), holder3,
                       static_cast<QWidget*>(m_pBtnFullScreen), static_cast<QWidget*>(m_pBtnShare)})
        slip->addWidget(w);
    row->addWidget(m_pGroupSlip);
    row->addStretch();

    m_pGroupTV = new QGroupBox(m_pGroupBk);
    m_pGroupTV->setObjectName(QStringLiteral("m_groupBoxTV"));
    m_pGroupTV->setMinimumSize(46, 35);
    auto* tv = new QHBoxLayout(m_pGroupTV);
    tv->setContentsMargins(2, 2, 2, 2);
    m_pBtnTVWall = Button(m_pGroupTV, "m_btnTVWall", 31, 21, QT_TRANSLATE_NOOP("QRealMonitorBar", "TVWall"));
    tv->addWidget(m_pBtnTVWall);
    row->addWidget(m_pGroupTV);

    setStyleSheet(QStringLiteral("QRealMonitorBar { background: transparent; }"
                                 "QGroupBox#m_groupBoxBk { border: 1px solid grey; border-bottom-left-radius: 4px;"
                                 " border-bottom-right-radius: 4px; }"));

    m_pSlider->setRange(0, 10);
    m_pSlider->setPageStep(1);
    m_pSlider->setValue(1);
    m_pSlider->setAttribute(Qt::WA_Hover);
    m_pSlider->installEventFilter(this);
    m_pCmbScale->addItems({QCoreApplication::translate("QObject", "full screen"), QStringLiteral("1  :  1"),
                           QStringLiteral("4  :  3"), QStringLiteral("3  :  4"), QStringLiteral("5  :  4"),
                           QStringLiteral("4  :  5"), QStringLiteral("16:  9"), QStringLiteral("9  :16"),
                           QStringLiteral("64:  9")});

    m_pTip = new QLabel(nullptr, Qt::ToolTip);
    m_pTip->resize(1, 1);
    if (!g_tips) {
        g_tips = new QMap<int, QPixmap*>();
        for (int i = 0; i <= 10; ++i)
            g_tips->insert(i, new QPixmap(QStringLiteral("./skin/theme/public/tip_%1.png").arg(kSplits[i])));
    }
    if (!g_taskIcon) {
        g_taskIcon = new QIcon(QStringLiteral("./skin/theme/QRealMonitorCtrl/InfoTask.png"));
        g_projIcon = new QIcon(QStringLiteral("./skin/theme/QRealMonitorCtrl/InfoProj.png"));
    }

    m_pBtnStart->setCheckable(true);
    m_pBtnStart->setChecked(false);
    connect(m_pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &QRealMonitorBar::OnCurrentTaskChanged);
    connect(m_pBtnStart, &QPushButton::clicked, this, &QRealMonitorBar::OnStartVideoTask);
    connect(m_pBtnOverTask, &QPushButton::clicked, this, &QRealMonitorBar::OnStopVideoTask);
    connect(m_pBtnMinSlip, &QPushButton::clicked, this, &QRealMonitorBar::OnFourSpliteClicked);
    connect(m_pBtnMaxSlip, &QPushButton::clicked, this, &QRealMonitorBar::OnMaxSpliteClicked);
    connect(m_pBtnFullScreen, &QPushButton::clicked, this, &QRealMonitorBar::sgnDoFullScreen);
    ConnectSplitSlider(true);
    connect(m_pCmbScale, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QRealMonitorBar::sgnOnCurrentIndexChanged);
    connect(m_pBtnTVWall, &QPushButton::clicked, this, &QRealMonitorBar::sgnBtnTVWallClicked);
    connect(m_pBtnSaveTask, &QPushButton::clicked, this, &QRealMonitorBar::sgnBtnSaveTaskClicked);
    connect(m_pBtnShare, &QPushButton::clicked, this, &QRealMonitorBar::sgnShareVideo);
    connect(m_pBtnCustom, &QPushButton::clicked, this, &QRealMonitorBar::OnCustomSplitClicked);

    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

QRealMonitorBar::~QRealMonitorBar()
{
    delete m_pTip;
    if (g_tips) {
        qDeleteAll(*g_tips);
        delete g_tips;
        g_tips = nullptr;
    }
}

void QRealMonitorBar::ShowMessage(const QString& text)
{
    if (m_showMessage)
        m_showMessage(text);
    else
        QCommon::ShowMessageBox(this, text, QCommon::MsgOk);
}

void QRealMonitorBar::ConnectSplitSlider(bool on)
{
    disconnect(m_sliderConnection);
    if (on)
        m_sliderConnection = connect(m_pSlider, &QSlider::valueChanged, this, &QRealMonitorBar::OnSplitValueChanged);
}

void QRealMonitorBar::OnSplitValueChanged(int pos)
{
    const int n = SplitOfPosition(pos);
    if (n > 0)
        emit sgnOnSplitValueChanged(n);
}

void QRealMonitorBar::OnFourSpliteClicked()
{
    m_pSlider->setValue(1);
}
void QRealMonitorBar::OnMaxSpliteClicked()
{
    m_pSlider->setValue(6);
}
void QRealMonitorBar::OnCustomSplitClicked()
{
    emit sgnCustomSplit();
}

void QRealMonitorBar::ShowSplitNum(int nSplitNum)
{
    const int pos = PositionOfSplit(nSplitNum);
    if (m_pSplits && m_pSplits->ShownOnSlider()) {
        emit sgnRealPlaySliderChange();
    }
    m_pSlider->setValue(pos < 0 ? 0 : pos);
}

int QRealMonitorBar::GetSplitSliderPos() const
{
    return m_pSlider ? m_pSlider->value() : 0;
}

void QRealMonitorBar::SetControlsEnabled(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(m_pCombo), static_cast<QWidget*>(m_pBtnStart), static_cast<QWidget*>(m_pBtnOverTask),
          static_cast<QWidget*>(m_pBtnShare), static_cast<QWidget*>(m_pCmbScale), static_cast<QWidget*>(m_pBtnTVWall),
          static_cast<QWidget*>(m_pBtnMinSlip), static_cast<QWidget*>(m_pBtnMaxSlip), static_cast<QWidget*>(m_pSlider),
          static_cast<QWidget*>(m_pBtnCustom), static_cast<QWidget*>(m_pBtnSaveTask)})
        w->setEnabled(on);
}

void QRealMonitorBar::HideTaskControls()
{
    m_pCombo->hide();
    m_pBtnStart->hide();
    m_pGroupStart->hide();
}

void QRealMonitorBar::HideTvWallControls()
{
    m_pBtnTVWall->hide();
    m_pGroupTV->hide();
}

QRect QRealMonitorBar::GetSplitGroupGeometry() const
{
    return m_pGroupSlip->geometry();
}

bool QRealMonitorBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pSlider)
        return QWidget::eventFilter(watched, event);
    if (!m_pSlider->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::HoverLeave: m_pTip->resize(0, 0); return false;
    case QEvent::HoverMove: {
        const QPoint p = static_cast<QHoverEvent*>(event)->pos();
        if (p.x() < 0 || p.x() > m_pSlider->width()) {
            m_pTip->resize(0, 0);
            return true;
        }
        int pos = m_pSlider->PixelPosToRangeValue(p);
        if (pos != m_pSlider->value() && m_pSlider->IsOnHandle(p))
            pos = m_pSlider->value();
        ShowTip(pos);
        return false;
    }
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        if (p.x() < 0 || p.x() > m_pSlider->width())
            return true;
        const int pos = m_pSlider->PixelPosToRangeValue(p);
        if (pos != m_pSlider->value())
            m_pSlider->setValue(pos);
        return false;
    }
    default: return false;
    }
}

void QRealMonitorBar::ShowTip(int pos)
{
    if (pos > m_pSlider->maximum() || pos < m_pSlider->minimum() || !g_tips || !g_tips->contains(pos))
        return;
    m_pTip->resize(39, 39);
    m_pTip->setPixmap(*g_tips->value(pos));
    const int y = mapToGlobal(QPoint(0, m_pSlider->geometry().top())).y();
    m_pTip->move(QCursor::pos().x() - 19, y - 39);
    m_pTip->show();
    m_pTip->raise();
}

// Task player.

int QRealMonitorBar::SetTaskComponent(ITaskComponent* task)
{
    if (!task)
        return -1;
    m_pTask = task;
    ReloadTaskList();
    return 0;
}

int QRealMonitorBar::ReloadTaskList()
{
    if (!m_pTask || !m_pOwner)
        return -1;
    const bool keep = m_pTasks->IsTaskOrProjRunning();
    const QString text = m_pCombo->currentText();
    const bool wasProj = m_pCombo->currentIndex() >= 0 && m_pCombo->currentData().toInt() == -1;
    if (keep)
        m_pCombo->blockSignals(true);
    m_pCombo->clear();
    std::map<int, std::string> tasks;
    m_pTask->GetTaskList(tasks);
    for (const auto& t : tasks)
        m_pCombo->addItem(*g_taskIcon, QString::fromStdString(t.second), t.first);
    std::list<std::string> projects;
    m_pTask->GetProjList(projects);
    for (const std::string& p : projects)
        m_pCombo->addItem(*g_projIcon, QString::fromStdString(p), -1);
    if (keep) {
        int found = -1;
        if (!text.isEmpty()) {
            for (int i = 0; i < m_pCombo->count() && found < 0; ++i) {
                if (m_pCombo->itemText(i) == text && (!wasProj || m_pCombo->itemData(i).toInt() == -1))
                    found = i;
            }
        }
        m_pCombo->setCurrentIndex(found);
        m_pCombo->setToolTip(m_pCombo->currentText());
        m_pCombo->blockSignals(false);
    }
    return 0;
}

int QRealMonitorBar::FindTaskItem(int id) const
{
    for (int i = 0; i < m_pCombo->count(); ++i) {
        if (m_pCombo->itemData(i).toInt() == id && id != -1)
            return i;
    }
    return -1;
}

int QRealMonitorBar::FindProjItem(const QString& name) const
{
    for (int i = 0; i < m_pCombo->count(); ++i) {
        if (m_pCombo->itemText(i) == name && m_pCombo->itemData(i).toInt() == -1)
            return i;
    }
    return -1;
}

void QRealMonitorBar::UpdateTaskButtons(bool running, bool paused)
{
    m_pBtnStart->setToolTip(!running ? QCoreApplication::translate("QRealMonitorBar", "start")
                            : paused ? QCoreApplication::translate("QRealMonitorBar", "Resume")
                                     : QCoreApplication::translate("QRealMonitorBar", "Pause"));
    m_pBtnStart->setChecked(running && !paused);
    for (QWidget* w :
         {static_cast<QWidget*>(m_pBtnMinSlip), static_cast<QWidget*>(m_pBtnMaxSlip), static_cast<QWidget*>(m_pSlider),
          static_cast<QWidget*>(m_pBtnCustom), static_cast<QWidget*>(m_pBtnSaveTask)})
        w->setEnabled(!running);
}

bool QRealMonitorBar::IsProjEmpty(const QString& name)
{
    std::list<Proj_ITask_Info> entries;
    int mode = 0;
    m_pTask->LoadProjToInfoList(name.toUtf8().constData(), entries, mode);
    return entries.empty();
}

QString QRealMonitorBar::ProjGoneNotice(const QString& name) const
{
    return QStringLiteral("%1 %2 %3")
        .arg(QCoreApplication::translate("QObject", "task"), name,
             QCoreApplication::translate("QObject",
                                         "set in this proj has been deleted already, cannot start this proj."));
}

void QRealMonitorBar::OnStartVideoTask()
{
    if (!m_pTask || !m_pOwner)
        return;
    if (m_pCombo->currentIndex() < 0) {
        if (m_pCombo->count() == 0)
            ShowMessage(QStringLiteral("there is no task/plan"));
        UpdateTaskButtons(m_bTaskRunning, m_bTaskPaused);
        return;
    }
    const int data = m_pCombo->currentData().toInt();
    if (data != -1) {
        if (!m_bTaskRunning) {
            m_pTasks->StartTask(data);
            m_bTaskRunning = true;
            m_bTaskPaused = false;
            UpdateTaskButtons(m_bTaskRunning, m_bTaskPaused);
            m_pBtnStart->setChecked(true);
            return;
        }
        if (m_bTaskPaused) {
            m_pTasks->ResumeTask();
            m_bTaskPaused = false;
        } else {
            m_pTasks->PauseTask();
            m_bTaskPaused = true;
        }
        m_pOwner->SetTaskPausedFlag(m_bTaskPaused);
        UpdateTaskButtons(m_bTaskRunning, m_bTaskPaused);
        return;
    }
    if (m_bProjRunning) {
        if (m_bProjPaused) {
            m_pTasks->ResumeProj();
            m_bProjPaused = false;
        } else {
            m_pTasks->PauseProj();
            m_bProjPaused = true;
        }
        UpdateTaskButtons(m_bProjRunning, m_bProjPaused);
        return;
    }
    const QString name = m_pCombo->currentText();
    if (IsProjEmpty(name)) {
        ShowMessage(ProjGoneNotice(name));
        return;
    }
    m_pTasks->StartProj(name);
    m_bProjRunning = true;
    UpdateTaskButtons(m_bProjRunning, m_bProjPaused);
}

void QRealMonitorBar::OnStopVideoTask()
{
    if (!m_pTask)
        return;
    if (m_pCombo->count() == 0 || (!m_bProjRunning && !m_bTaskRunning)) {
        ShowMessage(QStringLiteral("there is no running task/plan"));
        UpdateTaskButtons(m_bTaskRunning, m_bTaskPaused);
        return;
    }
    StopCurrent();
}

void QRealMonitorBar::StopCurrent()
{
    if (!m_pTask || !m_pOwner)
        return;
    if (m_pCombo->currentIndex() >= 0) {
        if (m_pCombo->currentData().toInt() == -1) {
            if (m_bProjRunning) {
                m_pTasks->StopProj();
                m_bProjRunning = false;
            }
        } else if (m_bTaskRunning) {
            m_pTasks->StopTask();
            m_bTaskRunning = false;
            m_bTaskPaused = false;
        }
    }
    UpdateTaskButtons(m_bTaskRunning, m_bTaskPaused);
}

void QRealMonitorBar::OnCurrentTaskChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    m_pCombo->setToolTip(m_pCombo->currentText());
    const int data = m_pCombo->itemData(nIndex).toInt();
    if (data == -1) {
        const QString name = m_pCombo->itemText(nIndex);
        if (m_pTask && IsProjEmpty(name)) {
            m_pCombo->blockSignals(true);
            m_pCombo->setCurrentIndex(m_nLastIndex);
            m_pCombo->blockSignals(false);
            m_pCombo->setToolTip(m_pCombo->currentText());
            ShowMessage(ProjGoneNotice(name));
            return;
        }
        emit sgnOnCurrentProjChanged(name);
    } else {
        emit sgnOnCurrentTaskChanged(data);
    }
    m_nLastIndex = nIndex;
}

void QRealMonitorBar::OnTaskNotify(int nTaskId, int nType)
{
    if (!m_pTask)
        return;
    switch (nType) {
    case 0:
        if (FindTaskItem(nTaskId) >= 0)
            return;
        m_pCombo->addItem(*g_taskIcon, QString::fromStdString(m_pTask->GetTaskName(nTaskId)), nTaskId);
        if (!m_bTaskRunning && !m_bProjRunning)
            m_pCombo->setCurrentIndex(0);
        break;
    case 1:
        for (int i = 0; i < m_pCombo->count(); ++i) {
            if (m_pCombo->itemData(i).toInt() == nTaskId && nTaskId != -1) {
                m_pCombo->setItemText(i, QString::fromStdString(m_pTask->GetTaskName(nTaskId)));
                if (i == m_pCombo->currentIndex())
                    m_pCombo->setToolTip(m_pCombo->itemText(i));
            }
        }
        break;
    case 2: {
        bool wasCurrent = false;
        for (int i = m_pCombo->count() - 1; i >= 0; --i) {
            if (m_pCombo->itemData(i).toInt() == nTaskId && nTaskId != -1) {
                wasCurrent = i == m_pCombo->currentIndex();
                m_pCombo->removeItem(i);
            }
        }
        if (m_pCombo->count() > 0 && !m_bTaskRunning && wasCurrent)
            m_pCombo->setCurrentIndex(0);
        break;
    }
    case 3:
    case 7:
        if (nTaskId == 0)
            ReloadTaskList();
        break;
    case 4:
        m_pCombo->setCurrentIndex(FindTaskItem(nTaskId));
        m_bTaskRunning = true;
        UpdateTaskButtons(true, m_bTaskPaused);
        if (m_pOwner) {
            m_pOwner->SetTaskRunning(true);
            m_pTasks->SetTaskPaused(false);
        }
        break;
    case 5:
        m_bTaskRunning = false;
        UpdateTaskButtons(false, m_bTaskPaused);
        if (m_pOwner)
            m_pOwner->SetTaskRunning(false);
        break;
    case 15:
        if (m_bTaskPaused) {
            m_bTaskPaused = false;
            UpdateTaskButtons(m_bTaskRunning, false);
        }
        break;
    default: break;
    }
}

void QRealMonitorBar::OnProjNotify(QString strProjName, int nType)
{
    if (!m_pTask)
        return;
    switch (nType) {
    case 16:
        m_pCombo->addItem(*g_projIcon, strProjName, -1);
        if (!m_bTaskRunning && !m_bProjRunning)
            m_pCombo->setCurrentIndex(0);
        break;
    case 18: {
        bool wasCurrent = false;
        for (int i = FindProjItem(strProjName); i >= 0; i = FindProjItem(strProjName)) {
            wasCurrent = wasCurrent || i == m_pCombo->currentIndex();
            m_pCombo->removeItem(i);
        }
        if (m_pCombo->count() > 0 && !m_bTaskRunning && wasCurrent)
            m_pCombo->setCurrentIndex(0);
        break;
    }
    case 19:
        m_pCombo->setCurrentIndex(FindProjItem(strProjName));
        m_bProjRunning = true;
        UpdateTaskButtons(true, false);
        if (m_pOwner)
            m_pOwner->SetProjRunning(true);
        break;
    case 20:
        m_bProjRunning = false;
        UpdateTaskButtons(false, false);
        if (m_pOwner)
            m_pOwner->SetProjRunning(false);
        break;
    default: break;
    }
}

} // namespace Wyn
