#include "ui/Ptz/QPresetposTabwndDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/Ptz/IPtzComponent.h"
#include "ui/Ptz/PtzTypes.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QSkinCombox.h"

namespace Wyn {

QPresetposTabwndDlg::QPresetposTabwndDlg(QWidget* parent) : QWidget(parent)
{
    setupUi();
    connect(addButton, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedAdd);
    connect(deleteButton, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedDel);
    connect(changeButton, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedModfiy);
    connect(fixButton, &QPushButton::clicked, this, &QPresetposTabwndDlg::OnBnClickedLocate);
    ConnectCombo(true);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
}

void QPresetposTabwndDlg::setupUi()
{
    setObjectName(QStringLiteral("QPresetposTabwndDlg"));
    resize(190, 54);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* row1 = new QHBoxLayout();
    row1->setSpacing(4);
    StabcomBox = new QSkinCombox(this);
    StabcomBox->setObjectName(QStringLiteral("StabcomBox"));
    StabcomBox->setMinimumHeight(23);
    fixButton = new QPushButton(this);
    fixButton->setObjectName(QStringLiteral("fixButton"));
    fixButton->setFixedSize(50, 23);
    row1->addWidget(StabcomBox, 1);
    row1->addWidget(fixButton);
    layout->addLayout(row1);
    auto* row2 = new QHBoxLayout();
    auto make = [this](QPushButton*& b, const char* name) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(58, 23);
    };
    make(addButton, "addButton");
    make(changeButton, "changeButton");
    make(deleteButton, "deleteButton");
    row2->addWidget(addButton);
    row2->addStretch();
    row2->addWidget(changeButton);
    row2->addStretch();
    row2->addWidget(deleteButton);
    layout->addLayout(row2);
    layout->addStretch();
    retranslateUi();
}

void QPresetposTabwndDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QPresetposTabwndDlg", "Form"));
    fixButton->setText(QCoreApplication::translate("QPresetposTabwndDlg", "locate"));
    addButton->setText(QCoreApplication::translate("QPresetposTabwndDlg", "add"));
    changeButton->setText(QCoreApplication::translate("QPresetposTabwndDlg", "modify"));
    deleteButton->setText(QCoreApplication::translate("QPresetposTabwndDlg", "delete"));
}

void QPresetposTabwndDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void QPresetposTabwndDlg::ConnectCombo(bool on)
{
    if (on)
        connect(StabcomBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QPresetposTabwndDlg::OnCbnDropdownCmbPrepoint, Qt::UniqueConnection);
    else
        disconnect(StabcomBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &QPresetposTabwndDlg::OnCbnDropdownCmbPrepoint);
}

QString QPresetposTabwndDlg::EntryText(const PtzPrePoint& point)
{
    return QStringLiteral("%1 %2").arg(point.number).arg(QString::fromUtf8(point.name));
}

void QPresetposTabwndDlg::SplitEntry(const QString& text, int* number, QString* name)
{
    const int space = text.indexOf(QLatin1Char(' '));
    *number = (space < 0 ? text : text.left(space)).toInt(nullptr, 10);
    *name = space < 0 ? QString() : text.mid(space + 1);
}

void QPresetposTabwndDlg::RefillCombo()
{
    StabcomBox->clear();
    for (const PtzPrePoint& p : m_vecPrePoints)
        StabcomBox->addItem(EntryText(p));
}

bool QPresetposTabwndDlg::CruiseRunning() const
{
    return m_pPanel && m_pPanel->CruisePage() && m_pPanel->CruisePage()->IsCruiseRunning();
}

void QPresetposTabwndDlg::OnQueryPresetPosAck(IPtzComponent* ptz)
{
    if (!ptz || !m_pPanel || m_pPanel->GetCameraId().empty())
        return;
    m_vecPrePoints.clear();
    ptz->GetPrePointList(m_pPanel->GetCameraId().c_str(), &m_vecPrePoints);
    ConnectCombo(false);
    StabcomBox->clear();
    QBX_INFO("PtzCtrl", "QPresetposTabwndDlg::OnQueryPresetPosAck nSize=%d", int(m_vecPrePoints.size()));
    for (const PtzPrePoint& p : m_vecPrePoints)
        StabcomBox->addItem(EntryText(p));
    if (m_nRememberedIndex >= int(m_vecPrePoints.size()))
        m_nRememberedIndex = 0;
    StabcomBox->setCurrentIndex(m_vecPrePoints.empty() ? -1 : m_nRememberedIndex);
    ConnectCombo(true);
}

void QPresetposTabwndDlg::OnCbnDropdownCmbPrepoint(int nIndex)
{
    if (nIndex < 0 || nIndex == m_nRememberedIndex)
        return;
    m_nRememberedIndex = nIndex;
    emit sgnQueryPresetposRequest();
}

void QPresetposTabwndDlg::AddPrePoint(const PtzPrePoint& point)
{
    ConnectCombo(false);
    m_vecPrePoints.push_back(point);
    RefillCombo();
    StabcomBox->setCurrentIndex(int(m_vecPrePoints.size()) - 1);
    ConnectCombo(true);
}

