#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "qbx/DPrintLog.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {

} // namespace

QIvsPcPerCntTlbviewModel::QIvsPcPerCntTlbviewModel(QObject* parent)
    : QAbstractTableModel(parent), m_headers{QCoreApplication::translate("QIvsPcStatCtrl", "Sequence"),
                                             QCoreApplication::translate("QIvsPcStatCtrl", "Start Time"),
                                             QCoreApplication::translate("QIvsPcStatCtrl", "End Time"),
                                             QCoreApplication::translate("QIvsPcStatCtrl", "Count In"),
                                             QCoreApplication::translate("QIvsPcStatCtrl", "Count Out")}
{
}

uint64_t QIvsPcPerCntTlbviewModel::Compensated(uint32_t count, float factor)
{
    // The factor as entered (two decimals), not its float neighbour: 87 / 0.87 is 100.
    const double f = factor > 0 ? std::round(double(factor) * 1e6) / 1e6 : 1.0;
    return uint64_t(std::trunc(double(count) / f));
}

QString QIvsPcPerCntTlbviewModel::TimeText(uint32_t seconds, int unit)
{
    const bool dateOnly = unit == kDay || unit == kMonth || unit == kYear;
    return QNoDstDateTime::fromTime_t(seconds).toString(dateOnly ? QStringLiteral("yyyy-MM-dd")
                                                                 : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

int QIvsPcPerCntTlbviewModel::RowsLocked() const
{
    const int records = int(m_records.size());
    if (records == 0 || m_pageCount == 0)
        return 0;
    if (records - m_currentPage * m_rowsPerPage < 0)
        return records - m_rowsPerPage * (m_currentPage - 1);
    return m_rowsPerPage;
}

int QIvsPcPerCntTlbviewModel::rowCount(const QModelIndex&) const
{
    QMutexLocker lock(&m_mutex);
    return RowsLocked();
}

int QIvsPcPerCntTlbviewModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

const Pavo::PersonCountRecord* QIvsPcPerCntTlbviewModel::RecordAt(int position) const
{
    if (position < 0 || position >= int(m_records.size()))
        return nullptr;
    return &std::next(m_records.begin(), position)->second;
}

QVariant QIvsPcPerCntTlbviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || role != Qt::DisplayRole)
        return QVariant();
    QMutexLocker lock(&m_mutex);
    if (m_pageCount == 0 || index.row() >= RowsLocked())
        return QVariant();
    const int position = (m_currentPage - 1) * m_rowsPerPage + index.row();
    const Pavo::PersonCountRecord* r = RecordAt(position);
    if (!r)
        return QVariant();
    switch (index.column()) {
    case 0: return position + 1;
    case 1: return TimeText(r->startTime, m_unit);
    case 2: return TimeText(r->endTime, m_unit);
    case 3: return QVariant::fromValue<qulonglong>(Compensated(r->enteredSubTotal, m_factor));
    case 4: return QVariant::fromValue<qulonglong>(Compensated(r->exitedSubtotal, m_factor));
    default: return QVariant();
    }
}

QVariant QIvsPcPerCntTlbviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

void QIvsPcPerCntTlbviewModel::EmitReseted()
{
    emit sgnViewModelReseted(m_currentPage, rowCount(), m_pageCount, m_rowsPerPage);
}

void QIvsPcPerCntTlbviewModel::ResetModel()
{
    beginResetModel();
    endResetModel();
    EmitReseted();
}

void QIvsPcPerCntTlbviewModel::AddRecords(const std::vector<Pavo::PersonCountRecord>& records)
{
    QMutexLocker lock(&m_mutex);
    for (const Pavo::PersonCountRecord& r : records) {
        auto found = m_records.find(Key(r.startTime, r.endTime));
        if (found == m_records.end()) {
            m_records.emplace(Key(r.startTime, r.endTime), r);
            continue;
        }
        // Sums beyond 32 bits stay at the largest count rather than wrap to a small one.
        for (auto sum : {std::make_pair(&found->second.enteredSubTotal, r.enteredSubTotal),
                         std::make_pair(&found->second.exitedSubtotal, r.exitedSubtotal)}) {
            const uint64_t total = uint64_t(*sum.first) + sum.second;
            if (total > UINT32_MAX)
                QBX_ERROR("QIvsPcStatCtrl", "people count of slot %u-%u exceeds 32 bits", r.startTime, r.endTime);
            *sum.first = uint32_t(std::min<uint64_t>(total, UINT32_MAX));
        }
    }
}

