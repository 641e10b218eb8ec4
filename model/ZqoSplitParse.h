#pragma once
// A large organisation document parsed in pieces on several threads: the
// children of its "Devices" element in runs of their own, the rest as one
// document. The text is left as it was, so a caller whose text does not
// split (or does not parse) can still parse it whole.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "model/ZqoElem.h"
#include "model/ZqoElemTree.h"
#include "model/ZqoRunScanner.h"

namespace Zqo {

class ZqoSplitParse {
public:
    // Texts whose device part is shorter than this are parsed whole.
    // Runs read one after the other are short enough to stay in cache.
    enum { MIN_SPLIT_BYTES = 1 << 20, MIN_RUN_BYTES = 256 << 10, STREAM_RUN_BYTES = 64 << 10 };

    // True when text split and every piece parsed to what one parse of the
    // whole text would give; false otherwise (nothing to use).
    bool Parse(const char* text, size_t length, int threads);

    // The same on one thread, run by run: ParseOuter splits text and parses
    // the outer document (false: nothing to use); ReadRuns then parses each
    // run in turn into one reused document and calls read on its root while
    // it is fresh. ReadRuns is false when a run fails to parse: read has then
    // seen the runs before it, and the text is to be parsed whole. text must
    // outlive ReadRuns.
    bool ParseOuter(const char* text, size_t length);
    bool ReadRuns(const std::function<void(pugi::xml_node)>& read);
    // The same with the runs read by the scanner where it takes them, by
    // pugixml where it does not: read gets a root whose children are the
    // run's elements. readTo, when set, hears after each run the offset
    // before which the runs read the text no more.
    bool ScanRuns(const std::function<void(const ZqoElem&)>& read, const std::function<void(size_t)>& readTo = nullptr);
    // ParseOuter with the outer document read by the scanner where it takes
    // it, by pugixml (and then copied into a tree) where it does not.
    bool ScanOuter(const char* text, size_t length);
    // After ScanOuter: the outer document, whose children are its top-level
    // elements, and the tree that holds it.
    ZqoElem OuterRoot() { return OuterTree().Root(); }
    // Whether the scanner read it.
    bool OuterScanned() const { return m_outerScanned; }
    ZqoElemTree& OuterTree() { return m_outerScanned ? m_outerScan.Tree() : m_outerTree; }
    // The document without the device elements: its "Devices" element is empty.
    pugi::xml_document& Outer() { return m_outer; }
    // The roots of the runs, in document order: their children are the
    // children of "Devices".
    const std::vector<pugi::xml_node>& DeviceLists() const { return m_lists; }

private:
    // Finds the device part and the starts of its runs, of about runBytes
    // each and at most maxParts, and copies out the outer text; false when
    // the text does not split.
    bool Plan(const char* text, size_t length, size_t runBytes, size_t maxParts);
    // The text from the start to the device part and from its end on, and
    // the scanner's padding after it.
    void CopyOuter();
    size_t OuterLength() const;
    bool ParseOuterText();
    // Whether the outer document's "Devices" is the element cut out, left
    // empty: as parsed by pugixml, as scanned.
    bool OuterFits() const;
    bool ScannedOuterFits() const;
    bool ParseRun(size_t k, pugi::xml_document& doc, std::vector<char>* copy) const;
    // Run k with zeros after it, in copy: the scanner's padding.
    void CopyRun(size_t k, std::vector<char>& copy) const;

    const char* m_text = nullptr;
    size_t m_length = 0;
    size_t m_devices = 0;          // offset of "<Devices"
    std::vector<size_t> m_starts;  // run k is [m_starts[k], m_starts[k + 1])
    size_t m_inner = 0;            // offset of the device part
    size_t m_close = 0;            // offset of "</Devices"
    std::vector<char> m_outerText; // PADDING zeros after the text
    pugi::xml_document m_outer;
    ZqoRunScanner m_outerScan;
    ZqoElemTree m_outerTree;
    bool m_outerScanned = false;
    std::vector<std::unique_ptr<pugi::xml_document>> m_runs;
    std::vector<pugi::xml_node> m_lists;
};

} // namespace Zqo
