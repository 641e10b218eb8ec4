#pragma once
// One face-recognition result: the detected face, three candidate pictures
// with captions, and the best candidate's person and video information.
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "ui/RealMonitor/face/MatchPicInfo.h"

class QLabel;

namespace Wyn {

class QPixmapWidget;

class QMatchItemView : public QWidget {
    Q_OBJECT
public:
    static const int kTiles = 4;

    explicit QMatchItemView(QWidget* parent = nullptr);

    void SetMatchInfo(MatchPicInfo info);
    void Refresh();

    QPixmapWidget* Tile(int k) const { return m_tiles[k]; }
    QLabel* Caption(int k) const { return m_captions[k]; }
    // Information labels in the order of the layout: headings, captions and values.
    QLabel* Info(int k) const { return m_info[k]; }
    bool IsHover() const { return m_hover; }

signals:
    void sgnOnMouseEnter();
    void sgnOnMouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct MatchItemInfo {
        QPixmap detectPic;
        QPixmap candidatePic[3];
        QString detectPath;
        QString candidatePath[3];
        QString idCode, sex, name, deviceName, channelName, cameraId;
        QString detectTime;
        int similarity[5] = {};
    };

    QPixmapWidget* m_tiles[kTiles] = {};
    QLabel* m_captions[kTiles] = {};
    QLabel* m_info[14] = {};
    MatchItemInfo m_item;
    bool m_hover = false;
};

} // namespace Wyn
