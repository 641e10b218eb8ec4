#include "ui/localres/QFileOperator.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "components/picaccess/IPicAccessComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QCommonMessage.h"
#include "ui/localres/FileOperatorListener.h"

namespace Wyn {

namespace {

bool EndsWithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
}

// The top-most widget above the object, for the questions' boxes.
QWidget* TopWidget(QObject* o)
{
    QWidget* top = nullptr;
    for (; o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o))
            top = w;
    return top;
}

} // namespace

QFileOperator::QFileOperator(QObject* parent) : QObject(parent), m_thread("QFileOperator")
{
    m_thread.Start();
}

QFileOperator::~QFileOperator()
{
    {
        std::lock_guard<std::mutex> parts(m_partsMutex);
        m_pPictures = nullptr;
        m_pRecords = nullptr;
        m_pListener = nullptr;
    }
    m_thread.Stop();
}

int QFileOperator::SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records)
{
    if (!pictures || !records)
        return -1;
    std::lock_guard<std::mutex> parts(m_partsMutex);
    m_pPictures = pictures;
    m_pRecords = records;
    return 0;
}

void QFileOperator::ForgetComponents()
{
    std::lock_guard<std::mutex> run(m_runMutex);
    std::lock_guard<std::mutex> parts(m_partsMutex);
    m_pPictures = nullptr;
    m_pRecords = nullptr;
}

void QFileOperator::SetListener(FileOperatorListener* listener)
{
    std::lock_guard<std::mutex> parts(m_partsMutex);
    m_pListener = listener;
}

