#pragma once
// One tile of a thumbnail strip: a picture of a wall, a task or its layout,
// an editable text below it, and the optional title bar, stay-time label,
// remove button and the selected and online marks. The mode (0 to 3) is
// fixed at construction.
#include <QWidget>

#include "components/Task/TVWallTaskRecords.h"

class QLabel;
class QPushButton;

namespace Wyn {

class ITVMatrixTaskComponent;
class QThumbnailButton;
class QZVLabel;
class QZVLineEdit;

class QScreenThumbnail : public QWidget {
    Q_OBJECT
public:
    QScreenThumbnail(QWidget* parent, int mode, int width, int height);

    void SetScreenInfo(int screenId, const QString& text, const QString& title);
    void SetTitle(const QString& text);
    // Widens the tile (never narrows it) so that its text shows whole.
    void WidenToText();
    void GetScreenInfo(int* id, QString* text) const;
    void RefreshScreenButton();
    void SetScreenLayout(TVWallScreenMap screens, TVWallScreenWndMap layout);
    // The picture of a task's layout from the component, as SetScreenLayout draws it.
    void LoadTaskLayout(ITVMatrixTaskComponent& component, int taskId, const TVWallScreenMap& screens);
    // The picture of an empty layout.
    void ShowBlankLayout();
    // The picture of a layout not known yet (a wall whose configuration has not come).
    void ShowUnknownLayout();
    void SetSelected(bool on);
    void SetOnline(bool on);
    bool IsSelected() const { return m_selected; }
    bool IsOnline() const { return m_online; }
    QZVLineEdit* LineInfo() const { return m_lineInfo; }
    QPushButton* RemoveButton() const { return m_btnRemove; }
    QThumbnailButton* Picture() const { return m_btnScreen; }
    QLabel* SelectMark() const { return m_labSel; }

signals:
    void sgnThumbnailOperator(int screenId, int mode, int operation, QWidget* tile, QString text);
    void sgnThumbnailDrag(QWidget* tile);

public slots:
    void OnBtnClicked();
    void OnDeleteBtnClicked();
    void OnFinishEditTitle();
    void OnDrag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const int m_mode;
    int m_screenId = -1;
    bool m_selected = false;
    bool m_online = false;
    QWidget* m_wgtTitle;
    QZVLabel* m_labTitle;
    QThumbnailButton* m_btnScreen;
    QLabel* m_labStayTime;
    QZVLineEdit* m_lineInfo;
    QPushButton* m_btnRemove;
    QLabel* m_labSel;
    QLabel* m_labOnLine;
};

} // namespace Wyn
