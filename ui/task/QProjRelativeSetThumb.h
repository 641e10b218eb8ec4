#pragma once
// Card of one step of a relative-time project (mode 1: task name, window
// layout, the minutes it runs, editable in place, and a delete button) or the
// hover preview of the absolute-time editor (mode 2: name and layout only).
#include <QString>
#include <QWidget>
#include <string>

#include "components/Common/SmartWndSplitInfo.h"

class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace Wyn {

class QTaskLayouttDrawerCtrl;
class QZVLabel;

enum RelativeSetThumb_Event { RELATIVE_THUMB_DELETE = 1, RELATIVE_THUMB_MINUTES = 2 };

class QProjRelativeSetThumb : public QWidget {
    Q_OBJECT
public:
    static const int kMaxSpinTime = 1440;

    QProjRelativeSetThumb(QWidget* parent, int mode, int width, int height);

    // Only a name that is not empty with minutes of 1 to 1440.
    void SetInfo(const QString& name, int minutes);
    void SetTaskName(const QString& name);
    std::string GetTaskName() const { return m_strTaskName.toStdString(); }
    int GetSpinTime() const { return m_nSpinTime; }
    void SetLayout(const SmartWnd_SplitInfo_t& split, int wndCount);

signals:
    void sgnThumbEvent(QWidget* thunmCtrl, Wyn::RelativeSetThumb_Event event, QString strInfo = QString());
    void sgnThumbDragEvent(QWidget* thunmCtrl);

public slots:
    void onBtnDelete();
    void onDrag(QMouseEvent* event);
    void onEditFinish();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_strTaskName;
    int m_nSpinTime = 0;
    bool m_bCommit = false;
    QWidget* wgtHead = nullptr;
    QZVLabel* m_labelTaskName = nullptr;
    QTaskLayouttDrawerCtrl* m_pSplitPic = nullptr;
    QWidget* wgtCtrl = nullptr;
    QLabel* label = nullptr;
    QLineEdit* m_lineEditSpinTime = nullptr;
    QPushButton* m_btnDelete = nullptr;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::RelativeSetThumb_Event)
