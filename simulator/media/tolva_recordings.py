"""Recordings of the simulated platform for playback and download: the RTSP
front serves every "/playback/..." URL itself from an MPEG-TS file that
ffmpeg makes on first use (352x288, 25 fps, H.264 with a key frame every
second, left half red and right half blue under a little noise, so that it
runs to well over a thousand RTP packets, RECORDING_SECONDS long). A
playback by file names its file in the URL ("/playback/CAMERA/NAME"); a file of the
noon slot of a day ("..._YYYYMMDD12.dav", as the record lists name them)
plays a second recording of the same kind, left half green and right half
white, so that a series of two files shows where the second one begins.

One connection, one session: DESCRIBE (for players that ask), SETUP (interleaved, or UDP to the client's
ports), PLAY with "Range: clock=...Z-...", "Range: npt=S-" or "Range: 0"
(go on where it was) and "Speed: F", PAUSE, OPTIONS, GET_PARAMETER,
TEARDOWN. The first PLAY's clock time stands for the file's start; a later
clock time seeks to that many seconds into the file. The file is sent as
RTP (payload type 33, seven TS packets a packet) at its own byte rate times
the speed; at its end the server sends SET_PARAMETER to the client."""
import calendar
import os
import re
import socket
import struct
import subprocess
import tempfile
import threading
import time

from tolva_rtsp import take_items

RECORDING_SECONDS = 8
FPS = 25
CHUNK = 7 * 188
_MAKE_LOCK = threading.Lock()


SSRC = 0x5EC0ED


def media_folder():
    """The folder of the made recordings and the received talk audio."""
    folder = os.environ.get("TOLVA_MEDIA_CACHE") or os.path.join(tempfile.gettempdir(), "tolva-media-%d" % os.getuid())
    os.makedirs(folder, exist_ok=True)
    return folder


# Name part and colours (left, right) of each recording.
RECORDINGS = [("noisy", "red", "blue"), ("noisy_green", "lime", "white")]
NOON_FILE = re.compile(rb"^rtsp://[^/]+/playback/[^/?]+/[^/?]*_\d{8}12\.dav(?:[?/]|$)")


def recording_of(url):
    """Which recording a playback URL plays: 1 for a noon file, else 0."""
    return 1 if NOON_FILE.match(url) else 0


def recording_file(which=0):
    """A recording, made once per cache folder; None when ffmpeg fails."""
    name, left, right = RECORDINGS[which]
    path = os.path.join(media_folder(), "recording_%s_%ds.ts" % (name, RECORDING_SECONDS))
    with _MAKE_LOCK:
        if not os.path.exists(path):
            part = "%s.%d.part" % (path, os.getpid())  # other simulators may make it at the same time
            source = (
                f"color=c={left}:s=352x288:r={FPS}:d={RECORDING_SECONDS},"
                f"drawbox=x=176:y=0:w=176:h=288:color={right}:t=fill,noise=alls=12:allf=t"
            )
            command = ["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i", source,
                       "-c:v", "libx264", "-preset", "ultrafast", "-g", str(FPS), "-bf", "0",
                       "-pix_fmt", "yuv420p", "-f", "mpegts", part]
            if subprocess.run(command).returncode != 0:
                return None
            os.replace(part, path)
    return path


def clock_seconds(text):
    """Seconds since 1970 of a "YYYYMMDDTHHMMSSZ" time; None when it is not one."""
    m = re.match(r"^(\d{4})(\d{2})(\d{2})T(\d{2})(\d{2})(\d{2})", text)
    if not m:
        return None
    return calendar.timegm(tuple(int(g) for g in m.groups()) + (0, 0, 0))


def clock_text(seconds):
    """The "YYYYMMDDTHHMMSSZ" text of seconds since 1970, as clock_seconds reads it."""
    return time.strftime("%Y%m%dT%H%M%SZ", time.gmtime(seconds)).encode()


