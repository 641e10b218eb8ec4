#pragma once
// Copy, move, delete and "open containing folder" of local resources, queued
// by the user-interface thread and run one after another on a worker thread;
// each outcome goes to one listener on that thread.
#include <QObject>
#include <QString>
#include <mutex>

#include "components/Common/CTaskThread.h"
#include "ui/localres/ResFileItem.h"

namespace Wyn {

class FileOperatorListener;
class IPicAccessComponent;
class IRecordAccessComponent;

enum { FILEOPER_COPY = 1, FILEOPER_CUT = 2, FILEOPER_DELETE = 3, FILEOPER_OPEN = 4 };

struct ResFileOper_Info_t {
    int nOperType = 0;
    ResFile_List lstFile;
    QString strDestPath;
};

class QFileOperator : public QObject {
    Q_OBJECT
public:
    explicit QFileOperator(QObject* parent = nullptr);
    ~QFileOperator() override;

    int SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records);
    // Lets go of both components, after the operation at hand (if any) has ended.
    void ForgetComponents();
    void SetListener(FileOperatorListener* listener);
    int AddOperation(int nOperType, ResFile_List items);
    // The folder dialog; empty when cancelled.
    virtual void SelectDestDir(QString& out);

    // The worker's routines, public for tests; each appends what it fails to handle.
    int ResFileCopy(const ResFile_List& items, ResFile_List& failed, const QString& folder);
    int ResFileCut(const ResFile_List& items, ResFile_List& failed, const QString& folder, QString& reported);
    int ResFileDel(const ResFile_List& items, ResFile_List& failed);
    bool OpenResFileDir(const ResFileItem_Info_t& item);

    // Destination path of an item: folder, separator (a backslash unless left
    // out) and name, with every backslash turned into "/".
    static QString DestPath(const QString& folder, const QString& name, bool skipSeparatorAfterSlash);
    // Both paths name one existing file.
    static bool SameFile(const QString& a, const QString& b);
    // The program started by "Open Content".
    static QString BrowserProgram() { return QStringLiteral("xdg-open"); }

protected:
    // Asked per clashing file before a copy or cut is queued: true replaces it.
    virtual bool AskReplace(const QString& name);

private:
    int MoveFile(const QString& from, const QString& to);
    // On the worker: runs one operation and reports it.
    void RunOperation(const ResFileOper_Info_t& op);

    CTaskThread m_thread;
    std::mutex m_runMutex;   // held while one operation runs and is reported
    std::mutex m_partsMutex; // components and listener, read by the worker
    IPicAccessComponent* m_pPictures = nullptr;
    IRecordAccessComponent* m_pRecords = nullptr;
    FileOperatorListener* m_pListener = nullptr;
};

} // namespace Wyn
