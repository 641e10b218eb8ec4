#pragma once
// Helpers of the download windows and the manager: the job builder, the
// download file name, the period texts and the folder check.
#include <QString>
#include <cstdint>
#include <string>

#include "components/Download/DownloadRecords.h"
#include "components/Download/RecordfileInfo.h"

namespace Wyn {

class BaseWndInfo;

enum DownloadJobKind { DOWNLOAD_BY_TIME = 0, DOWNLOAD_BY_FILE = 1 };

// A new job from a record file: kind 0 by time, 1 by file (the key text of
// each kind as its windows expect it).
qbx::DRef<PlayBackCtrl_DownLoad_Info> MakeDownloadJob(int kind, const std::string& fullPath,
                                                      const RecordfileInfo& record);

// Whether two window records hold the same record query of the same
// window and channel (the download windows keep their rows per query).
bool SameRecordQuery(const BaseWndInfo& a, const BaseWndInfo& b);

// "%d-%02d-%02d %02d:%02d:%02d" of a job time.
QString CalendarText(const Pavo::PavoTime& time);
// "yyyyMMddhhmmss" of a job time.
std::string CalendarKey(const Pavo::PavoTime& time);

// The text cut to at most maxBytes bytes, at a UTF-8 character boundary.
std::string Utf8Cut(const std::string& text, size_t maxBytes);
// Copies the text, cut at a UTF-8 boundary, into a terminated buffer.
void CopyUtf8(char* buffer, size_t size, const std::string& text);

// The download file name of the name maker, with device, channel and
// record-file names cut so that the name keeps within 255 bytes.
std::string DownloadFileName(const std::string& device, const std::string& channel, int64_t beginSeconds,
                             int64_t endSeconds, const std::string& text, const char* extension);

// "zav", or "hav" for manufacturer 2, or "avi" when saving as AVI.
const char* DownloadExtension(int manufacturer, int saveAsAvi);

// Makes the last level of a download folder when its parent exists. strict:
// false when it still does not exist (the by-file window); otherwise the
// caller goes on in any case.
bool CheckDownloadFolder(const QString& folder);

} // namespace Wyn
