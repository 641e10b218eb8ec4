#include "ui/DeviceTree/QFavouriteBtnWnd.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {

QPushButton* NewButton(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(20, 20);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

QFavouriteBtnWnd::QFavouriteBtnWnd(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QFavouriteBtnWnd"));
    resize(175, 30);
    setWindowTitle(tr("QFavouriteBtnWnd"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 2, 0, 2);
    m_groupBox_1 = new QGroupBox(this);
    m_groupBox_1->setObjectName(QStringLiteral("m_groupBox_1"));
    m_groupBox_1->setMaximumWidth(101);
    auto* first = new QHBoxLayout(m_groupBox_1);
    first->setObjectName(QStringLiteral("horizontalLayout"));
    first->setSpacing(0);
    first->setContentsMargins(0, 0, 0, 0);
    m_btnAddDir = NewButton(m_groupBox_1, "m_btnAddDir", tr("New Direcrtory"));
    m_btnAddChnl = NewButton(m_groupBox_1, "m_btnAddChnl", tr("Add to Favourite"));
    m_btnDel = NewButton(m_groupBox_1, "m_btnDel", tr("Delete"));
    first->addWidget(m_btnAddDir);
    first->addWidget(m_btnAddChnl);
    first->addWidget(m_btnDel);
    m_groupBox_2 = new QGroupBox(this);
    m_groupBox_2->setObjectName(QStringLiteral("m_groupBox_2"));
    m_groupBox_2->setMaximumWidth(66);
    auto* second = new QHBoxLayout(m_groupBox_2);
    second->setObjectName(QStringLiteral("horizontalLayout_2"));
    second->setSpacing(0);
    second->setContentsMargins(0, 0, 0, 0);
    m_btnRefresh = NewButton(m_groupBox_2, "m_btnRefresh", tr("Refresh"));
    m_btnSave = NewButton(m_groupBox_2, "m_btnSave", tr("Save"));
    second->addWidget(m_btnRefresh);
    second->addWidget(m_btnSave);
    outer->addWidget(m_groupBox_1);
    outer->addWidget(m_groupBox_2);
    // Built-in look; the skin file replaces it.
    setStyleSheet(QStringLiteral(
        "QGroupBox{border:none;border-radius:12px;background:#C5CAD3;}"
        "QGroupBox{padding:0 "
        "4px;}QPushButton{width:20px;height:20px;border:none;padding:0;outline:none;background:transparent;}"
        "QPushButton#m_btnAddDir{image:url(skin/theme/QTreeWnd/addDir.png);}"
        "QPushButton#m_btnAddDir:pressed{image:url(skin/theme/QTreeWnd/addDir_pressed.png);}"
        "QPushButton#m_btnAddChnl{image:url(skin/theme/QTreeWnd/addChnl.png);}"
        "QPushButton#m_btnAddChnl:pressed{image:url(skin/theme/QTreeWnd/addChnl_pressed.png);}"
        "QPushButton#m_btnDel{image:url(skin/theme/QTreeWnd/del.png);}"
        "QPushButton#m_btnDel:pressed{image:url(skin/theme/QTreeWnd/del_pressed.png);}"
        "QPushButton#m_btnRefresh{image:url(skin/theme/QTreeWnd/refresh.png);}"
        "QPushButton#m_btnRefresh:pressed{image:url(skin/theme/QTreeWnd/refresh_pressed.png);}"
        "QPushButton#m_btnSave{image:url(skin/theme/QTreeWnd/save.png);}"
        "QPushButton#m_btnSave:pressed{image:url(skin/theme/QTreeWnd/save_pressed.png);}"));
    connect(m_btnAddChnl, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickAddChnl);
    connect(m_btnAddDir, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickAddDir);
    connect(m_btnDel, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickDelChnl);
    connect(m_btnRefresh, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickRefresh);
    connect(m_btnSave, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickSave);
    QCommon::LoadSkin(this, QStringLiteral("QTreeWnd"));
}

void QFavouriteBtnWnd::EnableButtons(bool on)
{
    for (QPushButton* b : {m_btnAddDir, m_btnAddChnl, m_btnDel, m_btnRefresh, m_btnSave})
        b->setEnabled(on);
}

QPushButton* QFavouriteBtnWnd::Button(int command) const
{
    switch (command) {
    case CmdAddChnl: return m_btnAddChnl;
    case CmdAddDir: return m_btnAddDir;
    case CmdDel: return m_btnDel;
    case CmdRefresh: return m_btnRefresh;
    case CmdSave: return m_btnSave;
    default: return nullptr;
    }
}

} // namespace Wyn
