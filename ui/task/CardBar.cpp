#include "ui/task/CardBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace Wyn {

CardBar AddCardBar(QWidget* parent, QHBoxLayout* row)
{
    CardBar bar{new QCheckBox(parent), new QPushButton(QStringLiteral("..."), parent),
                new QPushButton(QStringLiteral("x"), parent)};
    bar.switchBox->setObjectName(QStringLiteral("m_checkBoxSwitch"));
    bar.switchBox->setToolTip(QObject::tr("Closed"));
    bar.setting->setObjectName(QStringLiteral("m_btnSetting"));
    bar.setting->setFixedSize(24, 24);
    bar.setting->setToolTip(QObject::tr("Set"));
    bar.remove->setObjectName(QStringLiteral("m_btnDelete"));
    bar.remove->setFixedSize(24, 24);
    bar.remove->setToolTip(QObject::tr("Delete"));
    row->addWidget(bar.switchBox);
    row->addStretch();
    row->addWidget(bar.setting);
    row->addWidget(bar.remove);
    return bar;
}

} // namespace Wyn
