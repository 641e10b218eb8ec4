#include "ui/Ptz/QCruiseTabwndDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include "components/Ptz/IPtzComponent.h"
#include "ui/Ptz/PtzTypes.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QSkinCombox.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const int kMaxCruises = 8;
}

QCruiseTabwndDlg::QCruiseTabwndDlg(QWidget* parent) : QWidget(parent)
{
    setupUi();
    InitTable();
    connect(m_btnCruiseTabWndStart, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedStart);
    connect(m_btnCruiseTabWndStop, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedStop);
    connect(m_btnCruiseTabWndAdd, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedAdd);
    connect(m_btnCruiseTabWndModify, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedModify);
    connect(m_btnCruiseTabWndDel, &QPushButton::clicked, this, &QCruiseTabwndDlg::OnBnClickedDel);
    ConnectCombo(true);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
}

QCruiseTabwndDlg::~QCruiseTabwndDlg()
{
    m_tabviewCruise->setModel(nullptr);
    delete m_pModel;
}

void QCruiseTabwndDlg::setupUi()
{
    setObjectName(QStringLiteral("QCruiseTabwndDlg"));
    resize(190, 56);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* row1 = new QHBoxLayout();
    row1->setSpacing(4);
    m_comboBoxCruise = new QSkinCombox(this);
    m_comboBoxCruise->setObjectName(QStringLiteral("m_comboBoxCruise"));
    m_comboBoxCruise->setFixedHeight(23);
    TextWidth::TipFollowsText(m_comboBoxCruise);
    auto make = [this](QPushButton*& b, const char* name, int w) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(w, 23);
    };
    make(m_btnCruiseTabWndStart, "m_btnCruiseTabWndStart", 50);
    make(m_btnCruiseTabWndStop, "m_btnCruiseTabWndStop", 50);
    row1->addWidget(m_comboBoxCruise, 1);
    row1->addWidget(m_btnCruiseTabWndStart);
    row1->addWidget(m_btnCruiseTabWndStop);
    layout->addLayout(row1);
    m_tabviewCruise = new QTableView(this);
    m_tabviewCruise->setObjectName(QStringLiteral("m_tabviewCruise"));
    m_tabviewCruise->setMaximumWidth(178);
    layout->addWidget(m_tabviewCruise);
    auto* row2 = new QHBoxLayout();
    make(m_btnCruiseTabWndAdd, "m_btnCruiseTabWndAdd", 58);
    make(m_btnCruiseTabWndModify, "m_btnCruiseTabWndModify", 58);
    make(m_btnCruiseTabWndDel, "m_btnCruiseTabWndDel", 58);
    row2->addWidget(m_btnCruiseTabWndAdd);
    row2->addStretch();
    row2->addWidget(m_btnCruiseTabWndModify);
    row2->addStretch();
    row2->addWidget(m_btnCruiseTabWndDel);
    layout->addLayout(row2);
    layout->addStretch();
    retranslateUi();
}

void QCruiseTabwndDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QCruiseTabwndDlg", "QCruiseTabwndDlg"));
    m_btnCruiseTabWndStart->setText(QCoreApplication::translate("QCruiseTabwndDlg", "open"));
    m_btnCruiseTabWndStop->setText(QCoreApplication::translate("QCruiseTabwndDlg", "stop"));
    m_btnCruiseTabWndAdd->setText(QCoreApplication::translate("QCruiseTabwndDlg", "add"));
    m_btnCruiseTabWndModify->setText(QCoreApplication::translate("QCruiseTabwndDlg", "modify"));
    m_btnCruiseTabWndDel->setText(QCoreApplication::translate("QCruiseTabwndDlg", "delete"));
}

void QCruiseTabwndDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        if (m_pModel)
            m_pModel->setHorizontalHeaderLabels(
                {QObject::tr("No."), QObject::tr("Cruise"), QObject::tr("Launch time")});
    }
    QWidget::changeEvent(event);
}

void QCruiseTabwndDlg::InitTable()
{
    m_pModel = new QStandardItemModel(0, 3);
    m_pModel->setHorizontalHeaderLabels({QObject::tr("No."), QObject::tr("Cruise"), QObject::tr("Launch time")});
    for (int c = 0; c < 3; ++c)
        m_pModel->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
    m_tabviewCruise->setModel(m_pModel);
    m_tabviewCruise->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabviewCruise->verticalHeader()->hide();
    m_tabviewCruise->verticalHeader()->setDefaultSectionSize(23);
    m_tabviewCruise->horizontalHeader()->setStretchLastSection(true);
    m_tabviewCruise->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabviewCruise->setColumnWidth(0, 35);
    m_tabviewCruise->setColumnWidth(1, 50);
    m_tabviewCruise->setColumnWidth(2, 120);
    m_tabviewCruise->hide();
}