void QPresetposTabwndDlg::RemovePrePoint(const PtzPrePoint& point)
{
    bool erased = false;
    for (auto it = m_vecPrePoints.begin(); it != m_vecPrePoints.end(); ++it)
        if (it->number == point.number) {
            m_vecPrePoints.erase(it);
            erased = true;
            break;
        }
    const QString text = EntryText(point);
    ConnectCombo(false);
    if (erased) {
        const int index = StabcomBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        StabcomBox->removeItem(index >= 0 ? index : StabcomBox->currentIndex());
    }
    ConnectCombo(true);
}

int QPresetposTabwndDlg::ClearPrePoints()
{
    m_vecPrePoints.clear();
    StabcomBox->clear();
    StabcomBox->setCurrentIndex(-1);
    return 0;
}

int QPresetposTabwndDlg::FindPrePoint(int number, PtzPrePoint* out) const
{
    for (const PtzPrePoint& p : m_vecPrePoints)
        if (p.number == number) {
            if (out)
                *out = p;
            return 0;
        }
    return -1;
}

void QPresetposTabwndDlg::SetControlsEnabled(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(StabcomBox), static_cast<QWidget*>(fixButton), static_cast<QWidget*>(addButton),
          static_cast<QWidget*>(changeButton), static_cast<QWidget*>(deleteButton)})
        w->setEnabled(on);
}

void QPresetposTabwndDlg::OnBnClickedAdd()
{
    if (!m_pPanel)
        return;
    if (CruiseRunning()) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise is running,can't add prepoint"), QCommon::MsgOk);
        return;
    }
    QPreSetPosDlg* dlg = m_pPanel->GetPreSetPosDlg();
    dlg->show();
    dlg->raise();
    dlg->OnPrepointDlgInit(0, false);
}

void QPresetposTabwndDlg::OnBnClickedModfiy()
{
    if (StabcomBox->currentIndex() < 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please choose the prepoint which is need to be changed!"),
                                QCommon::MsgOk);
        return;
    }
    if (!m_pPanel)
        return;
    if (CruiseRunning()) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise is running,can't modify prepoint!"), QCommon::MsgOk);
        return;
    }
    QPreSetPosDlg* dlg = m_pPanel->GetPreSetPosDlg();
    dlg->raise();
    dlg->show();
    int number = 0;
    QString name;
    SplitEntry(StabcomBox->currentText(), &number, &name);
    if (!name.isEmpty()) {
        dlg->OnPrepointDlgInit(number, true);
        dlg->SetModifyState(true, number);
    }
    update();
}

void QPresetposTabwndDlg::OnBnClickedLocate()
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent() || m_pPanel->GetCameraId().empty())
        return;
    if (StabcomBox->count() == 0) {
        QCommon::ShowMessageBox(this, QObject::tr("current no preset point"), QCommon::MsgOk);
        return;
    }
    if (CruiseRunning()) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise is running,can't goto prepoint"), QCommon::MsgOk);
        return;
    }
    if (StabcomBox->currentIndex() < 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please choose one!"), QCommon::MsgOk);
        return;
    }
    int number = 0;
    QString name;
    SplitEntry(StabcomBox->currentText(), &number, &name);
    const std::string camera = m_pPanel->GetCameraId();
    m_pPanel->GetPtzComponent()->GotoPrePoint(camera.c_str(), number, name.toUtf8().constData());
    m_pPanel->WriteOprLog(camera.c_str(),
                          (QObject::tr("Ptz Goto PrePoint,the name of prepoint is :") + name).toUtf8().constData());
}

void QPresetposTabwndDlg::OnBnClickedDel()
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent())
        return;
    if (StabcomBox->count() == 0) {
        QCommon::ShowMessageBox(this, QObject::tr("current no preset point"), QCommon::MsgOk);
        return;
    }
    if (StabcomBox->currentIndex() < 0) {
        StabcomBox->setCurrentIndex(-1);
        QCommon::ShowMessageBox(this, QObject::tr("please select one item"), QCommon::MsgOk);
        return;
    }
    int number = 0;
    QString name;
    SplitEntry(StabcomBox->currentText(), &number, &name);
    if (CruiseRunning()) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise is running,can't delete prepoint"), QCommon::MsgOk);
        return;
    }
    if (QCommon::ShowMessageBox(this, QObject::tr("Are you sure to delete this prepoint?"), QCommon::MsgOkCancel) ==
        QCommon::AnswerCancel)
        return;
    PtzPrePoint point;
    point.number = static_cast<unsigned char>(number);
    qbx::DStr::strcpy_x(point.name, 31, name.toUtf8().constData());
    const std::string camera = m_pPanel->GetCameraId();
    m_pPanel->GetPtzComponent()->DelPrePoint(camera.c_str(), number, point.name);
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Delete PrePoint").toUtf8().constData());
    RemoveFromCruises(number);
    if (QCruiseTabwndDlg* cruises = m_pPanel->CruisePage())
        cruises->ResetCruiseSelection(-1);
}

