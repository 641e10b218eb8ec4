#include "ui/Ptz/QFocusControlCtrl.h"

#include <cstring>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "components/Ptz/IPtzComponent.h"
#include "qbx/DStr.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const int kBusyPollMs = 5000;
const int kSliderStep = 5;
} // namespace

QFocusControlCtrl::QFocusControlCtrl(QWidget* parent) : QWidget(parent)
{
    setupUi();
    m_link.Adopt(new QPtzListener(this));
    connect(m_link.Listener(), &QPtzListener::sgnQueryFocusStatueResult, this, &QFocusControlCtrl::OnQueryFocusStatue);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QFocusControlCtrl::OnTimeOut);
    for (QPushButton* b : {m_btnZoomDec, m_btnZoomAdd, m_btnFocusDec, m_btnFocusAdd, m_btnAutoFocus, m_btnRest})
        connect(b, &QPushButton::clicked, this, QOverload<>::of(&QFocusControlCtrl::OnBtnClick));
    connect(m_slideZoom, &QSlider::valueChanged, this, &QFocusControlCtrl::OnChangeFocus);
    connect(m_slideFocus, &QSlider::valueChanged, this, &QFocusControlCtrl::OnChangeFocus);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
}

void QFocusControlCtrl::setupUi()
{
    setObjectName(QStringLiteral("QFocusControlCtrl"));
    resize(179, 137);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 8, 6, 4);
    layout->setSpacing(6);
    auto stepButton = [this](QPushButton*& b, const char* name) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(24, 24);
        b->setFocusPolicy(Qt::NoFocus);
    };
    auto slider = [this](QSlider*& s, const char* name) {
        s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QLatin1String(name));
        s->setMaximumHeight(30);
        s->setRange(0, 100);
        s->setPageStep(5);
    };
    auto* row1 = new QHBoxLayout();
    stepButton(m_btnZoomDec, "m_btnZoomDec");
    slider(m_slideZoom, "m_slideZoom");
    stepButton(m_btnZoomAdd, "m_btnZoomAdd");
    row1->addWidget(m_btnZoomDec);
    row1->addWidget(m_slideZoom, 1);
    row1->addWidget(m_btnZoomAdd);
    layout->addLayout(row1);
    auto* row2 = new QHBoxLayout();
    stepButton(m_btnFocusDec, "m_btnFocusDec");
    slider(m_slideFocus, "m_slideFocus");
    stepButton(m_btnFocusAdd, "m_btnFocusAdd");
    row2->addWidget(m_btnFocusDec);
    row2->addWidget(m_slideFocus, 1);
    row2->addWidget(m_btnFocusAdd);
    layout->addLayout(row2);
    for (QPushButton** b : {&m_btnAutoFocus, &m_btnRest}) {
        *b = new QPushButton(this);
        (*b)->setMinimumWidth(85);
        auto* row = new QHBoxLayout();
        row->addStretch();
        row->addWidget(*b);
        row->addStretch();
        layout->addLayout(row);
    }
    m_btnAutoFocus->setObjectName(QStringLiteral("m_btnAutoFocus"));
    m_btnRest->setObjectName(QStringLiteral("m_btnRest"));
    retranslateUi();
}

void QFocusControlCtrl::retranslateUi()
{
    m_btnAutoFocus->setText(QCoreApplication::translate("QFocusControlCtrl", "AutoFoucs"));
    m_btnRest->setText(QCoreApplication::translate("QFocusControlCtrl", "Rest"));
    m_btnZoomAdd->setToolTip(QObject::tr("tooltip_scaleup"));
    m_btnZoomDec->setToolTip(QObject::tr("tooltip_scaledown"));
    m_btnFocusAdd->setToolTip(QObject::tr("tooltip_focusup"));
    m_btnFocusDec->setToolTip(QObject::tr("tooltip_focusdown"));
}

void QFocusControlCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_btnRest)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The link goes first: the component must not keep calling a destroyed bridge.
QFocusControlCtrl::~QFocusControlCtrl() = default;

int QFocusControlCtrl::SetPtzComponent(IPtzComponent* ptz)
{
    return m_link.Set(ptz);
}

int QFocusControlCtrl::ReleasePtzComponent()
{
    m_link.Release();
    return 0;
}

