#pragma once
// A TV-wall scheme: tasks with their screens, sub-windows and channels,
// projects that chain tasks, external channels, and the decoders the screens
// name; read from and written to the "TVWallScheme" XML document.
#include <list>
#include <memory>
#include <set>
#include <string>

#include "components/Task/TVWallChnlExtern.h"
#include "components/Task/TVWallSchemeRecords.h"
#include "qbx/DXml.h"

namespace Wyn {

class TextOut;

// Bounds of the counts read from a scheme text.
const int kTVWallMaxTaskScreens = 256;
const int kTVWallMaxSplitNum = 64;
const int kTVWallMaxWindowChannels = 256;
const int kTVWallMaxListEntries = 4096;
// The print window of ToString and ToStringForDecoder.
const int kTVWallPrintWindow = 0x100000;

class TVWallScheme {
public:
    TVWallScheme() = default;
    TVWallScheme(const TVWallScheme&) = delete;
    TVWallScheme& operator=(const TVWallScheme&) = delete;

    // Document operations. 0; -101 without argument; -102 when the file or
    // text cannot be read or written; the reader's -201, -202, -203.
    int LoadFile(const char* path);
    int SaveFile(const char* path);
    int ParseData(const char* text);
    // The same for the length bytes at text, which hold no zero byte. The
    // records of this scheme's tasks and of spent's (which loses its tasks)
    // are filled again where the text needs records.
    int ParseData(const char* text, size_t length, TVWallScheme* spent = nullptr);
    // The same for the text up to the first zero byte of the size bytes at
    // text (an answer's text mostly ends with its only one).
    int ParseUpToZero(const char* text, size_t size, TVWallScheme* spent = nullptr);
    // Prints into the first 0x100000 bytes of buffer; outLen gets the full
    // printed length, the text is NUL-terminated (cut when it did not fit).
    int ToString(char* buffer, int* outLen);
    int ToStringForDecoder(char* buffer, int* outLen, const char* decoderId);
    int Parse(const pugi::xml_document& doc);
    // The whole document, user names and passwords of external channels left
    // empty: it is what leaves for files and the platform.
    int Packet(pugi::xml_document& doc);
    // The screens of one decoder, with the external channels' logins.
    int PacketForDecoder(pugi::xml_document& doc, const char* decoderId);
    const char* LastError() const { return m_lastError; }

    bool HasProject(const char* name) const { return FindProject(name) != nullptr; }
    TVWallProject_Info* FindProject(const char* name) const;
    TVWallProject_Info* AddProject(const char* name, int type);
    int DeleteProject(const char* name);
    void ClearProjects();
    TVWallProject_Info* GetFirstProject();
    TVWallProject_Info* GetNextProject();
    int GetProjectCount() const { return int(m_projects.size()); }

    TVWallTask_Info* FindTaskByName(const char* name) const;
    TVWallTask_Info* FindTask(int id) const;
    TVWallTask_Info* AddTask(const char* name, int screenCount, int tvWallCfgId);
    TVWallTask_Info* InsertTask(std::unique_ptr<TVWallTask_Info> task);
    int DeleteTask(int id);
    void RemoveTaskFromProjects(int id);
    void ClearTasks();
    TVWallTask_Info* GetFirstTask();
    TVWallTask_Info* GetNextTask();
    int GetTaskCount() const { return int(m_tasks.size()); }
    int GetNextTaskId() const { return m_nextTaskId; }

    TVWallChnlExtern_Info* AddChnlExtern(const char* id, const char* ip, int port, const char* username,
                                         const char* password, int no, int type, int channelNum);
    TVWallChnlExtern_Info* AddChnlExtern(const TVWallChnlExtern_Info& e);
    TVWallChnlExternList& ChnlExterns() { return m_externs; }

    bool AddDecoder(const char* id);
    void CollectDecoders();
    // Collects first; the ids in ascending byte order.
    const char* GetFirstDecoder();
    const char* GetNextDecoder();

private:
    friend class TVWallSchemeReader;
    void SetError(const char* text);
    // ParseData of the length bytes at text; with upToZero, of those before the first zero byte.
    int ParseText(const char* text, size_t length, TVWallScheme* spent, bool upToZero);
    int ReadTask(const pugi::xml_node& n);
    int ReadScreen(TVWallTask_Info& task, const pugi::xml_node& n);
    void ReadProjects(const pugi::xml_node& root);
    int ReadExterns(const pugi::xml_node& root);
    int Print(char* buffer, int* outLen, const char* decoderId);
    void Write(pugi::xml_document& doc, const char* decoderId);
    // The print of ToString and ToStringForDecoder, without a tree.
    void PrintText(TextOut& out, const char* decoderId);

    std::list<std::unique_ptr<TVWallProject_Info>> m_projects;
    std::list<std::unique_ptr<TVWallProject_Info>>::iterator m_projectCursor;
    bool m_projectPlaced = false;
    std::list<std::unique_ptr<TVWallTask_Info>> m_tasks;
    std::list<std::unique_ptr<TVWallTask_Info>>::iterator m_taskCursor;
    bool m_taskPlaced = false;
    TVWallChnlExternList m_externs;
    std::set<std::string> m_decoders;
    std::set<std::string>::iterator m_decoderCursor;
    bool m_decoderPlaced = false;
    int m_nextTaskId = 0;
    char m_lastError[1024] = {};
};

} // namespace Wyn