void QCruiseTabwndDlg::ConnectCombo(bool on)
{
    if (on)
        connect(m_comboBoxCruise, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QCruiseTabwndDlg::OnCbnSelchangeCruise, Qt::UniqueConnection);
    else
        disconnect(m_comboBoxCruise, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &QCruiseTabwndDlg::OnCbnSelchangeCruise);
}

QString QCruiseTabwndDlg::EntryText(const PtzCruise& cruise)
{
    return QStringLiteral("%1 %2").arg(cruise.id).arg(QString::fromUtf8(cruise.name));
}

int QCruiseTabwndDlg::EntryNumber(const QString& text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    bool ok = false;
    const int n = (space < 0 ? text : text.left(space)).toInt(&ok, 10);
    return ok ? n : -1;
}

void QCruiseTabwndDlg::ClearPointRows()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
}

void QCruiseTabwndDlg::AppendPointRows(const PtzCruise& cruise)
{
    QPresetposTabwndDlg* presets = m_pPanel ? m_pPanel->PresetPage() : nullptr;
    if (!presets)
        return;
    int position = 0;
    for (const PtzCruisePoint& point : cruise.points) {
        ++position;
        PtzPrePoint preset;
        if (presets->FindPrePoint(point.code, &preset) != 0)
            continue;
        auto* no = new QStandardItem(QString::number(position));
        no->setData(point.code, Qt::UserRole);
        m_pModel->appendRow(
            {no, new QStandardItem(QString::fromUtf8(preset.name)), new QStandardItem(QString::number(point.stay))});
    }
}

bool QCruiseTabwndDlg::CanSend() const
{
    return m_pPanel && m_pPanel->GetPtzComponent() && !m_pPanel->GetCameraId().empty();
}

void QCruiseTabwndDlg::OnQueryCruiseListAck(IPtzComponent* ptz)
{
    if (!ptz || !m_pPanel || m_pPanel->GetCameraId().empty())
        return;
    m_vecCruises.clear();
    ptz->GetCruiseList(m_pPanel->GetCameraId().c_str(), &m_vecCruises);
    ClearCruises();
    ConnectCombo(false);
    int index = -1;
    for (size_t i = 0; i < m_vecCruises.size(); ++i) {
        m_comboBoxCruise->addItem(EntryText(m_vecCruises[i]));
        if (m_vecCruises[i].id == m_nCurCruise)
            index = int(i);
    }
    if (index < 0 && !m_vecCruises.empty()) {
        index = 0;
        m_nCurCruise = EntryNumber(m_comboBoxCruise->itemText(0));
    }
    m_comboBoxCruise->setCurrentIndex(index);
    ConnectCombo(true);
    const int current = m_comboBoxCruise->currentIndex() < 0 ? -1 : EntryNumber(m_comboBoxCruise->currentText());
    if (current >= 0) {
        ClearPointRows();
        PtzCruise cruise;
        if (FindCruise(current, &cruise) == 0)
            AppendPointRows(cruise);
    }
}

void QCruiseTabwndDlg::OnCbnSelchangeCruise(int index)
{
    if (index < 0)
        return;
    const int chosen = EntryNumber(m_comboBoxCruise->itemText(index));
    int currentIndex = -1;
    for (int i = 0; i < m_comboBoxCruise->count(); ++i)
        if (EntryNumber(m_comboBoxCruise->itemText(i)) == m_nCurCruise) {
            currentIndex = i;
            break;
        }
    if (index != currentIndex && m_pPanel) {
        m_nCurCruise = chosen;
        emit sgnQueryCruiseRequest();
    }
}

void QCruiseTabwndDlg::ClearCruises()
{
    m_comboBoxCruise->clear();
    ClearPointRows();
    m_comboBoxCruise->setCurrentIndex(-1);
}

int QCruiseTabwndDlg::ResetCruiseSelection(int index)
{
    if (m_comboBoxCruise->count() == 0)
        return -1;
    ClearPointRows();
    m_nCurCruise = -1;
    m_comboBoxCruise->setCurrentIndex(index);
    return 0;
}