class RecordingSession:
    def __init__(self, client):
        self.client = client
        self.send_lock = threading.Lock()
        self.state = threading.Condition()
        self.playing = False
        self.closed = False
        self.speed = 1.0
        self.offset = 0  # next byte of the file to send
        self.start_clock = None
        self.udp = None
        self.udp_target = None
        self.session_id = "%08X" % (id(self) & 0xFFFFFFFF)
        self.url = b""
        self.cseq_out = 0
        self.sender = None
        self.data = b""

    def send(self, data):
        with self.send_lock:
            self.client.sendall(data)

    def answer(self, cseq, extra=b""):
        self.send(b"RTSP/1.0 200 OK\r\nCSeq: " + cseq + b"\r\n" + extra + b"\r\n")

    def refuse(self, cseq, status):
        self.send(b"RTSP/1.0 " + status + b"\r\nCSeq: " + cseq + b"\r\n\r\n")

    def handle(self, head):
        lines = head.decode("latin-1").split("\r\n")
        parts = lines[0].split(" ")
        method = parts[0]
        if method.startswith("RTSP/"):
            return  # the client's answer to our SET_PARAMETER
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(":")
            if name:
                headers[name.strip().lower()] = value.strip()
        cseq = headers.get("cseq", "0").encode()
        if len(parts) > 1 and parts[1] != "*":
            self.url = parts[1].encode()
        session = b"Session: " + self.session_id.encode() + b"\r\n"
        if method == "OPTIONS":
            extra = b"Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, TEARDOWN, GET_PARAMETER\r\n"
            # Asked about this session's stream once its clock is known: the range it plays.
            if headers.get("session") == self.session_id and parts[1:2] != ["*"] and self.start_clock is not None:
                extra += b"Range: clock=%s-%s\r\n" % (clock_text(self.start_clock),
                                                      clock_text(self.start_clock + RECORDING_SECONDS))
            self.answer(cseq, extra)
        elif method == "DESCRIBE":
            # For players that ask first: one MPEG-TS stream over RTP, set up at the URL itself.
            sdp = (b"v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=recording\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                   b"m=video 0 RTP/AVP 33\r\na=rtpmap:33 MP2T/90000\r\na=control:*\r\n")
            self.send(b"RTSP/1.0 200 OK\r\nCSeq: " + cseq + b"\r\nContent-Type: application/sdp\r\n"
                      + b"Content-Length: %d\r\n\r\n" % len(sdp) + sdp)
        elif method == "SETUP":
            path = recording_file(recording_of(self.url))
            if not path:
                self.refuse(cseq, b"500 Internal Server Error")
                return
            with open(path, "rb") as f:
                self.data = f.read()
            transport = headers.get("transport", "")
            ports = re.search(r"client_port=(\d+)(?:-(\d+))?", transport)
            # An explicit destination (the forwarding forms) is served on loopback only.
            dest = re.search(r"destination=([^;\s]+)", transport)
            if dest and dest.group(1) not in ("127.0.0.1", "localhost"):
                self.refuse(cseq, b"461 Unsupported Transport")
                return
            if "interleaved" in transport or not ports:
                reply = b"Transport: RTP/AVP/TCP;unicast;interleaved=0-1;ssrc=%08X\r\n" % SSRC
            else:
                self.udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                self.udp.bind(("127.0.0.1", 0))
                self.udp_target = ("127.0.0.1", int(ports.group(1)))
                mine = self.udp.getsockname()[1]
                reply = ("Transport: RTP/AVP;unicast;client_port=%s;server_port=%d-%d;ssrc=%08X\r\n"
                         % (ports.group(0).split("=")[1], mine, mine + 1, SSRC)).encode()
            self.answer(cseq, session + reply)
        elif method == "PLAY":
            # The answer goes out before the first data, as a server's does:
            # a client may drop interleaved data that comes before it.
            self.answer(cseq, session)
            self.play(headers.get("range", ""), headers.get("speed", ""))
        elif method == "PAUSE":
            with self.state:
                self.playing = False
                self.state.notify_all()
            self.answer(cseq, session)
        elif method == "TEARDOWN":
            self.answer(cseq, session)
            self.close()
        elif method in ("GET_PARAMETER", "SET_PARAMETER"):
            self.answer(cseq, session)
        else:
            self.refuse(cseq, b"405 Method Not Allowed")

    def play(self, range_text, speed_text):
        with self.state:
            if speed_text:
                try:
                    speed = float(speed_text)
                    if 0 < speed <= 64:
                        self.speed = speed
                except ValueError:
                    pass
            seconds = None
            if range_text.startswith("clock="):
                at = clock_seconds(range_text[6:])
                if at is not None:
                    if self.start_clock is None:
                        self.start_clock = at
                    seconds = at - self.start_clock
            elif range_text.startswith("npt="):
                try:
                    seconds = float(range_text[4:].split("-")[0])
                except ValueError:
                    seconds = None
            if seconds is not None and self.data:
                whole = len(self.data) // 188
                packet = int(whole * max(0.0, seconds) / RECORDING_SECONDS)
                self.offset = min(whole, packet) * 188
            self.playing = True
            self.state.notify_all()
        if self.sender is None:
            self.sender = threading.Thread(target=self.run, daemon=True)
            self.sender.start()

    def close(self):
        with self.state:
            self.closed = True
            self.state.notify_all()
        if self.udp:
            self.udp.close()

    def run(self):
        sequence = 0
        rate = max(1.0, len(self.data) / RECORDING_SECONDS)  # bytes a second at speed 1
        sent = 0.0  # bytes sent since the pace was last reset, in speed-1 bytes
        began = time.monotonic()
        while True:
            with self.state:
                while not self.closed and not self.playing:
                    self.state.wait()
                    sent, began = 0.0, time.monotonic()
                if self.closed:
                    return
                if self.offset >= len(self.data):
                    self.playing = False
                    self.over()
                    continue
                chunk = self.data[self.offset:self.offset + CHUNK]
                self.offset += len(chunk)
                speed = self.speed
            due = began + sent / (rate * speed)
            now = time.monotonic()
            if due > now:
                time.sleep(min(due - now, 0.2))
            sent += len(chunk)
            stamp = int((time.monotonic() - began) * 90000) & 0xFFFFFFFF
            packet = struct.pack("!BBHII", 0x80, 33, sequence & 0xFFFF, stamp, SSRC) + chunk
            sequence += 1
            try:
                if self.udp_target:
                    self.udp.sendto(packet, self.udp_target)
                else:
                    self.send(b"$\x00" + struct.pack("!H", len(packet)) + packet)
            except OSError:
                self.close()
                return

    def over(self):
        """Tells the client that the recording's data are all sent."""
        self.cseq_out += 1
        try:
            self.send(b"SET_PARAMETER " + (self.url or b"*") + b" RTSP/1.0\r\nCSeq: " + str(self.cseq_out).encode()
                      + b"\r\nSession: " + self.session_id.encode() + b"\r\nContent-Length: 0\r\n\r\n")
        except OSError:
            self.close()


def serve_recording(client, buf):
    """Runs one playback connection; buf holds what was read of it so far."""
    session = RecordingSession(client)
    try:
        while True:
            # The client's RTCP is read past.
            buf = take_items(buf, lambda frame: None, lambda head, body: session.handle(head[:-4]))
            if session.closed:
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


def is_playback(head):
    """Whether a request head asks for a "/playback/..." URL."""
    line = head.split(b"\r\n", 1)[0].split(b" ")
    return len(line) > 1 and re.match(rb"^rtsp://[^/]+/playback/", line[1]) is not None
