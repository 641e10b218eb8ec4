#include "ui/playback/QPlayBackBaseDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include "ui/VideoWnd/QBasePlayWnd.h"

namespace Wyn {

QPlayBackBaseDlg::QPlayBackBaseDlg(QWidget* parent) : QBmpDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlayBackBaseDlg"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("PlayBackBaseDlg", "PlayBackBaseDlg"));
    QMetaObject::connectSlotsByName(this);
    if (m_pBgWidget)
        m_pBgWidget->hide();

    m_pHLayout = new QHBoxLayout;
    m_pHLayout->setSpacing(4);
    m_pHLayout->setContentsMargins(0, 0, 0, 0);
    m_pInnerVLayout = new QVBoxLayout;
    m_pInnerVLayout->setSpacing(0);
    m_pOuterVLayout = new QVBoxLayout;
    m_pOuterVLayout->setContentsMargins(0, 0, 0, 0);
    m_pOuterVLayout->setSpacing(0);
}

QPlayBackBaseDlg::~QPlayBackBaseDlg()
{
    // Layouts the derived module never installed are still ours.
    if (!m_pOuterVLayout->parent()) {
        if (!m_pHLayout->parent())
            delete m_pHLayout;
        if (!m_pInnerVLayout->parent())
            delete m_pInnerVLayout;
        delete m_pOuterVLayout;
    }
}

int QPlayBackBaseDlg::InitCtrl()
{
    CreateChildren(60, 120);
    DoLayout();
    ConnectListeners();
    return 0;
}

int QPlayBackBaseDlg::GetWndInfo(int index, BaseWndInfo* info)
{
    if (!m_pPlayer)
        return -1;
    return m_pPlayer->GetWndInfo(index, info);
}

int QPlayBackBaseDlg::PlayRecord(const LocalRecInfo*)
{
    return 0;
}

int QPlayBackBaseDlg::ConnectListeners()
{
    return 0;
}

void QPlayBackBaseDlg::mousePressEvent(QMouseEvent*) {}

void QPlayBackBaseDlg::mouseMoveEvent(QMouseEvent*) {}

void QPlayBackBaseDlg::resizeEvent(QResizeEvent*) {}

} // namespace Wyn
