#pragma once
// Card of one step of a relative-time project (kind 1: task name, window
// layout, editable minutes, delete button) or the plain preview (kind 2).
#include <QWidget>

#include "components/Common/SmartWndSplitInfo.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QTaskLayouttDrawerCtrl;

enum RelativeSetThumb_Event { RELATIVE_THUMB_DELETE = 1, RELATIVE_THUMB_MINUTES = 2 };

class QProjRelativeSetThumb : public QWidget {
    Q_OBJECT
public:
    QProjRelativeSetThumb(QWidget* parent, int kind, int width, int height);

    void SetInfo(const QString& name, int minutes);
    void SetName(const QString& name);
    void SetTaskName(const QString& name) { SetName(name); }
    void SetLayout(const SmartWnd_SplitInfo_t& split, int wndCount);
    int GetMinutes() const;
    QString GetName() const { return m_name; }

signals:
    void sgnThumbEvent(QWidget* thumb, Wyn::RelativeSetThumb_Event event, QString text);
    void sgnThumbDragEvent(QWidget* thumb);

private slots:
    void OnMinutesEdited();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_kind;
    QString m_name;
    QLabel* m_labelName = nullptr;
    QTaskLayouttDrawerCtrl* m_picture = nullptr;
    QLineEdit* m_editMinutes = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPoint m_pressPos;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::RelativeSetThumb_Event)
