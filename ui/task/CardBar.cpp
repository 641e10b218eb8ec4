#include "ui/task/CardBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/task/StatePictures.h"

namespace Wyn {

CardBar AddCardBar(QWidget* parent, QHBoxLayout* row)
{
    CardBar bar{new QCheckBox(parent), new QPushButton(parent), new QPushButton(parent)};
    bar.switchBox->setObjectName(QStringLiteral("m_checkBoxSwitch"));
    bar.switchBox->setToolTip(QObject::tr("Closed"));
    bar.setting->setObjectName(QStringLiteral("m_btnSetting"));
    bar.setting->setFixedSize(24, 24);
    bar.setting->setToolTip(QObject::tr("Set"));
    bar.remove->setObjectName(QStringLiteral("m_btnDelete"));
    bar.remove->setFixedSize(24, 24);
    bar.remove->setToolTip(QObject::tr("Delete"));
    // The pictures fill the buttons: no padding, frame or panel of the console's sheet.
    const QString bare = QStringLiteral("QPushButton{padding:0px;border:none;background:transparent;}");
    bar.setting->setStyleSheet(bare);
    bar.remove->setStyleSheet(bare);
    StatePictures::Attach(
        bar.setting, {"setting_normal.svg", "setting_hover.svg", "setting_press.svg", "setting_disable.svg", nullptr},
        QSize(24, 24));
    StatePictures::Attach(bar.remove,
                          {"delete_normal.svg", "delete_hover.svg", "delete_press.svg", "delete_disable.svg", nullptr},
                          QSize(24, 24));
    // The switch is its picture alone.
    bar.switchBox->setStyleSheet(QStringLiteral("QCheckBox{spacing:0px;}QCheckBox::indicator{width:0px;height:0px;}"));
    StatePictures::Attach(bar.switchBox, {"sch_launch.svg", nullptr, nullptr, "sch_disable.svg", "sch_close.svg"},
                          QSize(44, 20));
    row->addWidget(bar.switchBox);
    row->addStretch();
    row->addWidget(bar.setting);
    row->addWidget(bar.remove);
    return bar;
}

} // namespace Wyn
