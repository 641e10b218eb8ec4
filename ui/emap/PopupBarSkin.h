#pragma once
// What the map pop-ups' title bars share: their buttons' shape and the style
// sheet skin/theme/QPlayerWnd/QBtnMgr.qss.
#include <QCoreApplication>
#include <QWidget>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

template <class Button>
Button* NewPopupBarButton(QWidget* bar, const char* name, const char* context, const char* tip)
{
    auto* button = new Button(bar);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QCoreApplication::translate(context, tip));
    button->setGeometry(0, 0, 20, 18);
    return button;
}

// Names the bar "QBtnMgr" and applies its style sheet when it can be read.
inline void ApplyPopupBarSkin(QWidget* bar)
{
    bar->setObjectName(QStringLiteral("QBtnMgr"));
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QPlayerWnd/") + bar->objectName() + QStringLiteral(".qss"),
                                  sheet))
        bar->setStyleSheet(sheet);
}

} // namespace Wyn