void QFocusControlCtrl::SetCameraId(const char* cameraId)
{
    if (!cameraId || std::strncmp(cameraId, m_szCameraId, sizeof(m_szCameraId)) == 0)
        return;
    qbx::DStr::strcpy_x(m_szCameraId, sizeof(m_szCameraId), cameraId);
    if (m_pTimer->isActive()) {
        m_pTimer->stop();
        m_nTimerId = 0;
        EnableButtons(true);
    }
}

void QFocusControlCtrl::RefreshFocusState()
{
    if (m_link.Ptz() && m_szCameraId[0])
        m_link.Ptz()->QueryFocusStatus(m_szCameraId);
}

bool QFocusControlCtrl::IsBusy() const
{
    return m_pTimer->isActive();
}

void QFocusControlCtrl::EnableButtons(bool on)
{
    for (QPushButton* b : {m_btnZoomDec, m_btnZoomAdd, m_btnFocusDec, m_btnFocusAdd, m_btnAutoFocus, m_btnRest})
        b->setEnabled(on);
}

void QFocusControlCtrl::BeginWait()
{
    if (!m_pTimer->isActive()) {
        m_pTimer->start(kBusyPollMs);
        m_nTimerId = m_pTimer->timerId();
    }
    EnableButtons(false);
}

void QFocusControlCtrl::SetSliderQuietly(QSlider* slider, int value)
{
    const QSignalBlocker block(slider);
    slider->setValue(value);
}

void QFocusControlCtrl::OnBtnClick()
{
    OnBtnClick(sender());
}

void QFocusControlCtrl::OnBtnClick(QObject* pSdr)
{
    if (!pSdr || !m_link.Ptz())
        return;
    BeginWait();
    int z = m_slideZoom->value();
    int f = m_slideFocus->value();
    const QString name = pSdr->objectName();
    if (name == QLatin1String("m_btnZoomAdd") || name == QLatin1String("m_btnZoomDec")) {
        z = name == QLatin1String("m_btnZoomAdd") ? (z == 100 ? 0 : z + kSliderStep) : (z == 0 ? 100 : z - kSliderStep);
        SetSliderQuietly(m_slideZoom, z);
        m_link.Ptz()->FocusControl(m_szCameraId, 0, z / 100.0f, f / 100.0f);
    } else if (name == QLatin1String("m_btnFocusAdd") || name == QLatin1String("m_btnFocusDec")) {
        f = name == QLatin1String("m_btnFocusAdd") ? (f == 100 ? 0 : f + kSliderStep)
                                                   : (f == 0 ? 100 : f - kSliderStep);
        SetSliderQuietly(m_slideFocus, f);
        m_link.Ptz()->FocusControl(m_szCameraId, 0, z / 100.0f, f / 100.0f);
    } else if (name == QLatin1String("m_btnAutoFocus")) {
        m_link.Ptz()->FocusControl(m_szCameraId, 2, 0.5f, 0.5f);
    } else if (name == QLatin1String("m_btnRest")) {
        m_link.Ptz()->FocusControl(m_szCameraId, 0, 0.0f, 0.0f);
    }
}

void QFocusControlCtrl::OnChangeFocus(int)
{
    if (!m_link.Ptz())
        return;
    BeginWait();
    m_link.Ptz()->FocusControl(m_szCameraId, 0, m_slideZoom->value() / 100.0f, m_slideFocus->value() / 100.0f);
}

void QFocusControlCtrl::OnTimeOut()
{
    if (m_pTimer->isActive() && m_link.Ptz())
        m_link.Ptz()->QueryFocusStatus(m_szCameraId);
}

void QFocusControlCtrl::OnQueryFocusStatue(QString szCameraId, float nZoom, float nFocus, int nStatue)
{
    if (szCameraId.toUtf8() != QByteArray(m_szCameraId))
        return;
    SetSliderQuietly(m_slideZoom, int(nZoom * 100));
    SetSliderQuietly(m_slideFocus, int(nFocus * 100));
    EnableButtons(nStatue == 0);
    if (nStatue != 0) {
        if (!m_pTimer->isActive()) {
            m_pTimer->start(kBusyPollMs);
            m_nTimerId = m_pTimer->timerId();
        }
    } else if (m_pTimer->isActive()) {
        m_pTimer->stop();
        m_nTimerId = 0;
    }
}

} // namespace Wyn
