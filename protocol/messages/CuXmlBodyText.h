#pragma once
// The owned text of a separate XML body built with the XML cursor: a copy of
// the printed document, its length counted with the terminating zero.
#include <cstdio>
#include <cstring>
#include <string>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorFields.h"
#include "protocol/messages/CuOwnedText.h"
#include "qbx/DPrintLog.h"

class CuXmlBodyText {
public:
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return m_bodyLength; }

protected:
    void keep(const std::string& text)
    {
        m_body.set(text.c_str(), text.size() + 1);
        m_bodyLength = (int)text.size() + 1;
    }
    // The received text up to its terminating zero, never past length bytes.
    static std::string textOf(const char* text, int length) { return std::string(text, strnlen(text, (size_t)length)); }
    // A new document (version "1.0", encoding "UTF-8") filled by write(c),
    // its text kept: 0, or -3 for any failure.
    template <class W>
    int buildDocument(W&& write)
    {
        std::string text;
        if (CuCursorFields::buildDocument(text, write) != 0)
            return otherFailure();
        keep(text);
        return 0;
    }
    // The received text loaded and given to read(c): 0, -2 for the cursor's
    // error, -3 for other failures.
    template <class R>
    static int readDocument(const char* text, int length, R&& read)
    {
        try {
            XmlCursor c;
            c.loadString(textOf(text, length));
            read(c);
        } catch (const std::string& e) {
            return cursorFailed(e);
        } catch (...) {
            return otherFailure();
        }
        return 0;
    }
    // Failure results of a parse: -2 for the cursor's error, -3 for others.
    static int cursorFailed(const std::string& err)
    {
        printf("decode failed, err=%s.\n", err.c_str());
        QBX_ERROR("messages", "decode failed, err=%s.", err.c_str());
        return -2;
    }
    static int otherFailure()
    {
        printf("decode failed.\n");
        QBX_ERROR("messages", "decode failed.");
        return -3;
    }

private:
    CuOwnedText m_body;
    int m_bodyLength = 0;
};
