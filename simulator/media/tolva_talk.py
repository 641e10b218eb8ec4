"""Talk side of the simulated devices: the RTSP front serves every
"/talk/CAMERA" URL itself. One connection, one talk: OPTIONS, DESCRIBE,
SETUP (interleaved only), PLAY, GET_PARAMETER, TEARDOWN. While it plays,
the device's voice (a 440 Hz tone as 8-bit A-law, payload type 8, 20 ms a
packet) goes to the console on channel 0, and the payloads of the RTP
packets the console sends are written in arrival order to
"talk_CAMERA.raw" in the media folder (a new file for each talk)."""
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
SAMPLES = 160  # 20 ms at 8000 samples a second
CAMERA = re.compile(rb"^rtsp://[^/]+/talk/([A-Za-z0-9$@_.\-]{1,64})(?:[/?&].*)?$")


def alaw(sample):
    """One 16-bit sample as G.711 A-law."""
    sign = 0x00 if sample < 0 else 0x80
    magnitude = (sample if sample >= 0 else -sample - 1) >> 3
    segment = max(0, magnitude.bit_length() - 5)
    code = (segment << 4) | ((magnitude >> max(segment, 1)) & 0x0F)
    return (code | sign) ^ 0x55


TONE = bytes(alaw(int(8000 * math.sin(2 * math.pi * 440 * i / 8000))) for i in range(8000))


def talk_camera(head):
    """The camera of a "/talk/..." request head, None for other heads."""
    line = head.split(b"\r\n", 1)[0].split(b" ")
    match = CAMERA.match(line[1]) if len(line) > 1 else None
    return match.group(1).decode() if match else None


class TalkSession:
    def __init__(self, client, camera):
        self.client = client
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
                   b"m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\na=control:trackID=0\r\n")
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
        sequence, at = 0, 0
        began = time.monotonic()
        while not self.closed.is_set():
            due = began + sequence * SAMPLES / 8000
            now = time.monotonic()
            if due > now and self.closed.wait(due - now):
                return
            chunk = TONE[at:at + SAMPLES]
            at = (at + SAMPLES) % len(TONE)
            packet = struct.pack("!BBHII", 0x80, 8, sequence & 0xFFFF, (sequence * SAMPLES) & 0xFFFFFFFF, SSRC) + chunk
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
    session = TalkSession(client, camera)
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
