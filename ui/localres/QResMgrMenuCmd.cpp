#include "ui/localres/QResMgrMenuCmd.h"

#include "ui/localres/QFileOperator.h"

namespace Wyn {

QResMgrMenuCmd::QResMgrMenuCmd(QObject* parent) : QObject(parent), m_pOperator(new QFileOperator(this)) {}

QResMgrMenuCmd::~QResMgrMenuCmd()
{
    // Stopped before the listener above goes.
    delete m_pOperator;
}

int QResMgrMenuCmd::SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records)
{
    if (!pictures || !records)
        return -1;
    m_pPictures = pictures;
    m_pRecords = records;
    return m_pOperator ? m_pOperator->SetComponents(pictures, records) : 0;
}

void QResMgrMenuCmd::SetListener(FileOperatorListener* listener)
{
    if (m_pOperator && listener)
        m_pOperator->SetListener(listener);
}

int QResMgrMenuCmd::DoCommand(int command, ResFile_List items)
{
    return m_pOperator ? m_pOperator->AddOperation(command, items) : -1;
}

} // namespace Wyn
