#include "ui/localconfig/QPgVersionCtrl.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {

QString T(const char* text)
{
    return QCoreApplication::translate("QPgVersionCtrl", text);
}

QLabel* FixedLabel(QWidget* parent, const char* name, const char* text, int width)
{
    auto* l = new QLabel(T(text), parent);
    l->setObjectName(QLatin1String(name));
    l->setFixedSize(width, 16);
    return l;
}

} // namespace

QPgVersionCtrl::QPgVersionCtrl(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QPgVersionCtrl"));
    resize(503, 271);
    setWindowTitle(QCoreApplication::translate("QPgVersionCtrl", "QPgVersionCtrl"));
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout_2"));
    box->setSpacing(15);
    box->setContentsMargins(120, 0, 0, 0);
    auto* row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout"));
    m_lblTipNo = FixedLabel(this, "lblTipNo", QT_TRANSLATE_NOOP("QPgVersionCtrl", "Version NO.:"), 80);
    m_lblNo = FixedLabel(this, "lblNo", QT_TRANSLATE_NOOP("QPgVersionCtrl", "No"), 190);
    row1->addWidget(m_lblTipNo);
    row1->addWidget(m_lblNo);
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_lblTipDate = FixedLabel(this, "lblTipDate", QT_TRANSLATE_NOOP("QPgVersionCtrl", "Build Date:"), 80);
    m_lblDate = FixedLabel(this, "lblDate", QT_TRANSLATE_NOOP("QPgVersionCtrl", "Date"), 190);
    row2->addWidget(m_lblTipDate);
    row2->addWidget(m_lblDate);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    box->addLayout(row1);
    box->addLayout(row2);
    box->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    SetVersionInfo(QStringLiteral("3.10.000"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QLocalConfigCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

int QPgVersionCtrl::SetVersionInfo(const QString& version, const QString& date)
{
    m_lblNo->setText(version);
    m_lblDate->setText(date);
    return 0;
}

} // namespace Wyn
