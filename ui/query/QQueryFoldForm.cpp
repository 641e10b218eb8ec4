#include "ui/query/QQueryFoldForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"

namespace Wyn {

namespace {

QWidget* Named(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

template <class Layout>
Layout* NamedLayout(QWidget* owner, const char* name, int spacing, int left, int top, int right, int bottom)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(name);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

QPushButton* BarButton(QWidget* bar, const char* name)
{
    auto* button = new QPushButton(bar);
    button->setObjectName(name);
    button->setFixedHeight(8);
    return button;
}

} // namespace

void QueryPanelTree(QDeviceTreeWndOrg* tree)
{
    QDeviceTreeCtrl* ctrl = tree->TreeCtrl();
    ctrl->setIndentation(12);
    ctrl->setTextElideMode(Qt::ElideMiddle);
}

void QQueryFoldForm::Build(QWidget* panel, const char* bodyName, bool searchRow, const QString& searchText)
{
    auto* top = NamedLayout<QVBoxLayout>(panel, "verticalLayout", 0, 0, 0, 0, 0);
    QWidget* body = Named(panel, bodyName);
    top->addWidget(body);
    auto* bodyLayout = NamedLayout<QVBoxLayout>(body, "m_pVBoxLayout", 5, 0, 0, 0, 0);

    QWidget* treeTop = Named(body, "wgtTreeTop");
    auto* treeLayout = NamedLayout<QVBoxLayout>(treeTop, "verticalLayout_2", 0, 2, 10, 0, 8);
    tree = new QDeviceTreeWndOrg(treeTop);
    tree->setObjectName("m_pTreeWnd");
    QueryPanelTree(tree);
    treeLayout->addWidget(tree);
    bodyLayout->addWidget(treeTop);

    QWidget* widget7 = Named(body, "widget_7");
    auto* layout7 = NamedLayout<QVBoxLayout>(widget7, "verticalLayout_9", -1, 0, 0, 0, 0);
    QWidget* cal = Named(widget7, "wgtCal");
    layout7->addWidget(cal);
    auto* calLayout = NamedLayout<QVBoxLayout>(cal, "verticalLayout_5", 3, 5, 0, 5, 5);

    wgtBtnShow = Named(cal, "wgtBtnShow");
    wgtBtnShow->setFixedHeight(13);
    auto* showLayout = NamedLayout<QHBoxLayout>(wgtBtnShow, "m_pHBoxShowLayout_2", -1, 0, 0, 0, 0);
    btnShow = BarButton(wgtBtnShow, "m_btnShow");
    showLayout->addWidget(btnShow);
    calLayout->addWidget(wgtBtnShow);

    wgtCalShow = Named(cal, "wgtCalShow");
    auto* calShowLayout = NamedLayout<QVBoxLayout>(wgtCalShow, "verticalLayout_6", 3, 0, 0, 0, 0);
    QWidget* hideBar = Named(wgtCalShow, "wgtBtnHide");
    auto* hideLayout = NamedLayout<QHBoxLayout>(hideBar, "m_pHBoxHideLayout_2", -1, 0, 0, 0, 0);
    btnHide = BarButton(hideBar, "m_btnHide");
    hideLayout->addWidget(btnHide);
    calShowLayout->addWidget(hideBar);
    widget11 = Named(wgtCalShow, "widget_11");
    widget11Layout = NamedLayout<QVBoxLayout>(widget11, "verticalLayout_3", -1, 0, 0, 0, 0);
    calShowLayout->addWidget(widget11);
    calLayout->addWidget(wgtCalShow);

    QWidget* widget12 = Named(cal, "widget_12");
    auto* layout12 = NamedLayout<QVBoxLayout>(widget12, "m_pVBtnBoxLayout_2", searchRow ? 5 : -1, 0, 0, 0, 0);
    QWidget* buttonParent = widget12;
    QBoxLayout* buttonLayout = layout12;
    if (searchRow) {
        buttonParent = Named(widget12, "widget_13");
        layout12->addWidget(buttonParent);
        buttonLayout = NamedLayout<QHBoxLayout>(buttonParent, "m_pHLayout_2", -1, 5, 0, 5, 0);
    }
    btnSearch = new QPushButton(searchText, buttonParent);
    btnSearch->setObjectName("m_btnSearch");
    btnSearch->setFixedHeight(24);
    buttonLayout->addWidget(btnSearch);
    calLayout->addWidget(widget12);
    bodyLayout->addWidget(widget7);
}

} // namespace Wyn
