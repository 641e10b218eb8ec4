#pragma once
// Hands the chosen menu command to the file operator it owns.
#include <QObject>

#include "ui/localres/ResFileItem.h"

namespace Wyn {

class FileOperatorListener;
class IPicAccessComponent;
class IRecordAccessComponent;
class QFileOperator;

class QResMgrMenuCmd : public QObject {
public:
    explicit QResMgrMenuCmd(QObject* parent = nullptr);
    ~QResMgrMenuCmd() override;

    int SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records);
    void SetListener(FileOperatorListener* listener);
    int DoCommand(int command, ResFile_List items);
    int SendMail(QString) { return 0; }
    int Print(QString) { return 0; }
    QFileOperator* Operator() const { return m_pOperator; }

private:
    IPicAccessComponent* m_pPictures = nullptr;
    IRecordAccessComponent* m_pRecords = nullptr;
    QFileOperator* m_pOperator = nullptr;
};

} // namespace Wyn
