"""Talk side of the simulated devices: the RTSP front serves every
"/talk/CAMERA[/TYPE/BITS/RATE]" URL itself. One connection, one talk:
OPTIONS, DESCRIBE, SETUP (interleaved only), PLAY, GET_PARAMETER, TEARDOWN.
While it plays, the device's voice (a 440 Hz tone, 20 ms a packet) goes to
the console on channel 0 in the talk's audio type: 1 PCM (16-bit little
endian, or unsigned 8-bit), 3 AMR-NB 12.2 in its storage format, 4 and 102
mu-law, any other A-law; and the payloads of the RTP packets the console
sends are written in arrival order to "talk_CAMERA.raw" in the media folder
(a new file for each talk)."""
import ctypes
import ctypes.util
import math
import os
import re
import socket
import struct
import threading
import time

from tolva_recordings import media_folder
from tolva_rtsp import take_items

SSRC = 0x7A1C0DE
CAMERA = re.compile(rb"^rtsp://[^/]+/talk/([A-Za-z0-9$@_.\-]{1,64})(?:[/?&].*)?$")
FORM = re.compile(rb"^rtsp://[^/]+/talk/[^/?&]+/([0-9]{1,3})/([0-9]{1,2})/([0-9]{4,5})(?:[/?&].*)?$")


def alaw(sample):
    """One 16-bit sample as G.711 A-law."""
    sign = 0x00 if sample < 0 else 0x80
    magnitude = (sample if sample >= 0 else -sample - 1) >> 3
    segment = max(0, magnitude.bit_length() - 5)
    code = (segment << 4) | ((magnitude >> max(segment, 1)) & 0x0F)
    return (code | sign) ^ 0x55


def mulaw(sample):
    """One 16-bit sample as G.711 mu-law."""
    sign = 0x80 if sample < 0 else 0x00
    magnitude = min(-sample if sample < 0 else sample, 32635) + 0x84
    exponent = magnitude.bit_length() - 8
    return ~(sign | (exponent << 4) | ((magnitude >> (exponent + 3)) & 0x0F)) & 0xFF


def tone(rate):
    """One second of the 440 Hz voice as 16-bit samples."""
    return [int(8000 * math.sin(2 * math.pi * 440 * i / rate)) for i in range(rate)]


def amr_frames(samples):
    """The voice as AMR-NB 12.2 frames of 20 ms (storage format), None without the codec."""
    name = ctypes.util.find_library("opencore-amrnb") or "libopencore-amrnb.so.0"
    try:
        codec = ctypes.CDLL(name)
    except OSError:
        return None
    codec.Encoder_Interface_init.restype = ctypes.c_void_p
    codec.Encoder_Interface_Encode.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(ctypes.c_short),
                                               ctypes.c_char_p, ctypes.c_int]
    codec.Encoder_Interface_exit.argtypes = [ctypes.c_void_p]
    state = codec.Encoder_Interface_init(0)
    frames = []
    out = ctypes.create_string_buffer(64)
    for at in range(0, len(samples) - 159, 160):
        speech = (ctypes.c_short * 160)(*samples[at:at + 160])
        n = codec.Encoder_Interface_Encode(state, 7, speech, out, 0)
        frames.append(out.raw[:n])
    codec.Encoder_Interface_exit(state)
    return frames


def voice(audio_type, bits, rate):
    """(payload type, rtpmap, time stamp step, packets of 20 ms) of the voice in a talk's form."""
    if audio_type == 3:
        frames = amr_frames(tone(8000))
        if frames:
            return 97, "AMR/8000", 160, frames
    rate = rate if rate in (8000, 8192, 16000, 48000) else 8000
    step = rate // 50
    samples = tone(rate)
    if audio_type == 1 and bits == 8:
        data, size, kind = bytes((v >> 8) + 128 for v in samples), 1, (96, "L8/%d" % rate)
    elif audio_type == 1:
        data, size, kind = struct.pack("<%dh" % rate, *samples), 2, (96, "L16/%d" % rate)
    elif audio_type in (4, 102):
        data, size, kind = bytes(mulaw(v) for v in samples), 1, (0, "PCMU/%d" % rate)
    else:
        data, size, kind = bytes(alaw(v) for v in samples), 1, (8, "PCMA/%d" % rate)
    packets = [data[at:at + step * size] for at in range(0, len(data) - step * size + 1, step * size)]
    return kind[0], kind[1], step, packets


def talk_form(head):
    """(audio type, bits, rate) named by a talk request's URL; A-law at 8000 when it names none."""
    line = head.split(b"\r\n", 1)[0].split(b" ")
    match = FORM.match(line[1]) if len(line) > 1 else None
    return tuple(int(v) for v in match.groups()) if match else (2, 8, 8000)


def talk_camera(head):
    """The camera of a "/talk/..." request head, None for other heads."""
    line = head.split(b"\r\n", 1)[0].split(b" ")
    match = CAMERA.match(line[1]) if len(line) > 1 else None
    return match.group(1).decode() if match else None


