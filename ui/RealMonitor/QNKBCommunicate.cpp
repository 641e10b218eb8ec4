#include "ui/RealMonitor/QNKBCommunicate.h"

#include <cstring>

#include "ui/RealMonitor/QNKBDataComThread.h"

namespace Wyn {

namespace {
// PTZ operations of the keyboard's codes: the operation on a press, the value
// handed with it, and the operation a release sends.
enum PtzValue { VAL_STEP, VAL_ZERO, VAL_PARAM };
const int SAME = -100; // the release sends the press operation

struct PtzRow {
    unsigned char code;
    int op; // press operation; -1: chosen by the parameter (see below)
    PtzValue value;
    int releaseOp; // SAME, or the operation sent on release
};

const PtzRow kPtzRows[] = {
    {0x41, 0, VAL_STEP, 0},      {0x42, 1, VAL_STEP, 1},     {0x43, 2, VAL_STEP, 2},      {0x44, 3, VAL_STEP, 3},
    {0x45, 4, VAL_STEP, 4},      {0x47, 5, VAL_STEP, 5},     {0x46, 6, VAL_STEP, 6},      {0x48, 7, VAL_STEP, 7},
    {0x22, 8, VAL_ZERO, 8},      {0x49, 8, VAL_ZERO, 59},    {0x23, 9, VAL_ZERO, 9},      {0x4A, 9, VAL_ZERO, 59},
    {0x26, 10, VAL_ZERO, 10},    {0x27, 11, VAL_ZERO, 11},   {0x25, 12, VAL_ZERO, 12},    {0x24, 13, VAL_ZERO, 13},
    {0x2E, 17, VAL_PARAM, 59},   {0x2D, 18, VAL_PARAM, 59},  {0x2F, 19, VAL_PARAM, 59},   {0x5A, 28, VAL_PARAM, 28},
    {0x29, 34, VAL_PARAM, 34},   {0x28, 35, VAL_PARAM, 35},  {0x63, 40, VAL_ZERO, 40},    {0x64, 41, VAL_ZERO, 41},
    {0x61, 42, VAL_ZERO, 42},    {0x62, 43, VAL_ZERO, 43},   {0x65, 44, VAL_ZERO, 44},    {0x30, 45, VAL_ZERO, 45},
    {0x66, 46, VAL_ZERO, 46},    {0x50, 50, VAL_ZERO, 50},   {0x51, 51, VAL_ZERO, 51},    {0x5E, 52, VAL_PARAM, 52},
    {0x5B, 54, VAL_PARAM, 54},   {0x5C, 55, VAL_ZERO, 55},   {0x2B, -1, VAL_PARAM, SAME}, {0x2A, -1, VAL_PARAM, SAME},
    {0x2C, -1, VAL_PARAM, SAME}, {0x5D, -1, VAL_ZERO, SAME}, {0x31, 59, VAL_ZERO, 59},    {0x32, 59, VAL_ZERO, 59},
};

// Codes whose operation depends on byte 4 (the release frame's own byte 4 decides too).
int ParamOperation(unsigned char code, unsigned char param)
{
    switch (code) {
    case 0x2B: return param ? 24 : 25;      // cruise start / stop
    case 0x2A: return param ? 52 : 53;      // line scan start / stop
    case 0x2C: return param ? 56 : 57;      // track run / stop
    case 0x5D: return param == 1 ? 36 : 37; // auto rotation on / off
    default: return -1;
    }
}

const PtzRow* FindPtzRow(unsigned char code)
{
    static const PtzRow more = {0x70, 59, VAL_ZERO, 59};
    if (code >= 0x70 && code <= 0x7F)
        return &more;
    for (const PtzRow& row : kPtzRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

const unsigned char kIgnoredCommand = 0xFE;
} // namespace

QNKBCommunicate::QNKBCommunicate(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QNKBCommunicate"));
}

QNKBCommunicate::~QNKBCommunicate()
{
    m_stop = true;
    if (m_thread) {
        m_thread->Wake();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void QNKBCommunicate::StartNKB(bool enable)
{
    if (enable) {
        if (!m_thread) {
            m_thread = new QNKBDataComThread(this);
            connect(m_thread, &QNKBDataComThread::sgnOpenNKBSuccess, this, &QNKBCommunicate::OnOpenNKBSuccess);
            connect(m_thread, &QNKBDataComThread::sgnOpenNKBFailed, this, &QNKBCommunicate::OnOpenNKBFailed);
            connect(m_thread, &QNKBDataComThread::sgnReadFileSuccess, this, &QNKBCommunicate::OnReadFileSuccess);
            connect(m_thread, &QNKBDataComThread::sgnReadFileFailed, this, &QNKBCommunicate::OnReadFileFailed);
        }
        // A reader still leaving after a stop is let go first, so it is started again.
        if (m_thread->isRunning() && m_stop)
            m_thread->wait();
        if (!m_thread->isRunning()) {
            m_stop = false;
            m_thread->start(QThread::InheritPriority);
        }
        return;
    }
    if (m_thread && m_thread->isRunning()) {
        m_stop = true;
        m_thread->Wake();
        m_thread->quit();
        m_thread->ClosePort();
    }
}

void QNKBCommunicate::SetCOMPort(int port)
{
    if (m_thread)
        m_thread->SetCOMPort(port);
}

QMetaObject::Connection QNKBCommunicate::ConnectMsgSplitOrSelWnd(QObject* receiver, std::function<void(int, bool)> slot,
                                                                 Qt::ConnectionType type)
{
    return connect(this, &QNKBCommunicate::sgnMsgSplitOrSelWnd, receiver, std::move(slot), type);
}

QMetaObject::Connection QNKBCommunicate::ConnectMsgPtzOpr(QObject* receiver, std::function<void(int, int, int)> slot,
                                                          Qt::ConnectionType type)
{
    return connect(this, &QNKBCommunicate::sgnMsgPtzOpr, receiver, std::move(slot), type);
}

void QNKBCommunicate::OnOpenNKBSuccess(int hHandle)
{
    // The reader goes on reading meanwhile; a port closed since is left alone.
    if (m_thread)
        m_thread->ConfigurePort(hHandle);
}

void QNKBCommunicate::OnOpenNKBFailed() {}

void QNKBCommunicate::OnReadFileSuccess(QByteArray frame)
{
    if (frame.size() != QNKBDataComThread::kFrameSize ||
        static_cast<unsigned char>(frame[0]) != QNKBDataComThread::kStartByte)
        return;
    memcpy(m_frame, frame.constData(), sizeof(m_frame));
    Dispatch(m_frame);
}

void QNKBCommunicate::OnReadFileFailed() {}

void QNKBCommunicate::Dispatch(const unsigned char* frame)
{
    if (!frame || !QNKBDataComThread::IsChecksumValid(frame))
        return;
    const unsigned char command = frame[2];
    if (command == kIgnoredCommand)
        return;
    if (!DispatchWindowCommand(command, frame[3], frame[4]))
        DispatchPtzCommand(command, frame[3], frame[4]);
}

bool QNKBCommunicate::DispatchWindowCommand(unsigned char command, unsigned char state, unsigned char param)
{
    int value;
    bool select = true;
    switch (command) {
    case 0x0A: value = -2; break;
    case 0x0B: value = -3; break;
    case 0x0C: value = -1; break;
    case 0x0D: value = 0; break;
    case 0x0F: value = -4; break;
    case 0x1B:
        value = 1;
        select = false;
        break;
    case 0x1C:
        value = 4;
        select = false;
        break;
    case 0x1D:
        value = 9;
        select = false;
        break;
    case 0x1E:
        value = 16;
        select = false;
        break;
    case 0xA2:
        value = param;
        select = false;
        break;
    case 0xA3:
        if (state == 0 || state == 1)
            emit sgnMsgSplitOrSelWnd(param, true);
        return true;
    default: return false;
    }
    if (state == 1)
        emit sgnMsgSplitOrSelWnd(value, select);
    return true;
}

void QNKBCommunicate::DispatchPtzCommand(unsigned char command, unsigned char state, unsigned char param)
{
    const PtzRow* row = FindPtzRow(command);
    if (!row || (state != 0 && state != 1))
        return;
    const int paramOp = ParamOperation(command, param);
    if (state == 0) {
        const int op = row->releaseOp == SAME ? (paramOp >= 0 ? paramOp : row->op) : row->releaseOp;
        emit sgnMsgPtzOpr(op, -1, -1);
        return;
    }
    const int step = param / 6;
    int value = 0;
    switch (row->value) {
    case VAL_STEP: value = step; break;
    case VAL_ZERO: value = 0; break;
    case VAL_PARAM: value = param; break;
    }
    emit sgnMsgPtzOpr(paramOp >= 0 ? paramOp : row->op, step, value);
}

} // namespace Wyn
