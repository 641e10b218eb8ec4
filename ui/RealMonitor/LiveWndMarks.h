#pragma once
// The instant-playback and recording marks drawn over a live window.
#include <QRect>
#include <QString>

class QPainter;

namespace Wyn {

struct WndMarkState {
    long instantSession = 0; // instant-playback session of the window, 0 none
    long liveSession = 0;
    bool recording = false;        // either recording flag
    QString recordMode;            // "1": counted from start1, "2": from start2
    qint64 start1 = 0, start2 = 0; // seconds
    qint64 lastSecond = 0;         // elapsed second of the last drawing
};

class LiveWndMarks {
public:
    // Draws the marks of a window whose session equals key into rect (the
    // window's own coordinates); now in seconds. Returns the number of marks drawn.
    static int Draw(QPainter* dc, const QRect& rect, long key, WndMarkState& state, qint64 now);
    // Seconds the recording has run: by the mode's start time, else 0.
    static qint64 Elapsed(const WndMarkState& state, qint64 now);
    // "REC 01:02:03", with the first letter blank when blink is set.
    static QString RecordText(qint64 elapsed, bool blink);
};

} // namespace Wyn
