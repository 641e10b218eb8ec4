#pragma once
// Alarm picture with embedded event data: keeps the picture bytes, recovers
// the event record and paints the rule and the detected objects over the
// picture wherever a widget shows it.
#include <QObject>
#include <QPolygonF>
#include <QVector>

class QPainter;
struct ZvEventRecord;
struct ZvPointList;

namespace Wyn {

class IDrawDescription;

class QIvsPicRuleDrawer : public QObject {
    Q_OBJECT
public:
    enum { kEventDataSize = 61440, kEventRecordSize = 105480 };
    explicit QIvsPicRuleDrawer(QObject* parent = nullptr);
    ~QIvsPicRuleDrawer() override;

    // 0 loaded (also without event data), -1 failed.
    int LoadPicInfo(const char* path);
    void Clear();
    bool HasPicture() const { return m_pPicData && m_nPicLen > 0; }
    const unsigned char* GetPicData() const { return m_pPicData; }
    int GetPicLen() const { return m_nPicLen; }
    int EventType() const { return m_nEventType; }
    int BlockLength() const { return m_nBlockLen; }
    QString Description() const { return m_strDescription; }
    void SavePicture(const QString& path) const;
    void DrawRules(QPainter* painter, int left, int top, int right, int bottom, IDrawDescription* listener);

private:
    void ParseEventInfo(const unsigned char* picture, int length, int fileSize);
    static int OnEventInfo(int type, const unsigned char* data, int length, int, int, void* user);
    void SetDescription(bool prefix, const QString& text, IDrawDescription* listener);
    void DrawDirectionArrow(QPainter* p, QPointF a, QPointF b, int direction, const QPolygonF& region, QPointF base);
    void DrawRuleName(QPainter* p, const char* name, const ZvPointList& points, const QRect& rect);
    void DrawTrack(QPainter* p, const ZvPointList& points, const QRect& rect);

    QString m_strDescription;
    double m_dCentreX = 0;
    double m_dCentreY = 0;
    bool m_bCentreFromName = true;
    unsigned char* m_pPicData = nullptr;
    int m_nPicLen = 0;
    unsigned char* m_pEventData = nullptr;
    int m_nBlockLen = 0;
    unsigned char* m_pEventRecord = nullptr;
    int m_nEventType = 0;
};

} // namespace Wyn
