#include "ui/Ptz/QFishEyeCtrl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "components/Ptz/IPtzComponent.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QPushButtonEx.h"

namespace Wyn {

QFishEyeCtrl::QFishEyeCtrl(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<Fisheye_FuncBtnType>("Fisheye_FuncBtnType");
    qRegisterMetaType<Fisheye_FuncBtnType>("Wyn::Fisheye_FuncBtnType");
    setupUi();
    m_link.Adopt(new QPtzListener(this));
    connect(m_link.Listener(), &QPtzListener::sgnOnFishEyeSetInfoResult, this, &QFishEyeCtrl::OnFishEyeSetInfoResult);
    connect(m_link.Listener(), &QPtzListener::sgnOnFishEyeControlResult, this, &QFishEyeCtrl::OnFishEyeControlResult);
    connect(m_btnUp, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnUpClicked);
    connect(m_btnDown, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnDownClicked);
    connect(m_btnLeft, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnLeftClicked);
    connect(m_btnRight, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnRightClicked);
    connect(m_btnAdd, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnAddClicked);
    connect(m_btnDec, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnDecClicked);
    connect(m_btnS, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnSClicked);
    connect(m_btnN, &QPushButtonEx::sgnLBtnClick, this, &QFishEyeCtrl::OnBtnNClicked);
    for (QPushButtonEx* b : {m_btnUp, m_btnDown, m_btnLeft, m_btnRight, m_btnAdd, m_btnDec, m_btnS, m_btnN})
        connect(b, &QPushButtonEx::sgnBtnRelease, this, &QFishEyeCtrl::OnBtnRelease);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
}

void QFishEyeCtrl::setupUi()
{
    setObjectName(QStringLiteral("QFishEyeCtrl"));
    resize(186, 226);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    wgtTop = new QWidget(this);
    wgtTop->setObjectName(QStringLiteral("wgtTop"));
    outer->addWidget(wgtTop);
    auto* top = new QVBoxLayout(wgtTop);
    top->setContentsMargins(8, 10, 8, 6);
    auto* row = new QHBoxLayout();
    widget = new QWidget(wgtTop);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedSize(125, 126);
    m_labelBk = new QLabel(widget);
    m_labelBk->setObjectName(QStringLiteral("m_labelBk"));
    m_labelBk->setGeometry(0, 0, 125, 125);
    labCenter = new QLabel(widget);
    labCenter->setObjectName(QStringLiteral("labCenter"));
    labCenter->setGeometry(41, 42, 42, 42);
    auto pad = [this](QPushButtonEx*& b, const char* name, int x, int y) {
        b = new QPushButtonEx(widget);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, 18, 20);
        b->setFocusPolicy(Qt::NoFocus);
    };
    pad(m_btnUp, "m_btnUp", 53, 10);
    pad(m_btnDown, "m_btnDown", 53, 96);
    pad(m_btnLeft, "m_btnLeft", 10, 53);
    pad(m_btnRight, "m_btnRight", 97, 53);
    row->addWidget(widget);
    auto column = [this, row](QPushButtonEx*& a, const char* nameA, QPushButtonEx*& b, const char* nameB) {
        auto* col = new QVBoxLayout();
        col->setSpacing(10);
        for (auto pair : {std::make_pair(&a, nameA), std::make_pair(&b, nameB)}) {
            *pair.first = new QPushButtonEx(wgtTop);
            (*pair.first)->setObjectName(QLatin1String(pair.second));
            (*pair.first)->setFixedSize(24, 24);
            (*pair.first)->setFocusPolicy(Qt::NoFocus);
            col->addWidget(*pair.first);
        }
        row->addLayout(col);
    };
    column(m_btnS, "m_btnS", m_btnN, "m_btnN");
    column(m_btnAdd, "m_btnAdd", m_btnDec, "m_btnDec");
    top->addLayout(row);
    auto* stepRow = new QHBoxLayout();
    m_labelStep = new QLabel(wgtTop);
    m_labelStep->setObjectName(QStringLiteral("m_labelStep"));
    m_btnPTZSlider = new QSlider(Qt::Horizontal, wgtTop);
    m_btnPTZSlider->setObjectName(QStringLiteral("m_btnPTZSlider"));
    m_btnPTZSlider->setFixedSize(110, 21);
    m_btnPTZSlider->setRange(1, 8);
    m_btnPTZSlider->setPageStep(1);
    stepRow->addWidget(m_labelStep);
    stepRow->addStretch();
    stepRow->addWidget(m_btnPTZSlider);
    top->addLayout(stepRow);
    top->addStretch();
    retranslateUi();
}