class TalkSession:
    def __init__(self, client, camera, form):
        self.client = client
        self.payload_type, self.rtpmap, self.step, self.packets = voice(*form)
        self.send_lock = threading.Lock()
        self.playing = threading.Event()
        self.closed = threading.Event()
        self.session_id = "%08X" % (id(self) & 0xFFFFFFFF)
        name = camera.replace("$", "_").replace("@", "_")
        self.path = os.path.join(media_folder(), "talk_%s.raw" % name)
        self.out = None
        self.voice = None

    def send(self, data):
        with self.send_lock:
            self.client.sendall(data)

    def answer(self, cseq, extra=b"", body=b""):
        if body:
            extra += b"Content-Type: application/sdp\r\nContent-Length: %d\r\n" % len(body)
        self.send(b"RTSP/1.0 200 OK\r\nCSeq: " + cseq + b"\r\n" + extra + b"\r\n" + body)

    def handle(self, head):
        lines = head.decode("latin-1").split("\r\n")
        method = lines[0].split(" ")[0]
        if method.startswith("RTSP/"):
            return
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(":")
            if name:
                headers[name.strip().lower()] = value.strip()
        cseq = headers.get("cseq", "0").encode()
        session = b"Session: " + self.session_id.encode() + b"\r\n"
        if method == "OPTIONS":
            self.answer(cseq, b"Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN, GET_PARAMETER\r\n")
        elif method == "DESCRIBE":
            sdp = (b"v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=talk\r\nt=0 0\r\n"
                   b"m=audio 0 RTP/AVP %d\r\na=rtpmap:%d %s\r\na=control:trackID=0\r\n"
                   % (self.payload_type, self.payload_type, self.rtpmap.encode()))
            self.answer(cseq, body=sdp)
        elif method == "SETUP":
            if "interleaved" not in headers.get("transport", "") and "TCP" not in headers.get("transport", ""):
                self.send(b"RTSP/1.0 461 Unsupported Transport\r\nCSeq: " + cseq + b"\r\n\r\n")
                return
            self.answer(cseq, session + b"Transport: RTP/AVP/TCP;unicast;interleaved=0-1;ssrc=%08X\r\n" % SSRC)
        elif method == "PLAY":
            if self.out is None:
                self.out = open(self.path + ".part", "wb")
            self.answer(cseq, session)
            self.playing.set()
            if self.voice is None:
                self.voice = threading.Thread(target=self.speak, daemon=True)
                self.voice.start()
        elif method == "TEARDOWN":
            self.answer(cseq, session)
            self.close()
        elif method in ("GET_PARAMETER", "SET_PARAMETER"):
            self.answer(cseq, session)
        else:
            self.send(b"RTSP/1.0 405 Method Not Allowed\r\nCSeq: " + cseq + b"\r\n\r\n")

    def received(self, channel, packet):
        """One interleaved frame of the console: RTP on even channels."""
        if channel % 2 or len(packet) < 12 or packet[0] >> 6 != 2 or self.out is None:
            return
        start = 12 + 4 * (packet[0] & 0x0F)
        if packet[0] & 0x10 and len(packet) >= start + 4:
            start += 4 + 4 * int.from_bytes(packet[start + 2:start + 4], "big")
        end = len(packet)
        if packet[0] & 0x20 and end > start:
            end -= packet[-1]
        if start < end:
            self.out.write(packet[start:end])
            self.out.flush()

    def speak(self):
        sequence = 0
        began = time.monotonic()
        while not self.closed.is_set():
            due = began + sequence * 0.02
            now = time.monotonic()
            if due > now and self.closed.wait(due - now):
                return
            chunk = self.packets[sequence % len(self.packets)]
            stamp = (sequence * self.step) & 0xFFFFFFFF
            packet = struct.pack("!BBHII", 0x80, self.payload_type, sequence & 0xFFFF, stamp, SSRC) + chunk
            sequence += 1
            try:
                self.send(b"$\x00" + struct.pack("!H", len(packet)) + packet)
            except OSError:
                self.close()
                return

    def close(self):
        """Ends the talk; its audio file gets its name once it is whole."""
        self.closed.set()
        if self.out is not None:
            self.out.close()
            os.replace(self.path + ".part", self.path)
            self.out = None


def serve_talk(client, buf, camera):
    """Runs one talk connection; buf holds what was read of it so far."""
    session = TalkSession(client, camera, talk_form(buf))
    try:
        while True:
            buf = take_items(
                buf,
                lambda frame: session.received(frame[1], frame[4:]),
                lambda head, body: session.handle(head[:-4]),
            )
            if session.closed.is_set():
                break
            data = client.recv(65536)
            if not data:
                break
            buf += data
    except OSError:
        pass
    session.close()
    try:
        client.shutdown(socket.SHUT_RDWR)
    except OSError:
        pass
    client.close()