int QCruiseTabwndDlg::FindCruise(int number, PtzCruise* out) const
{
    if (number <= 0)
        return -1;
    for (const PtzCruise& c : m_vecCruises)
        if (c.id == number) {
            if (out)
                *out = c;
            return 0;
        }
    return -1;
}

void QCruiseTabwndDlg::AddCruise(const PtzCruise& cruise)
{
    m_vecCruises.push_back(cruise);
    if (!m_bRunning)
        m_nCurCruise = cruise.id;
    for (int i = 0; i < m_comboBoxCruise->count(); ++i)
        if (EntryNumber(m_comboBoxCruise->itemText(i)) == cruise.id) {
            m_comboBoxCruise->setItemText(i, EntryText(cruise));
            break;
        }
    QPresetposTabwndDlg* presets = m_pPanel ? m_pPanel->PresetPage() : nullptr;
    if (!presets)
        return;
    int row = 0;
    int position = 0;
    for (const PtzCruisePoint& point : cruise.points) {
        ++position;
        PtzPrePoint preset;
        if (presets->FindPrePoint(point.code, &preset) != 0)
            continue;
        auto* no = new QStandardItem(QString::number(position));
        no->setData(point.code, Qt::UserRole);
        m_pModel->insertRow(row++, {no, new QStandardItem(QString::fromUtf8(preset.name)),
                                    new QStandardItem(QString::number(point.stay))});
    }
}

void QCruiseTabwndDlg::RemoveCruise(const PtzCruise& cruise)
{
    bool erased = false;
    for (auto it = m_vecCruises.begin(); it != m_vecCruises.end(); ++it)
        if (it->id == cruise.id) {
            m_vecCruises.erase(it);
            erased = true;
            break;
        }
    if (!erased)
        return;
    const int index = m_comboBoxCruise->findText(EntryText(cruise), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_comboBoxCruise->removeItem(index >= 0 ? index : m_comboBoxCruise->currentIndex());
}

void QCruiseTabwndDlg::UpdatePrePointName(int number, const QString& name)
{
    if (number < 0)
        return;
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        if (m_pModel->item(r, 0)->data(Qt::UserRole).toInt() == number)
            m_pModel->item(r, 1)->setText(name);
}

void QCruiseTabwndDlg::SetCruiseRunning(bool running, int number)
{
    m_nCurCruise = number;
    m_bRunning = running;
    SetEditButtonsEnabled(!running);
}

void QCruiseTabwndDlg::SetEditButtonsEnabled(bool on)
{
    m_btnCruiseTabWndAdd->setEnabled(on);
    m_btnCruiseTabWndModify->setEnabled(on);
    m_btnCruiseTabWndDel->setEnabled(on);
}

void QCruiseTabwndDlg::SetControlsEnabled(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(m_comboBoxCruise), static_cast<QWidget*>(m_tabviewCruise),
                       static_cast<QWidget*>(m_btnCruiseTabWndStart), static_cast<QWidget*>(m_btnCruiseTabWndStop),
                       static_cast<QWidget*>(m_btnCruiseTabWndAdd), static_cast<QWidget*>(m_btnCruiseTabWndModify),
                       static_cast<QWidget*>(m_btnCruiseTabWndDel)})
        w->setEnabled(on);
    if (on && m_bRunning)
        SetEditButtonsEnabled(false);
}

void QCruiseTabwndDlg::OnBnClickedStart()
{
    if (!CanSend())
        return;
    if (m_comboBoxCruise->count() == 0) {
        QCommon::ShowMessageBox(this, QObject::tr("current no cruise"), QCommon::MsgOk);
        return;
    }
    if (m_comboBoxCruise->currentIndex() < 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please select one"), QCommon::MsgOk);
        return;
    }
    const int n = EntryNumber(m_comboBoxCruise->currentText());
    if (n < 0)
        return;
    const std::string camera = m_pPanel->GetCameraId();
    m_pPanel->GetPtzComponent()->EnableCruise(camera.c_str(), true, n, true);
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Enable Cruise").toUtf8().constData());
    m_bRunning = true;
    m_nCurCruise = n;
    m_pPanel->SetPtzRunState(1, n);
    SetEditButtonsEnabled(false);
}

