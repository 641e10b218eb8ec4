#include "ui/RealMonitor/LiveWndMarks.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

namespace Wyn {

namespace {
QFont MarkFont(int height)
{
    QFont font;
    font.setPixelSize(qMax(1, height * 20 / 331));
    return font;
}
} // namespace

qint64 LiveWndMarks::Elapsed(const WndMarkState& state, qint64 now)
{
    const QChar mode = state.recordMode.isEmpty() ? QChar() : state.recordMode.at(0);
    const qint64 start = mode == QLatin1Char('1') ? state.start1 : mode == QLatin1Char('2') ? state.start2 : now;
    return qMax<qint64>(0, now - start);
}

QString LiveWndMarks::RecordText(qint64 elapsed, bool blink)
{
    QString label = QCoreApplication::translate("QObject", "REC");
    if (blink && !label.isEmpty())
        label[0] = QLatin1Char(' ');
    return label + QString::asprintf(" %02d:%02d:%02d", int(elapsed / 3600), int(elapsed / 60 % 60), int(elapsed % 60));
}

int LiveWndMarks::Draw(QPainter* dc, const QRect& rect, long key, WndMarkState& state, qint64 now)
{
    if (!dc || rect.isEmpty() || key == 0)
        return 0;
    const int w = rect.width(), h = rect.height();
    int drawn = 0;
    dc->save();
    dc->setBackgroundMode(Qt::TransparentMode);
    dc->setFont(MarkFont(h));
    if (state.instantSession == key) {
        dc->setPen(QColor(255, 251, 248));
        // At most 255 bytes in the local encoding.
        QString text = QCoreApplication::translate("QObject", "instant playbacking");
        while (text.toLocal8Bit().size() > 255)
            text.chop(1);
        dc->drawText(QRect(QPoint(rect.left(), rect.top() + 25), QPoint(rect.left() + w - 5, rect.top() + h - 5)),
                     Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
        ++drawn;
    }
    if (state.recording && state.liveSession == key) {
        dc->setPen(QColor(255, 0, 0));
        const qint64 elapsed = Elapsed(state, now);
        const bool blink = elapsed > state.lastSecond;
        state.lastSecond = elapsed;
        const int shift = blink ? int(h * 1.8 / 331) : 0;
        const int top = int(h * 5 * 1.8 / 331);
        dc->drawText(QRect(QPoint(rect.left() + 5 + shift, rect.top() + top), rect.bottomRight()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, RecordText(elapsed, blink));
        ++drawn;
    }
    dc->restore();
    return drawn;
}

} // namespace Wyn