void QFileOperator::SelectDestDir(QString& out)
{
    out = QFileDialog::getExistingDirectory(nullptr, tr("Open Directory"), QString(),
                                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

bool QFileOperator::AskReplace(const QString& name)
{
    return QCommon::ShowMessageBox(TopWidget(this), tr("%1 already exists, replace or not?").arg(name),
                                   QCommon::MsgOkCancel) == QCommon::AnswerOk;
}

QString QFileOperator::DestPath(const QString& folder, const QString& name, bool skipSeparatorAfterSlash)
{
    const QString separator = skipSeparatorAfterSlash && EndsWithSeparator(folder) ? QString() : QStringLiteral("\\");
    QString path = folder + separator + name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

bool QFileOperator::SameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

int QFileOperator::AddOperation(int nOperType, ResFile_List items)
{
    auto op = std::make_shared<ResFileOper_Info_t>();
    op->nOperType = nOperType;
    op->lstFile = items;
    if (nOperType == FILEOPER_COPY || nOperType == FILEOPER_CUT) {
        SelectDestDir(op->strDestPath);
        for (ResFileItem_Info_t& item : op->lstFile) {
            const QString to = DestPath(op->strDestPath, item.Name(), true);
            if (to == item.FullPath() || !QFileInfo::exists(to))
                continue;
            item.bReplace = AskReplace(item.Name()) ? 1 : 0;
        }
    }
    m_thread.Post([this, op] { RunOperation(*op); });
    return 0;
}

void QFileOperator::RunOperation(const ResFileOper_Info_t& op)
{
    std::lock_guard<std::mutex> run(m_runMutex);
    ResFile_List failed;
    QString reported;
    int result = -1;
    switch (op.nOperType) {
    case FILEOPER_COPY: result = ResFileCopy(op.lstFile, failed, op.strDestPath); break;
    case FILEOPER_CUT: result = ResFileCut(op.lstFile, failed, op.strDestPath, reported); break;
    case FILEOPER_DELETE: result = ResFileDel(op.lstFile, failed); break;
    case FILEOPER_OPEN: result = !op.lstFile.isEmpty() && OpenResFileDir(op.lstFile.first()) ? 1 : 0; break;
    default: break;
    }
    std::lock_guard<std::mutex> parts(m_partsMutex);
    if (m_pListener)
        m_pListener->OnFileOperFinished(op.nOperType, result, op.lstFile, failed, reported);
}

int QFileOperator::ResFileCopy(const ResFile_List& items, ResFile_List& failed, const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return -1;
    for (const ResFileItem_Info_t& item : items) {
        const QString from = item.FullPath();
        const QString to = DestPath(folder, item.Name(), false);
        if (to == from)
            continue;
        if (QFileInfo::exists(to)) {
            if (!item.bReplace)
                continue;
            if (!SameFile(from, to))
                QFile::remove(to);
        }
        if (!QFile::copy(from, to))
            failed << item;
    }
    return 0;
}

// Within one file system a rename; across file systems a copy and a removal.
// 0 moved, 1 copied but the source stayed, -1 nothing done.
int QFileOperator::MoveFile(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return 0;
    if (errno != EXDEV || !QFile::copy(from, to))
        return -1;
    return QFile::remove(from) ? 0 : 1;
}

int QFileOperator::ResFileCut(const ResFile_List& items, ResFile_List& failed, const QString& folder, QString& reported)
{
    IPicAccessComponent* pictures;
    IRecordAccessComponent* records;
    {
        std::lock_guard<std::mutex> parts(m_partsMutex);
        pictures = m_pPictures;
        records = m_pRecords;
    }
    if (!pictures || !records || folder.isEmpty() || !QFileInfo(folder).isDir())
        return -1;
    reported = folder;
    QBX_INFO("QFileOperator", "QFileOperator::ResFileCut strDestPath = %s", folder.toUtf8().constData());
    // Folders are stored with "/" here.
    QString stored = EndsWithSeparator(folder) ? folder : folder + QLatin1Char('/');
    const QByteArray catalogueFolder = stored.replace(QLatin1Char('\\'), QLatin1Char('/')).toUtf8();
    for (const ResFileItem_Info_t& item : items) {
        const QString from = item.FullPath();
        const QString to = DestPath(folder, item.Name(), true);
        if (to == from)
            continue;
        if (QFileInfo::exists(to)) {
            if (!item.bReplace || SameFile(from, to)) {
                failed << item;
                continue;
            }
            QFile::remove(to);
        }
        const int moved = MoveFile(from, to);
        if (moved != 0)
            failed << item;
        if (moved < 0)
            continue;
        if (item.nResType == LOCALRES_PICTURE) {
            PicCaptureInfo row;
            if (pictures->GetPicInfo(item.nId, &row) != 0 || row.nID != item.nId) { // 0 also without a row
                failed << item;
                continue;
            }
            CopyField(row.szFilePath, catalogueFolder.constData());
            if (pictures->UpdatePicInfo(&row) != 0)
                failed << item;
        } else if (item.nResType == LOCALRES_RECORD) {
            LocalRecInfo row;
            if (records->GetRecordInfo(item.nId, &row) != 0 || row.nID != item.nId) {
                failed << item;
                continue;
            }
            CopyField(row.szFilePath, catalogueFolder.constData());
            if (records->UpdateRecordPath(&row) != 0)
                failed << item;
        }
    }
    return 0;
}

int QFileOperator::ResFileDel(const ResFile_List& items, ResFile_List& failed)
{
    IPicAccessComponent* pictures;
    IRecordAccessComponent* records;
    {
        std::lock_guard<std::mutex> parts(m_partsMutex);
        pictures = m_pPictures;
        records = m_pRecords;
    }
    if (!pictures || !records)
        return -1;
    for (const ResFileItem_Info_t& item : items) {
        int rc = 0;
        if (item.nResType == LOCALRES_PICTURE)
            rc = pictures->DeletePicInfo(item.nId);
        else if (item.nResType == LOCALRES_RECORD)
            rc = records->DeleteRecordInfo(item.nId);
        if (rc != 0)
            failed << item;
    }
    return 0;
}

bool QFileOperator::OpenResFileDir(const ResFileItem_Info_t& item)
{
    const QFileInfo file(item.FullPath());
    if (!file.exists())
        return false;
    // An argument list, never a shell: the folder goes to the desktop's browser as it is.
    QProcess::startDetached(BrowserProgram(), {QDir::toNativeSeparators(file.absolutePath())});
    return true;
}

} // namespace Wyn
