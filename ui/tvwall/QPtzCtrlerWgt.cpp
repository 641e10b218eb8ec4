#include "ui/tvwall/QPtzCtrlerWgt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

#include "components/Ptz/IPtzComponent.h"
#include "ui/VideoWnd/QBasePlayWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const int kRepeatMs = 200;

struct ButtonRole {
    const char* name;
    const char* tip;
    int command;
    int direction;
    const char* picture;
};

const ButtonRole kButtons[] = {
    {"m_pBtnFocusIn", QT_TRANSLATE_NOOP("Wyn::QPtzCtrlerWgt", "FoucusIn"), 3, 0, "ptz_focus_in"},
    {"m_pBtnFocusOut", QT_TRANSLATE_NOOP("Wyn::QPtzCtrlerWgt", "FocusOut"), 3, 1, "ptz_focus_out"},
    {"m_pBtnZoomIn", QT_TRANSLATE_NOOP("Wyn::QPtzCtrlerWgt", "ZoomIn"), 2, 0, "ptz_zoom_in"},
    {"m_pBtnZoomOut", QT_TRANSLATE_NOOP("Wyn::QPtzCtrlerWgt", "ZoomOut"), 2, 1, "ptz_zoom_out"},
    {"m_pBtnApertureIn", QT_TRANSLATE_NOOP("Wyn::QPtzCtrlerWgt", "ApertureIn"), 4, 0, "ptz_iris_in"},
    {"m_pBtnApertureOut", QT_TRANSLATE_NOOP("Wyn::QPtzCtrlerWgt", "ApertureOut"), 4, 1, "ptz_iris_out"},
};

// The form's own sheet: a picture per button and state, no border; the
// skin's sheet replaces it when it loads.
QString DesignSheet()
{
    static const char* const kStates[][2] = {{"", "n"}, {":hover", "h"}, {":pressed", "p"}, {":disabled", "d"}};
    QString sheet;
    for (const ButtonRole& r : kButtons)
        for (const auto& s : kStates)
            sheet +=
                QStringLiteral("QPushButton#%1%2{border:none;background:transparent;padding:0;"
                               "image:url(skin/theme/QTVMatrixTaskCtrl/%3_%4.svg);}")
                    .arg(QLatin1String(r.name), QLatin1String(s[0]), QLatin1String(r.picture), QLatin1String(s[1]));
    return sheet;
}

const ButtonRole* RoleOf(const QObject* button)
{
    if (!button)
        return nullptr;
    for (const ButtonRole& r : kButtons)
        if (button->objectName() == QLatin1String(r.name))
            return &r;
    return nullptr;
}
} // namespace

QPtzCtrlerWgt::QPtzCtrlerWgt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QPtzCtrlerWgt"));
    resize(193, 28);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("wgtPtzCtrl"));
    inner->setFixedHeight(27);
    outer->addWidget(inner);
    auto* row = new QHBoxLayout(inner);
    row->setObjectName(QStringLiteral("horizontalLayout_19"));
    row->setSpacing(0);
    row->setContentsMargins(2, 0, 2, 0);
    for (const ButtonRole& r : kButtons) {
        auto* b = new QPushButton(inner);
        b->setObjectName(QLatin1String(r.name));
        b->setFixedSize(25, 18);
        b->setIconSize(QSize(25, 20));
        b->setToolTip(tr(r.tip));
        row->addWidget(b);
        connect(b, &QPushButton::pressed, this, &QPtzCtrlerWgt::OnBtnPtzPressed);
        connect(b, &QPushButton::released, this, &QPtzCtrlerWgt::OnBtnPtzReleased);
    }
    setStyleSheet(DesignSheet());
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &QPtzCtrlerWgt::OnPtzTimeout);
}

int QPtzCtrlerWgt::SetPtzComponent(IPtzComponent* ptz, QBasePlayWnd* play)
{
    if (!ptz || !play)
        return -1;
    m_ptz = ptz;
    m_play = play;
    return 0;
}

QPushButton* QPtzCtrlerWgt::Button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

bool QPtzCtrlerWgt::CameraOfWindow0(std::string* camera) const
{
    RealWndInfo info;
    if (!m_play || m_play->GetWndInfo(0, &info) != 0)
        return false;
    *camera = info.strCameraId.toStdString();
    return true;
}

void QPtzCtrlerWgt::Send(int command, const std::string& camera, int direction, bool stop)
{
    switch (command) {
    case 2: m_ptz->ChangeZoom(camera.c_str(), direction, stop); break;
    case 3: m_ptz->ChangeFocus(camera.c_str(), direction, stop); break;
    case 4: m_ptz->ChangeAperture(camera.c_str(), direction, stop); break;
    default: break;
    }
}

void QPtzCtrlerWgt::OnBtnPtzPressed()
{
    const ButtonRole* role = RoleOf(sender());
    std::string camera;
    if (!m_ptz || !m_play || !role || !CameraOfWindow0(&camera) || m_ptz->HasPtzRight(camera.c_str()) <= 0)
        return;
    Send(role->command, camera, role->direction, false);
    m_lastCommand = role->command;
    m_lastDirection = role->direction;
    if (role->command == 4)
        m_irisStop = 0;
    m_startedCamera = camera;
    if (m_repeat == 0) {
        m_timer->start(kRepeatMs);
        m_repeat = m_timer->timerId();
    }
}

void QPtzCtrlerWgt::OnBtnPtzReleased()
{
    const ButtonRole* role = RoleOf(sender());
    if (!m_ptz || !m_play || !role)
        return;
    std::string camera = m_startedCamera;
    if (m_repeat == 0 && (!CameraOfWindow0(&camera) || m_ptz->HasPtzRight(camera.c_str()) <= 0))
        return;
    // A running command stops on the camera that got its start, whatever plays now.
    Send(role->command, camera, role->direction, true);
    m_lastCommand = role->command;
    m_lastDirection = role->direction;
    if (role->command == 4)
        m_irisStop = 1;
    m_timer->stop();
    m_repeat = 0;
    m_startedCamera.clear();
}

void QPtzCtrlerWgt::OnPtzTimeout()
{
    // The repeat keeps to the camera it started on, so no other camera is
    // left moving without a stop.
    const std::string camera = m_startedCamera;
    if (!m_ptz || !m_play || camera.empty() || m_ptz->HasPtzRight(camera.c_str()) <= 0)
        return;
    switch (m_lastCommand) {
    case 2:
    case 3: Send(m_lastCommand, camera, m_lastDirection, false); break;
    case 4:
        m_irisStop = m_irisStop == 0 ? 1 : 0;
        Send(4, camera, m_lastDirection, m_irisStop != 0);
        break;
    default: break;
    }
}

} // namespace Wyn
