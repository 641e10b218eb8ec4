#pragma once
// Listener of a media session's events: 0 first data, 1 an empty payload
// (live video), 2 lost RTP connection (picture sessions).
namespace Pavo {

class MediaSession;

enum MediaSessEvent { MEDIA_EVENT_FIRST_DATA = 0, MEDIA_EVENT_EMPTY_PAYLOAD = 1, MEDIA_EVENT_RTP_LOST = 2 };

class IMediaSessListener {
public:
    virtual ~IMediaSessListener() = default;
    virtual int OnMediaSessEvent(int event, MediaSession* session) = 0;
};

} // namespace Pavo