void QCruiseTabwndDlg::OnBnClickedStop()
{
    if (!CanSend())
        return;
    if (m_comboBoxCruise->count() == 0) {
        QCommon::ShowMessageBox(this, QObject::tr("current no cruise"), QCommon::MsgOk);
        return;
    }
    if (m_comboBoxCruise->currentIndex() < 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please select one"), QCommon::MsgOk);
        return;
    }
    const int n = EntryNumber(m_comboBoxCruise->currentText());
    if (n < 0)
        return;
    const std::string camera = m_pPanel->GetCameraId();
    m_pPanel->GetPtzComponent()->EnableCruise(camera.c_str(), false, m_nCurCruise, true);
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Disabel Cruise").toUtf8().constData());
    m_bRunning = false;
    m_nCurCruise = n;
    m_pPanel->SetPtzRunState(0, n);
    SetEditButtonsEnabled(true);
}

void QCruiseTabwndDlg::OnBnClickedAdd()
{
    if (!m_pPanel)
        return;
    if (m_comboBoxCruise->count() >= kMaxCruises) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise num cannot more than %1!").arg(kMaxCruises), QCommon::MsgOk);
        return;
    }
    QCruiseSetDlg* dlg = m_pPanel->CreateCruiseSetDlg();
    dlg->PrepareAdd();
    dlg->exec();
}

void QCruiseTabwndDlg::OnBnClickedModify()
{
    if (!m_pPanel)
        return;
    if (m_comboBoxCruise->currentIndex() < 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please seclet one"), QCommon::MsgOkCancel);
        return;
    }
    const QString text = m_comboBoxCruise->currentText();
    const int n = EntryNumber(text);
    if (text.isEmpty() || n < 0)
        return;
    QCruiseSetDlg* dlg = m_pPanel->CreateCruiseSetDlg();
    dlg->PrepareModify(n, true);
    dlg->exec();
}

void QCruiseTabwndDlg::OnBnClickedDel()
{
    if (m_comboBoxCruise->count() == 0) {
        QCommon::ShowMessageBox(this, QObject::tr("current no cruise"), QCommon::MsgOk);
        return;
    }
    if (m_comboBoxCruise->currentIndex() < 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please select one!"), QCommon::MsgOk);
        return;
    }
    if (QCommon::ShowMessageBox(this, QObject::tr("Are you sure to delete this cruise?"), QCommon::MsgOkCancel) ==
        QCommon::AnswerCancel)
        return;
    const int n = EntryNumber(m_comboBoxCruise->currentText());
    PtzCruise cruise;
    if (!m_pPanel || !m_pPanel->GetPtzComponent() || FindCruise(n, &cruise) != 0)
        return;
    const std::string camera = m_pPanel->GetCameraId();
    m_pPanel->GetPtzComponent()->DelCruise(camera.c_str(), n, true);
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Delete Cruise").toUtf8().constData());
    RemoveCruise(cruise);
}

void QCruiseTabwndDlg::HandlePtzCommand(int cmd, int, int param)
{
    if (!isEnabled())
        return;
    if (cmd == KBD_PTZ_START_CRUISE) {
        for (size_t i = 0; i < m_vecCruises.size(); ++i) {
            if (m_vecCruises[i].id != param)
                continue;
            if (m_comboBoxCruise->currentIndex() != int(i))
                ResetCruiseSelection(int(i));
            QThread::msleep(10);
            OnBnClickedStart();
            return;
        }
        QCommon::ShowMessageBox(this, QObject::tr("Can not find current cruise!"), QCommon::MsgOk);
    } else if (cmd == KBD_PTZ_STOP_CRUISE) {
        OnBnClickedStop();
    } else if (cmd == KBD_PTZ_DEL_CRUISE) {
        if (m_bRunning) {
            QCommon::ShowMessageBox(this, QObject::tr("Curise is running, can not delete curise!"), QCommon::MsgOk);
            return;
        }
        PtzCruise cruise;
        if (FindCruise(param, &cruise) == 0 && m_pPanel && m_pPanel->GetPtzComponent()) {
            m_pPanel->GetPtzComponent()->DelCruise(m_pPanel->GetCameraId().c_str(), param, true);
            RemoveCruise(cruise);
        }
    }
}

void QCruiseTabwndDlg::StopRunningCruise()
{
    if (m_bRunning && CanSend())
        m_pPanel->GetPtzComponent()->EnableCruise(m_pPanel->GetCameraId().c_str(), false, m_nCurCruise, true);
}

void QCruiseTabwndDlg::StopCruiseOnDevice(const char* cameraId, int number)
{
    if (cameraId && m_pPanel && m_pPanel->GetPtzComponent())
        m_pPanel->GetPtzComponent()->EnableCruise(cameraId, false, number, true);
}

} // namespace Wyn
