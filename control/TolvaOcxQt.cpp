#include "control/TolvaOcxQt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTextCodec>

#include "control/WynData/ControlVersion.h"
#include "control/WynData/FileLocations.h"
#include "control/WynData/WynData.h"
#include "control/systemInfo.h"
#include "qbx/DBaseLib.h"
#include "qbx/DExceptionHandler.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoTime.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QNoDstDateTime.h"

// Registration functions of the libraries that give the hub its components
// and modules (generated from the build's list).
void TolvaRegisterHubPlugins();

namespace {

// DST/enable of "Localcfg.ini" in the current directory (default false).
bool dstEnabled()
{
    QLocalIni ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    return ini.ReadInt(QStringLiteral("DST"), QStringLiteral("enable"), 0) > 0;
}

} // namespace

TolvaOcxQt::TolvaOcxQt(QWidget* parent) : QWidget(parent)
{
    QNoDstDateTime::KeepLocalZone();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    setupUi();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9, -1, false));
    setObjectName(QStringLiteral("TOLVAOCX"));
    m_systemInfo = new systemInfo();
    m_appPath = m_systemInfo->GetAppPath();
    // A program folder the user cannot write leaves the settings, catalogue and log to the user's folders.
    const Wyn::FileLocations where =
        Wyn::LocateFiles(m_appPath, m_systemInfo->GetWorkPath() != m_appPath ? m_systemInfo->GetWorkPath() : QString());
    const bool prepared = Wyn::PrepareFileLocations(where);
    const QString work = prepared ? where.settings : m_appPath;
    m_systemInfo->SetWorkPath(work);
    if (prepared && where.log != m_appPath)
        qbx::DPrintLog::instance()->SetLogDir(QFile::encodeName(where.log).constData(), "tolvac3_log");
    qbx::DBaseLib::Init("tolvac3_log");
    if (where.user)
        QBX_INFO("TolvaOcxQt", "%s cannot be written: settings in %s, catalogue and history in %s, log in %s",
                 m_appPath.toUtf8().constData(), where.settings.toUtf8().constData(), where.data.toUtf8().constData(),
                 where.log.toUtf8().constData());
    qbx::DExceptionHandler::StartMonitor("tolvac3");
    QDir::setCurrent(work);
    QCoreApplication::addLibraryPath(m_appPath);
    Pavo::PavoTime::SetDaylightSaving(dstEnabled());
    QNoDstDateTime::RegisterMetaType();

    QFile qss(QStringLiteral("skin/theme/style.qss"));
    if (qss.open(QIODevice::ReadOnly | QIODevice::Text))
        setStyleSheet(QString::fromUtf8(qss.readAll()));
    // The sheet's ground is painted behind the modules, also where a module's own ground is transparent.
    setAttribute(Qt::WA_StyledBackground);

    static const bool registered = (TolvaRegisterHubPlugins(), true);
    (void)registered;
    m_hub = new WynData(this);
    connect(m_hub, &WynData::sgnSwitchMenu, this, &TolvaOcxQt::EmitSgnToWeb);
    connect(m_hub, &WynData::sgnNotifyLogout, this, &TolvaOcxQt::OnNotifyLogout);
    connect(m_hub, &WynData::sgnEnableAlarmSound, this, &TolvaOcxQt::EnbaleAlarmSound);
    connect(m_hub, &WynData::sgnAlarmCount, this, &TolvaOcxQt::UpdateAlarmCount);
    connect(m_hub, &WynData::sgnUploadInfo, this, &TolvaOcxQt::UpLoadPicInfo);
}

TolvaOcxQt::~TolvaOcxQt()
{
    if (m_hub) {
        m_hub->UnInit();
        delete m_hub;
        m_hub = nullptr;
    }
    delete m_systemInfo;
    m_systemInfo = nullptr;
    qbx::DBaseLib::Uninit();
}

void TolvaOcxQt::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TolvaOcxQtClass"));
    resize(600, 482);
    setWindowTitle(QCoreApplication::translate("TolvaOcxQtClass", "TolvaOcxQt"));
    QMetaObject::connectSlotsByName(this);
}

void TolvaOcxQt::EmitSgnToWeb(int nCallWeb)
{
    QBX_INFO("TolvaOcxQt::EmitSgnToWeb", "----------------------------------EmitSgnToWeb,nCallWeb = %d", nCallWeb);
    emit switchMenu(nCallWeb);
}

QString TolvaOcxQt::GetVersion()
{
    return ControlVersion();
}

void TolvaOcxQt::Login(QString strServiceIP, int nServicePort, QString strUserName, QString strUserPassword,
                       QString strLanguage)
{
    const QByteArray address = strServiceIP.toUtf8();
    const QByteArray user = strUserName.toUtf8();
    const QByteArray password = strUserPassword.toUtf8();
    m_systemInfo->LoadLanguage(strLanguage);
    if (!m_hub)
        return;
    if (address.trimmed().isEmpty() || address.size() > 255 || nServicePort < 1 || nServicePort > 65535) {
        QBX_ERROR("TolvaOcxQt::Login", "login refused: server address [%s] port [%d] is not usable",
                  address.left(64).constData(), nServicePort);
        m_hub->ReportLoginRefused(
            QString::fromLatin1(QT_TRANSLATE_NOOP("WynData", "Login Fail - Invalid server address")));
        return;
    }
    if (m_hub->Init(address.constData()))
        m_hub->Login(address.constData(), nServicePort, user.constData(), password.constData());
}

void TolvaOcxQt::Logout(int)
{
    if (!m_hub)
        return;
    m_hub->SaveFavourite();
    m_hub->UnInit();
    m_hub->SetLoginComplete(false);
}

void TolvaOcxQt::UiMainCall(int nCallType, QString strExternData)
{
    if (m_hub)
        m_hub->MainCall(nCallType, strExternData);
}

void TolvaOcxQt::BayLinkRecord(QString InfoStr)
{
    if (m_hub)
        m_hub->BayLinkRecord(InfoStr);
}

void TolvaOcxQt::CloseAlarmSound()
{
    if (m_hub)
        emit m_hub->sgnCloseSound();
}

void TolvaOcxQt::OnCloseCtrl(int nCloseType)
{
    if (m_hub)
        m_hub->CloseCtrl(nCloseType);
}

void TolvaOcxQt::SetNetFlag(int nFlag)
{
    if (m_hub)
        m_hub->SetNetFlag(nFlag);
}

void TolvaOcxQt::SwitchTagPage(int nTagPageFlag)
{
    if (nTagPageFlag == 0 && m_hub)
        m_hub->MainCall(-2, QString());
}

void TolvaOcxQt::CallTvWall(QString strChannelID)
{
    if (m_hub)
        m_hub->CallTvWall(strChannelID);
}

void TolvaOcxQt::OpenVideoWindows(QString strChannelID, int nPosX, int nPosY)
{
    if (m_hub)
        m_hub->OpenVideoWindows(strChannelID, nPosX, nPosY);
}

void TolvaOcxQt::CloseAllVideoWindows()
{
    if (m_hub)
        m_hub->CloseAllVideoWindows();
}

void TolvaOcxQt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_hub)
        m_hub->LayoutModules();
}
