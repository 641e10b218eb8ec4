#pragma once
// Record-type box: the popup lists the record types of the record source,
// a click makes that row the choice, the closed box shows a summary.
#include <cstdint>
#include <vector>

#include "ui/common/QSkinCombox.h"

class QListWidget;

namespace Wyn {

class QRecTypeComboBox : public QSkinCombox {
    Q_OBJECT
public:
    explicit QRecTypeComboBox(QWidget* parent = nullptr);

    // 2 device recordings, 3 centre recordings.
    void SetRecTypeMode(int mode);
    int RecTypeMode() const { return m_nMode; }
    int64_t Mask() const { return m_nMask; }
    void UpdateDisplayText();
    void GetRecordTypes(std::vector<int>& codes) const;
    // The summary the closed box shows for a mode and mask.
    static QString SummaryText(int mode, int64_t mask);

    void showPopup() override;
    void hidePopup() override;

public slots:
    void OnChecked(bool bChecked);
    void OnBeginOper();

private:
    void BuildList();

    QListWidget* m_list = nullptr;
    int64_t m_nMask = 3;
    int m_nMode = 0;
};

} // namespace Wyn
