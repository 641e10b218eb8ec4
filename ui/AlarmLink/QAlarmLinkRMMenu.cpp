#include "ui/AlarmLink/QAlarmLinkRMMenu.h"

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QAlarmLinkRMMenu::QAlarmLinkRMMenu(QWidget* parent) : QMenu(parent) {}

int QAlarmLinkRMMenu::BuildMenu(bool videoComplete, bool unused, bool ivsChannel, bool ruleShown, bool objectShown)
{
    (void)unused;
    if (!actions().isEmpty())
        clear();
    QAction* cover = addAction(QObject::tr("IVS Cover"));
    auto* sub = new QMenu(this);
    QAction* rule = sub->addAction(QObject::tr("IVS Rule"));
    rule->setData(int(DATA_IVS_RULE));
    QAction* object = sub->addAction(QObject::tr("IVS Object"));
    object->setData(int(DATA_IVS_OBJECT));
    cover->setMenu(sub);
    cover->setEnabled(videoComplete && ivsChannel);
    if (ivsChannel) {
        rule->setCheckable(true);
        rule->setChecked(ruleShown);
        object->setCheckable(true);
        object->setChecked(objectShown);
    }
    return 0;
}

int QAlarmLinkRMMenu::ApplyStyle()
{
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
    return 0;
}

} // namespace Wyn
