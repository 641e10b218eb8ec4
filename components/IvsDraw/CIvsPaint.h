#pragma once
// The painter of one player port: binds the port to the drawing library and
// draws the port's text layer (people counts or the window's text).
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "components/IvsDraw/IvsDrawRecords.h"
#include "qbx/DMutex.h"

class QPainter;

namespace Wyn {

class CIvsPaint {
public:
    CIvsPaint() = default;
    ~CIvsPaint();
    CIvsPaint(const CIvsPaint&) = delete;
    CIvsPaint& operator=(const CIvsPaint&) = delete;

    // Fills the context and opens the port in the drawing library.
    void Open(int port, QWidget* window, PlayerAX* player, int deviceType);
    // Closes the port (port above 0) and clears the context.
    void Close();

    IvsPortContext* Context() { return &m_context; }
    void SetText(const wchar_t* text);
    std::wstring Text();
    void SetShow(bool on) { m_show = on ? 1 : 0; }

    // The people-count record, made on first use (data thread).
    IvsPeopleCount* PeopleCount(bool create);
    // Text layer over the window: people counts when there are any, else the text.
    void DrawTextLayer(QPainter* dc);

    struct TextPiece {
        std::wstring text;
        int x, y;
    };
    // Pieces of the window's text and where they go; fontHeight gets the font's pixel height.
    static std::vector<TextPiece> LayoutText(const std::wstring& text, int width, int height, int* fontHeight);

    // The display of people counts, for the whole process.
    static IvsCountDisplay& CountDisplay();

private:
    void DrawPeopleCount(QPainter* dc, int width, int height);
    void DrawText(QPainter* dc, const std::wstring& text, int width, int height);

    std::atomic<IvsPeopleCount*> m_count{nullptr};
    qbx::DMutex m_mutex;
    std::atomic<char> m_show{0};
    IvsPortContext m_context;
};

} // namespace Wyn
