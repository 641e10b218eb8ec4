#include "ui/RealMonitor/face/QMatchItemView.h"

#include <QLabel>
#include <QPainter>

#include "ui/RealMonitor/face/QPixmapWidget.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {
QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Information label places, headings first in each group.
const QRect kInfoRects[14] = {
    Corners(630, 6, 849, 25),    Corners(630, 26, 689, 45),   Corners(700, 26, 849, 45),   Corners(630, 46, 689, 65),
    Corners(700, 46, 849, 65),   Corners(630, 66, 689, 85),   Corners(700, 66, 849, 85),   Corners(630, 101, 849, 120),
    Corners(630, 121, 689, 140), Corners(700, 121, 849, 140), Corners(630, 141, 689, 160), Corners(700, 141, 849, 160),
    Corners(630, 161, 689, 180), Corners(700, 161, 849, 180),
};
} // namespace

QMatchItemView::QMatchItemView(QWidget* parent) : QWidget(parent)
{
    for (int k = 0; k < kTiles; ++k) {
        m_tiles[k] = new QPixmapWidget(this, 1);
        m_tiles[k]->setGeometry(Corners(10 + 145 * k, 8, 140 + 145 * k, 153));
        m_captions[k] = new QLabel(this);
        m_captions[k]->setAlignment(Qt::AlignCenter);
        m_captions[k]->setGeometry(Corners(10 + 145 * k, 161, 139 + 145 * k, 183));
    }
    for (int k = 0; k < 14; ++k) {
        m_info[k] = new QLabel(this);
        m_info[k]->setGeometry(kInfoRects[k]);
    }
    for (int k : {0, 7}) {
        QFont bold = m_info[k]->font();
        bold.setBold(true);
        m_info[k]->setFont(bold);
    }
}

void QMatchItemView::SetMatchInfo(MatchPicInfo info)
{
    m_item.detectPath = QString::fromLocal8Bit(info.strDetectPic.c_str());
    m_item.detectPic = m_item.detectPath.isEmpty() ? QPixmap() : QPixmap(m_item.detectPath);
    for (int i = 0; i < 3; ++i) {
        m_item.candidatePath[i] = QString::fromLocal8Bit(info.strCandidatePic[i].c_str());
        m_item.candidatePic[i] = m_item.candidatePath[i].isEmpty() ? QPixmap() : QPixmap(m_item.candidatePath[i]);
    }
    m_item.name = QString::fromStdString(info.strName);
    m_item.idCode = QString::fromStdString(info.strIdCode);
    m_item.sex = QString::fromStdString(info.strSex);
    m_item.deviceName = QString::fromStdString(info.strDeviceName);
    m_item.channelName = QString::fromStdString(info.strChannelName);
    m_item.cameraId = QString::fromStdString(info.strCameraId);
    m_item.detectTime =
        QNoDstDateTime::fromTime_t(uint(quint32(info.nTime))).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (int i = 0; i < 5; ++i)
        m_item.similarity[i] = info.bySimilarity[i];
    Refresh();
}

void QMatchItemView::Refresh()
{
    m_tiles[0]->SetPicture(m_item.detectPath);
    for (int i = 0; i < 3; ++i)
        m_tiles[i + 1]->SetPicture(m_item.candidatePath[i]);

    static const char* const kPlain[3] = {
        QT_TRANSLATE_NOOP("Wyn::QMatchItemView", "candidate(good)"),
        QT_TRANSLATE_NOOP("Wyn::QMatchItemView", "candidate(preferably)"),
        QT_TRANSLATE_NOOP("Wyn::QMatchItemView", "candidate(normal)"),
    };
    m_captions[0]->setText(tr("DetectionFace"));
    for (int i = 0; i < 3; ++i) {
        if (m_item.candidatePic[i].isNull())
            m_captions[i + 1]->setText(tr(kPlain[i]));
        else
            m_captions[i + 1]->setText(tr("candidate(conform:%1%%)").arg(m_item.similarity[i]));
    }
    const QString texts[14] = {
        tr("The target information in DB"),
        tr("Name:"),
        m_item.name,
        tr("ID Code:"),
        m_item.idCode,
        tr("Sex:"),
        m_item.sex,
        tr("Video information"),
        tr("Device Name:"),
        m_item.deviceName,
        tr("Channel Name:"),
        m_item.channelName,
        tr("Detect Time:"),
        m_item.detectTime,
    };
    for (int k = 0; k < 14; ++k)
        m_info[k]->setText(texts[k]);
}

void QMatchItemView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill = m_hover ? QColor(54, 65, 79) : QColor(45, 54, 67);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
}

void QMatchItemView::enterEvent(QEvent*)
{
    m_hover = true;
    emit sgnOnMouseEnter();
    update();
}

void QMatchItemView::leaveEvent(QEvent*)
{
    m_hover = false;
    emit sgnOnMouseLeave();
    update();
}

} // namespace Wyn
