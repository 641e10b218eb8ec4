#pragma once
// Card of one project on the list page (or, in mode 0, the add card with
// the choice of an absolute-time or a relative-time project).
#include <QWidget>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace Wyn {

class QZVLabel;

enum ThumbProj_Event {
    THUMBPROJ_NEW_ABSOLUTE = 1,
    THUMBPROJ_NEW_RELATIVE = 2,
    THUMBPROJ_OPEN = 4,
    THUMBPROJ_CLOSE = 5,
    THUMBPROJ_EDIT = 6,
    THUMBPROJ_DELETE = 7,
};

class QThumbProjCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QThumbProjCtrl(QWidget* parent);

    void SetMode(int mode);
    int Mode() const { return m_mode; }
    void SetProjName(const QString& name);
    std::string GetProjName() const { return m_name.toStdString(); }
    // The task name is UTF-8; an empty one clears the info line.
    void SetProjState(bool running, const std::string& taskName);
    bool IsRunning() const { return m_running; }
    void SetProjType(int type);
    int ProjType() const { return m_type; }
    QString InfoText() const;

signals:
    void sgnThumbEvent(QWidget* thumb, Wyn::ThumbProj_Event event, QString text = QString());
    void sgnThumbDragEvent(QWidget* thumb);

private slots:
    void onBtnAbsolute();
    void onBtnRelative();
    void onBtnSwitch();
    void onBtnSetting();
    void onBtnDelete();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QStackedWidget* m_stackedWidget = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QWidget* m_wgtAbsolute = nullptr;
    QWidget* m_wgtRelative = nullptr;
    QPushButton* m_btnAbsolute = nullptr;
    QPushButton* m_btnRelative = nullptr;
    QLabel* m_labelProjType = nullptr;
    QZVLabel* m_labelProjName = nullptr;
    QZVLabel* m_labelInfo = nullptr;
    QCheckBox* m_checkBoxSwitch = nullptr;
    QPushButton* m_btnSetting = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPoint m_pressPos;
    int m_mode = 0;
    QString m_name;
    bool m_running = false;
    int m_type = 0;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::ThumbProj_Event)
