#pragma once
// The merged records of one people-count search, shown 20 rows a page: one
// row per time slot, counts of every channel and rule of that slot added up.
#include <QAbstractTableModel>
#include <QMutex>
#include <QPointF>
#include <QStringList>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "sdk/Src/PersonCountRecord.h"

namespace Wyn {

class QIvsPcPerCntTlbviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Unit { kMinute = 0, kHour = 1, kDay = 2, kMonth = 3, kYear = 4 };

    explicit QIvsPcPerCntTlbviewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    virtual void ResetModel();
    virtual void AddRecords(const std::vector<Pavo::PersonCountRecord>& records);
    virtual bool GetAllRecords(std::vector<Pavo::PersonCountRecord>& out) const;
    virtual void ClearRecords();
    virtual bool IsEmpty() const;

    void UpdatePageCount();
    void GoToPage(int page);
    bool ChkPrePageStatus() const;
    bool ChkNextPageStatus() const;
    void FirstPage();
    void PrePage();
    void NextPage();
    void LastPage();
    void SetCompensateFactor(float factor);
    float CompensateFactor() const { return m_factor; }
    void SetStatUnit(int unit) { m_unit = unit; }
    int GetStatUnit() const { return m_unit; }
    bool GetPagePoints(std::vector<QPointF>& inPoints, std::vector<QPointF>& outPoints, uint64_t& maxCount) const;

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const { return m_pageCount; }
    int RowsPerPage() const { return m_rowsPerPage; }

    // A count as shown: divided by the factor (0 or less counts as 1), cut
    // toward zero.
    static uint64_t Compensated(uint32_t count, float factor);
    // "yyyy-MM-dd" for Day, Month and Year, else with the time of day.
    static QString TimeText(uint32_t seconds, int unit);

signals:
    void sgnViewModelReseted(int nCurPageIndex, int nRowsInCurPage, int nTotalPageCount, int nRowsInEachPage);

private:
    // Slots are keyed by (start, end): ascending start, then end.
    using Key = std::pair<uint32_t, uint32_t>;

    int RowsLocked() const;
    const Pavo::PersonCountRecord* RecordAt(int position) const;
    void EmitReseted();

    QStringList m_headers;
    mutable QMutex m_mutex;
    std::map<Key, Pavo::PersonCountRecord> m_records;
    int m_rowsPerPage = 20;
    int m_pageCount = 0;
    int m_currentPage = 0;
    float m_factor = 1.0f;
    int m_unit = 0;
};

} // namespace Wyn