void QPresetposTabwndDlg::RemoveFromCruises(int number)
{
    QCruiseTabwndDlg* page = m_pPanel->CruisePage();
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!page || !ptz)
        return;
    const std::string camera = m_pPanel->GetCameraId();
    const std::vector<PtzCruise> cruises = page->Cruises();
    for (PtzCruise cruise : cruises) {
        bool erased = false;
        for (auto it = cruise.points.begin(); it != cruise.points.end();) {
            if (it->code != number) {
                ++it;
                continue;
            }
            if (!erased) {
                ptz->DelCruise(camera.c_str(), cruise.id, true);
                m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Delete Cruise").toUtf8().constData());
                erased = true;
            }
            it = cruise.points.erase(it);
        }
        if (erased) {
            ptz->SetCruise(camera.c_str(), &cruise, true);
            page->AppendCruise(cruise);
            m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Set Cruise").toUtf8().constData());
        }
    }
}

void QPresetposTabwndDlg::RemovePrePointFromCruises(int number)
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent())
        return;
    RemoveFromCruises(number);
    if (QCruiseTabwndDlg* cruises = m_pPanel->CruisePage())
        cruises->ResetCruiseSelection(-1);
}

int QPresetposTabwndDlg::HandlePtzCommand(int cmd, int, int param)
{
    switch (cmd) {
    case KBD_PTZ_GOTO_PRESET: GotoPrePointByNumber(param); return 0;
    case KBD_PTZ_SET_PRESET: SetPrePointByNumber(param); return 0;
    case KBD_PTZ_DEL_PRESET: DelPrePointByNumber(param); return 0;
    default: return 0;
    }
}

void QPresetposTabwndDlg::GotoPrePointByNumber(int number)
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent() || m_pPanel->GetCameraId().empty())
        return;
    if (StabcomBox->count() == 0) {
        QCommon::ShowMessageBox(this, QObject::tr("current no preset point"), QCommon::MsgOk);
        return;
    }
    if (CruiseRunning()) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise is running,can't goto prepoint"), QCommon::MsgOk);
        return;
    }
    for (size_t i = 0; i < m_vecPrePoints.size(); ++i) {
        if (m_vecPrePoints[i].number != number)
            continue;
        const PtzPrePoint point = m_vecPrePoints[i];
        StabcomBox->setCurrentIndex(int(i));
        const std::string camera = m_pPanel->GetCameraId();
        m_pPanel->GetPtzComponent()->GotoPrePoint(camera.c_str(), number, point.name);
        m_pPanel->WriteOprLog(
            camera.c_str(), (QObject::tr("Ptz Goto PrePoint,the name of prepoint is :") + QString::fromUtf8(point.name))
                                .toUtf8()
                                .constData());
        return;
    }
    QCommon::ShowMessageBox(this, QObject::tr("Can't find the prepoint!"), QCommon::MsgOk);
}

void QPresetposTabwndDlg::SetPrePointByNumber(int number, const QString& name)
{
    if (!m_pPanel)
        return;
    if (CruiseRunning()) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise is running,can't add prepoint"), QCommon::MsgOk);
        return;
    }
    if (number < 1 || number > 255) {
        QCommon::ShowMessageBox(this, QObject::tr("the range of prepoint is 1-255!"), QCommon::MsgOk);
        return;
    }
    PtzPrePoint point;
    point.number = static_cast<unsigned char>(number);
    qbx::DStr::strcpy_x(point.name, sizeof(point.name),
                        (name.isEmpty() ? QString::number(number) : name).toUtf8().constData());
    PtzPrePoint old;
    if (FindPrePoint(number, &old) == 0) {
        RemovePrePoint(old);
        if (QCruiseTabwndDlg* cruises = m_pPanel->CruisePage())
            cruises->UpdatePrePointName(number, QString::fromUtf8(point.name));
    }
    AddPrePoint(point);
    if (IPtzComponent* ptz = m_pPanel->GetPtzComponent())
        ptz->SetPrePoint(m_pPanel->GetCameraId().c_str(), number, point.name);
}

void QPresetposTabwndDlg::DelPrePointByNumber(int number)
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent())
        return;
    if (CruiseRunning()) {
        QCommon::ShowMessageBox(this, QObject::tr("Cruise is running,can't delete prepoint"), QCommon::MsgOk);
        return;
    }
    if (number < 1 || number > 255) {
        QCommon::ShowMessageBox(this, QObject::tr("the range of prepoint is 1-255!"), QCommon::MsgOk);
        return;
    }
    PtzPrePoint point;
    if (FindPrePoint(number, &point) != 0)
        return;
    m_pPanel->GetPtzComponent()->DelPrePoint(m_pPanel->GetCameraId().c_str(), number, point.name);
    RemovePrePointFromCruises(number);
}

} // namespace Wyn
