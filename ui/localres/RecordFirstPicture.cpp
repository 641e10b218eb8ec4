#include "ui/localres/RecordFirstPicture.h"

#include <QFile>

#include "player/AvDecoder.h"
#include "player/PictureScaler.h"
#include "streamparser/StreamParser.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
}

#include <vector>

namespace Wyn {

namespace {
// How far into a recording its first key frame is looked for, and the bites it is read in.
const qint64 kSearchBytes = 16 << 20;
const int kChunk = 256 << 10;
const int kParserBuffer = 4 << 20;
// Packets read through a demuxer before giving up on a picture.
const int kMaxPackets = 2000;

// Closes a stream-parser handle on every way out.
struct Parser {
    int handle = SP_CreateStream(kParserBuffer);
    ~Parser()
    {
        if (handle > 0)
            SP_Close(handle);
    }
};
// A picture of the decoder fitted into the box.
QImage Fitted(Lumo::PictureScaler& scaler, const AVFrame* frame, const QSize& box)
{
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return QImage();
    QImage full(frame->width, frame->height, QImage::Format_RGB32);
    return scaler.scale(frame, full) ? full.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation) : QImage();
}

// A recording whose stream FFmpeg's demuxers know (an elementary stream, a transport stream): its first
// video picture that decodes.
QImage ThroughDemuxer(const QString& path, const QSize& box)
{
    AVFormatContext* format = nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", "1048576", 0);
    av_dict_set(&options, "analyzeduration", "1000000", 0);
    const QByteArray name = QFile::encodeName(path);
    const int opened = avformat_open_input(&format, name.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened != 0)
        return QImage();
    // A still picture is no recording.
    const QByteArray demuxer = format->iformat ? format->iformat->name : "";
    if (demuxer == "image2" || demuxer.endsWith("_pipe")) {
        avformat_close_input(&format);
        return QImage();
    }
    QImage picture;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const AVCodec* decoder = nullptr;
    const int stream = avformat_find_stream_info(format, nullptr) >= 0
                           ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0)
                           : -1;
    if (stream >= 0 && decoder && packet && frame && (codec = avcodec_alloc_context3(decoder)) &&
        avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) >= 0 &&
        avcodec_open2(codec, decoder, nullptr) >= 0) {
        Lumo::PictureScaler scaler;
        auto take = [&] {
            while (picture.isNull() && avcodec_receive_frame(codec, frame) >= 0)
                picture = Fitted(scaler, frame, box);
        };
        for (int packets = 0; picture.isNull() && packets < kMaxPackets && av_read_frame(format, packet) >= 0;
             ++packets) {
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) >= 0)
                take();
            av_packet_unref(packet);
        }
        if (picture.isNull() && avcodec_send_packet(codec, nullptr) >= 0)
            take();
    }
    avcodec_free_context(&codec);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
    return picture;
}

// A recording in the devices' own framing: through the stream parser, from its first key frame.
QImage ThroughStreamParser(const QString& path, const QSize& box)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    Parser parser;
    if (parser.handle <= 0)
        return QImage();
    Lumo::AvDecoder decoder;
    Lumo::PictureScaler scaler;
    QImage picture;
    bool keySeen = false;
    std::vector<uint8_t> chunk(kChunk);
    auto sink = [&](AVFrame* frame) {
        if (picture.isNull())
            picture = Fitted(scaler, frame, box);
    };
    for (qint64 read = 0; picture.isNull() && read < kSearchBytes;) {
        const qint64 got = file.read(reinterpret_cast<char*>(chunk.data()), kChunk);
        if (got <= 0)
            break;
        read += got;
        if (SP_InputData(parser.handle, chunk.data(), int(got)) < 0)
            break;
        SP_FRAME_INFO frame;
        while (picture.isNull() && SP_GetOneFrame(parser.handle, &frame) == SP_OK) {
            if (frame.nFrameStatus != SP_STATUS_OK || frame.nType != SP_FRAME_VIDEO || !frame.pContent ||
                frame.nLength <= 0)
                continue;
            // Pictures before the first key frame need the ones before them.
            if (!keySeen && frame.nSubType != SP_VIDEO_I)
                continue;
            keySeen = true;
            const int codec = Lumo::CodecIdForEncodeType(1, frame.nEncodeType);
            if (!codec || (decoder.codecId() != codec && !decoder.open(codec, 1)))
                return QImage();
            decoder.decode(frame.pContent, frame.nLength, 0, sink);
        }
    }
    if (picture.isNull() && decoder.isOpen())
        decoder.finish(sink);
    return picture;
}

} // namespace

QImage RecordFirstPicture(const QString& path, const QSize& box)
{
    if (box.isEmpty() || !QFile::exists(path))
        return QImage();
    const QImage picture = ThroughDemuxer(path, box);
    return picture.isNull() ? ThroughStreamParser(path, box) : picture;
}

} // namespace Wyn