bool QIvsPcPerCntTlbviewModel::GetAllRecords(std::vector<Pavo::PersonCountRecord>& out) const
{
    QMutexLocker lock(&m_mutex);
    const size_t before = out.size();
    for (const auto& entry : m_records)
        out.push_back(entry.second);
    return out.size() - before == m_records.size();
}

void QIvsPcPerCntTlbviewModel::ClearRecords()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}

bool QIvsPcPerCntTlbviewModel::IsEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_records.empty();
}

void QIvsPcPerCntTlbviewModel::UpdatePageCount()
{
    {
        QMutexLocker lock(&m_mutex);
        m_pageCount = int((m_records.size() + size_t(m_rowsPerPage) - 1) / size_t(m_rowsPerPage));
    }
    if (m_currentPage < 1 || m_currentPage > m_pageCount)
        m_currentPage = 1;
    ResetModel();
}

void QIvsPcPerCntTlbviewModel::GoToPage(int page)
{
    if (page < 1)
        page = 1;
    if (page > m_pageCount)
        page = m_pageCount > 0 ? m_pageCount : 1;
    if (page == m_currentPage) {
        EmitReseted();
        return;
    }
    m_currentPage = page;
    ResetModel();
}

bool QIvsPcPerCntTlbviewModel::ChkPrePageStatus() const
{
    if (m_pageCount <= 0) {
        QBX_INFO("Wyn::QIvsPcPerCntTlbviewModel::ChkPrePageStatus", "it has total page count: 0");
        return false;
    }
    if (m_currentPage > 1)
        return true;
    QBX_INFO("Wyn::QIvsPcPerCntTlbviewModel::ChkPrePageStatus", "it has been the first page");
    return false;
}

bool QIvsPcPerCntTlbviewModel::ChkNextPageStatus() const
{
    if (m_pageCount <= 0) {
        QBX_INFO("Wyn::QIvsPcPerCntTlbviewModel::ChkNextPageStatus", "it has total page count: 0");
        return false;
    }
    if (m_currentPage < m_pageCount)
        return true;
    QBX_INFO("Wyn::QIvsPcPerCntTlbviewModel::ChkNextPageStatus", "it has been the last page");
    return false;
}

void QIvsPcPerCntTlbviewModel::FirstPage()
{
    if (!ChkPrePageStatus())
        return;
    m_currentPage = 1;
    ResetModel();
}

void QIvsPcPerCntTlbviewModel::PrePage()
{
    if (!ChkPrePageStatus())
        return;
    --m_currentPage;
    ResetModel();
}

void QIvsPcPerCntTlbviewModel::NextPage()
{
    if (!ChkNextPageStatus())
        return;
    ++m_currentPage;
    ResetModel();
}

void QIvsPcPerCntTlbviewModel::LastPage()
{
    if (!ChkNextPageStatus())
        return;
    m_currentPage = m_pageCount;
    ResetModel();
}

void QIvsPcPerCntTlbviewModel::SetCompensateFactor(float factor)
{
    if (factor != 0)
        m_factor = factor;
}

bool QIvsPcPerCntTlbviewModel::GetPagePoints(std::vector<QPointF>& inPoints, std::vector<QPointF>& outPoints,
                                             uint64_t& maxCount) const
{
    const int rows = rowCount();
    for (int i = 0; i < rows; ++i) {
        const double x = data(index(i, 0)).toLongLong();
        const uint64_t in = data(index(i, 3)).toULongLong();
        const uint64_t out = data(index(i, 4)).toULongLong();
        inPoints.emplace_back(x, double(in));
        outPoints.emplace_back(x, double(out));
        maxCount = std::max(maxCount, std::max(in, out));
    }
    return true;
}

} // namespace Wyn