void QFishEyeCtrl::retranslateUi()
{
    m_labelStep->setText(QCoreApplication::translate("QFishEyeCtrl", "Step"));
    m_btnS->setText(QStringLiteral("S"));
    m_btnN->setText(QStringLiteral("N"));
    m_btnUp->setToolTip(QObject::tr("tooltip_fisheye_up"));
    m_btnDown->setToolTip(QObject::tr("tooltip_fisheye_down"));
    m_btnLeft->setToolTip(QObject::tr("tooltip_fisheye_left"));
    m_btnRight->setToolTip(QObject::tr("tooltip_fisheye_right"));
    m_btnAdd->setToolTip(QObject::tr("tooltip_fisheye_add"));
    m_btnDec->setToolTip(QObject::tr("tooltip_fisheye_des"));
    m_btnS->setToolTip(QObject::tr("tooltip_fisheye_s"));
    m_btnN->setToolTip(QObject::tr("tooltip_fisheye_n"));
}

void QFishEyeCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_labelStep)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The link goes first: the component must not keep calling a destroyed bridge.
QFishEyeCtrl::~QFishEyeCtrl() = default;

int QFishEyeCtrl::SetPtzComponent(IPtzComponent* ptz)
{
    return m_link.Set(ptz);
}

int QFishEyeCtrl::ReleasePtzComponent()
{
    m_link.Release();
    return 0;
}

void QFishEyeCtrl::EnableControls(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(m_btnUp), static_cast<QWidget*>(m_btnDown), static_cast<QWidget*>(m_btnLeft),
          static_cast<QWidget*>(m_btnRight), static_cast<QWidget*>(m_btnAdd), static_cast<QWidget*>(m_btnDec),
          static_cast<QWidget*>(m_btnS), static_cast<QWidget*>(m_btnN), static_cast<QWidget*>(m_btnPTZSlider)})
        w->setEnabled(on);
}

void QFishEyeCtrl::ShowFisheyeMode(int, int displayMode, int quadrant)
{
    EnableControls(displayMode == 2 || displayMode == 3 || (displayMode == 4 && quadrant != 1));
}

void QFishEyeCtrl::OnBtnUpClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_UP, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnDownClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_DOWN, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnLeftClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_LEFT, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnRightClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_RIGHT, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnAddClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_ADD, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnDecClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_DEC, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnSClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_S, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnNClicked()
{
    emit FisheyeControlCmd(FISHEYE_BTN_N, m_btnPTZSlider->value());
}
void QFishEyeCtrl::OnBtnRelease()
{
    emit FisheyeControlCmd(FISHEYE_BTN_RELEASE, m_btnPTZSlider->value());
}

void QFishEyeCtrl::ShowFailure(const QString& text)
{
    if (!m_pNotifyDlg) {
        m_pNotifyDlg = new QNotifyDlg(this);
        m_pNotifyDlg->hide();
    }
    m_pNotifyDlg->ShowNotify(text);
    m_pNotifyDlg->show();
}

void QFishEyeCtrl::OnFishEyeSetInfoResult(bool ok, QString)
{
    if (!ok)
        ShowFailure(QObject::tr("FishEye SetInfo failed!"));
}

void QFishEyeCtrl::OnFishEyeControlResult(bool ok, QString)
{
    if (!ok)
        ShowFailure(QObject::tr("FishEye control failed!"));
}

} // namespace Wyn
