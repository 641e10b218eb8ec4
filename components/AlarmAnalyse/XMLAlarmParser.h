#pragma once
// Reads and writes an alarm scheme document as its XML (root "Alarm").
#include "components/AlarmAnalyse/AlarmSchemeData.h"

class AlarmParser {
public:
    virtual ~AlarmParser() = default;
    // 0 ok, 1 the file was not loaded or did not parse, 2 no root "Alarm", 4 a section error.
    virtual int ParseFile(const char* path) = 0;
    // 0 ok, 1 the file was not written.
    virtual int SaveFile(const char* path, int sectionMask) = 0;
    // 0 ok, 3 the text did not parse, 2 no root "Alarm", 4 a section error.
    virtual int ParseBuffer(const char* text, int length, bool inPlace) = 0;
    // 0 ok, 2 no buffer, 5 buffer too small. length gets the full text length
    // (without terminator); the buffer is always zero-terminated when capacity > 0.
    virtual int SaveBuffer(char* buffer, unsigned capacity, int& length, int sectionMask) = 0;
};

class XMLAlarmParser : public AlarmParser {
public:
    // The document is read into and written from; not owned.
    explicit XMLAlarmParser(AlarmSchemeData* document) : m_document(document) {}
    ~XMLAlarmParser() override { m_document = nullptr; }

    int ParseFile(const char* path) override;
    int SaveFile(const char* path, int sectionMask) override;
    int ParseBuffer(const char* text, int length, bool inPlace) override;
    int SaveBuffer(char* buffer, unsigned capacity, int& length, int sectionMask) override;

    // Reads the text with the full XML parser only, as ParseBuffer does for
    // the texts its quick reader leaves to it.
    static int ParseTree(AlarmSchemeData* document, const char* text, int length, bool inPlace);

    // The document's text, written straight into text; false when nothing was written.
    static bool Print(AlarmSchemeData* document, int sectionMask, std::string& text);

private:
    AlarmSchemeData* m_document;
};
