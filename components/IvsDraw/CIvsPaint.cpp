#include "components/IvsDraw/CIvsPaint.h"

#include <QFont>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "qbx/DCharsetConv.h"

namespace Wyn {

namespace {

QColor FromColorRef(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QString FromLocal(const char* text)
{
    char utf8[128] = {};
    if (qbx::DCharsetConv(qbx::DCharsetConv::CP_LOCAL, qbx::DCharsetConv::CP_UTF8).Conv(text, -1, utf8, sizeof utf8) <
        0)
        return QString::fromLatin1(text);
    return QString::fromUtf8(utf8);
}

// A font of a zeroed description with the given pixel height.
QFont PixelFont(int height)
{
    QFont f;
    f.setPixelSize(height);
    return f;
}

// GDI-style text output: x, y name the top left corner of the text.
void TextOut(QPainter* dc, int x, int y, const QString& text)
{
    dc->drawText(QRect(x, y, 1 << 15, 1 << 15), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

CIvsPaint::~CIvsPaint()
{
    Close();
    delete m_count.exchange(nullptr);
}

IvsCountDisplay& CIvsPaint::CountDisplay()
{
    static IvsCountDisplay display = [] {
        IvsCountDisplay d;
        // "进入人数:" and "出去人数:" in the local code page.
        qbx::DCharsetConv conv(qbx::DCharsetConv::CP_UTF8, qbx::DCharsetConv::CP_LOCAL);
        conv.Conv("\xE8\xBF\x9B\xE5\x85\xA5\xE4\xBA\xBA\xE6\x95\xB0:", -1, d.inLabel, sizeof d.inLabel);
        conv.Conv("\xE5\x87\xBA\xE5\x8E\xBB\xE4\xBA\xBA\xE6\x95\xB0:", -1, d.outLabel, sizeof d.outLabel);
        return d;
    }();
    return display;
}

void CIvsPaint::Open(int port, QWidget* window, PlayerAX* player, int deviceType)
{
    qbx::DMutexGuard lock(m_mutex);
    m_context.window = window;
    m_context.port = port;
    m_context.deviceType = deviceType;
    m_context.paint = this;
    m_context.player = player;
    DRAW_Open(port);
    for (int kind = 1; kind <= 3; ++kind)
        DRAW_SetPen(port, kind, -1, 0, 0);
}

void CIvsPaint::Close()
{
    qbx::DMutexGuard lock(m_mutex);
    if (m_context.port > 0)
        DRAW_Close(m_context.port);
    m_context = IvsPortContext();
}

void CIvsPaint::SetText(const wchar_t* text)
{
    qbx::DMutexGuard lock(m_mutex);
    m_context.text = text ? text : L"";
}

std::wstring CIvsPaint::Text()
{
    qbx::DMutexGuard lock(m_mutex);
    return m_context.text;
}

IvsPeopleCount* CIvsPaint::PeopleCount(bool create)
{
    IvsPeopleCount* count = m_count.load();
    if (!count && create) {
        auto* made = new IvsPeopleCount;
        if (m_count.compare_exchange_strong(count, made))
            count = made;
        else
            delete made;
    }
    return count;
}

void CIvsPaint::DrawTextLayer(QPainter* dc)
{
    const std::wstring text = Text();
    dc->setBackgroundMode(Qt::TransparentMode);
    dc->setPen(QPen(Qt::black));
    dc->setBrush(Qt::NoBrush);
    QWidget* window = m_context.window;
    if (!window)
        return;
    const int width = window->width(), height = window->height();
    if (width <= 0 || height <= 0)
        return;
    if (IvsPeopleCount* count = PeopleCount(false)) {
        count->height = height;
        count->width = width;
        DrawPeopleCount(dc, width, height);
    } else if (!text.empty()) {
        DrawText(dc, text, width, height);
    }
}

void CIvsPaint::DrawPeopleCount(QPainter* dc, int width, int height)
{
    const IvsCountDisplay& d = CountDisplay();
    const IvsPeopleCount* count = PeopleCount(false);
    const QFont previous = dc->font();
    dc->setPen(FromColorRef(d.colour));
    dc->setFont(PixelFont(std::max(width * d.scale / 1024, 10)));
    char line[64];
    std::snprintf(line, sizeof line, "%s%d", d.inLabel, count->in);
    TextOut(dc, width * d.inX / 1024, height * d.inY / 768, FromLocal(line));
    std::snprintf(line, sizeof line, "%s%d", d.outLabel, count->out);
    TextOut(dc, width * d.outX / 1024, height * d.outY / 768, FromLocal(line));
    dc->setFont(previous);
}

std::vector<CIvsPaint::TextPiece> CIvsPaint::LayoutText(const std::wstring& text, int width, int height,
                                                        int* fontHeight)
{
    const int font = std::max(height * 40 / 768, 10);
    if (fontHeight)
        *fontHeight = font;
    const size_t piece = width < 200 ? 12 : 18;
    std::vector<TextPiece> pieces;
    for (size_t i = 0; i * piece < text.size(); ++i)
        pieces.push_back({text.substr(i * piece, piece), 1, int(i) * font});
    return pieces;
}

void CIvsPaint::DrawText(QPainter* dc, const std::wstring& text, int width, int height)
{
    const QFont previous = dc->font();
    int fontHeight = 0;
    const std::vector<TextPiece> pieces = LayoutText(text, width, height, &fontHeight);
    dc->setPen(QColor(255, 255, 255));
    dc->setFont(PixelFont(fontHeight));
    for (const TextPiece& p : pieces)
        TextOut(dc, p.x, p.y, QString::fromWCharArray(p.text.data(), int(p.text.size())));
    dc->setFont(previous);
}

} // namespace Wyn
