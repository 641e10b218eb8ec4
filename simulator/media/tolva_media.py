#!/usr/bin/python3
"""Media side of the simulated platform: an RTSP server on loopback with one
mount per demo camera (H.264 in MPEG-TS over RTP, the camera's own test
picture with its name drawn on it, a key frame every second). Mounts whose
path starts with "talk" carry a device's voice instead (A-law over RTP);
the front serves the "/talk/CAMERA" URLs the central server hands out
itself (tolva_talk.py), keeping what the console says.

With --front, a thin RTSP front of our own listens on a second loopback
port: it takes what the console's RTSP client sends and GStreamer's server
refuses (a query with "?token=" and "&trackID=" in the URL, the playback
PLAY headers, the "playmode" transport parameter, the forwarding transports
"NONE/AVP/UDP" and "RTP/AVP/SIP"), and passes everything
else through unchanged in both directions; it serves the recordings of the
"/playback/..." URLs itself (tolva_recordings.py) and acts as the media
gateway for "/tolva/monitor/param?cameraid=..." URLs: their SETUP is
redirected (302) to the camera's own mount on the front.

Usage: tolva_media.py [--port N] [--front] [--front-port N | --front-fd FD] [--on-demand]
                      [--mount PATH:NAME ...]
With --on-demand every camera path asked of the front gets a mount of its
own, its camera id drawn on the picture; a camera "D$...$C" (device D,
channel C last) shows pattern (D + C - 1) modulo the pattern count, so
channel 2 of device 1000007 shows the SMPTE bars on every run.
Prints "READY <port>" (with --front "READY <port> <front port>") on standard
output once the server listens; port 0 picks a free port. Ends when its
standard input closes."""
import argparse
import re
import socket
import sys
import threading

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

sys.dont_write_bytecode = True  # no cache files next to the script in the source tree
from tolva_recordings import is_playback, serve_recording  # noqa: E402
from tolva_rtsp import MAX_HEAD, take_items  # noqa: E402
from tolva_talk import serve_talk, talk_camera  # noqa: E402

PATTERNS = ["smpte", "ball", "smpte75", "checkers-8", "circular", "pinwheel", "spokes", "gradient"]
WIDTH, HEIGHT, FPS = 352, 288, 25


def launch_line(index, name):
    pattern = PATTERNS[index % len(PATTERNS)]
    label = name.replace('"', "").replace("\\", "")
    return (
        f"( videotestsrc is-live=true pattern={pattern} "
        f"! video/x-raw,width={WIDTH},height={HEIGHT},framerate={FPS}/1 "
        f'! textoverlay text="{label}" valignment=top halignment=left font-desc="Sans 18" '
        f"! x264enc tune=zerolatency speed-preset=ultrafast key-int-max={FPS} bitrate=512 "
        f"! video/x-h264,profile=baseline ! mpegtsmux ! rtpmp2tpay name=pay0 pt=33 )"
    )


def talk_line():
    """A device's voice for talk mounts: a tone as 8-bit A-law, 8000 samples a second."""
    return (
        "( audiotestsrc is-live=true wave=sine freq=440 "
        "! audio/x-raw,rate=8000,channels=1 ! alawenc ! rtppcmapay name=pay0 pt=8 )"
    )


def mount_line(index, path, name):
    return talk_line() if path.lstrip("/").startswith("talk") else launch_line(index, name)


SAFE_PATH = re.compile(rb"^/[A-Za-z0-9$_.\-]{1,64}$")


def mount_on_demand(head, server):
    """Gives a request's camera path its own mount when it has none yet."""
    if server is None:
        return
    uri = head.split(b"\r\n", 1)[0].split(b" ")[1:2]
    if not uri or not uri[0].startswith(b"rtsp://"):
        return
    path = b"/" + uri[0].split(b"?", 1)[0].split(b"/", 3)[3] if uri[0].count(b"/") >= 3 else b""
    path = path.split(b"/stream=", 1)[0]
    if not SAFE_PATH.match(path):
        return
    name = path[1:].decode()
    with DEMAND_LOCK:
        if name in DEMAND_MOUNTS:
            return
        DEMAND_MOUNTS.add(name)
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(mount_line(demand_index(name), name, name))
        factory.set_shared(True)
        server.get_mount_points().add_factory("/" + name, factory)


def demand_index(name):
    """A camera's pattern from its device number and channel; other names by their bytes."""
    fields = name.split("$")
    try:
        return int(fields[0]) + (int(fields[-1]) - 1 if len(fields) > 1 else 0)
    except ValueError:
        return sum(name.encode())


DEMAND_LOCK = threading.Lock()
DEMAND_MOUNTS = set()


def rewrite(head):
    """One request head (start line and headers, CR LF CR LF included) as the
    GStreamer server takes it."""
    lines = head.split(b"\r\n")
    method, _, rest = lines[0].partition(b" ")
    uri, _, version = rest.rpartition(b" ")
    if uri != b"*":
        uri = uri.split(b"?", 1)[0]
    out = [method + b" " + uri + b" " + version]
    for line in lines[1:]:
        name = line.split(b":", 1)[0].strip().lower()
        if method == b"PLAY" and name in (b"speed", b"scale", b"range"):
            continue
        if name == b"transport":
            value = line.split(b":", 1)[1]
            parts = [p.strip() for p in value.split(b";") if p.strip() and not p.strip().startswith(b"playmode=")]
            # The forwarding forms differ only in what the destination takes: RTP is sent.
            if parts and parts[0] in (b"NONE/AVP/UDP", b"RTP/AVP/SIP") and b"unicast" in parts:
                parts[0] = b"RTP/AVP/UDP"
            line = b"Transport: " + b";".join(parts)
        out.append(line)
    return b"\r\n".join(out)


def pump(src, dst):
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            dst.sendall(data)
    except OSError:
        pass
    for s in (src, dst):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def first_head(client):
    """Bytes of a connection up to the end of its first request head (b"" when it ends first)."""
    buf = b""
    while b"\r\n\r\n" not in buf and len(buf) <= MAX_HEAD:
        data = client.recv(65536)
        if not data:
            return b""
        buf += data
    return buf


GATEWAY_URI = re.compile(rb"^rtsp://[^/]+/tolva/monitor/param\?(\S*)$")
GATEWAY_CAMERA = re.compile(r"^[A-Za-z0-9$@_.\-]{1,64}$")


def gateway_answer(head, front_port):
    """The gateway's answer to one request head: a SETUP of a known camera
    form is sent on to the camera's mount; anything else is acknowledged."""
    lines = head.split(b"\r\n")
    start = lines[0].split(b" ")
    cseq = b"0"
    for line in lines[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"cseq":
            cseq = value.strip()
    match = GATEWAY_URI.match(start[1]) if len(start) > 2 else None
    if start[0] == b"SETUP" and match:
        camera = re.search(rb"(?:^|&)cameraid=([^&?]+)", match.group(1))
        name = camera.group(1).decode("ascii", "replace").replace("%24", "$").replace("%40", "@") if camera else ""
        if not GATEWAY_CAMERA.match(name):
            return b"RTSP/1.0 404 Not Found\r\nCSeq: " + cseq + b"\r\n\r\n"
        location = "rtsp://127.0.0.1:%d/%s" % (front_port, name)
        return (b"RTSP/1.0 302 Moved Temporarily\r\nCSeq: " + cseq + b"\r\nLocation: " + location.encode()
                + b"\r\n\r\n")
    return b"RTSP/1.0 200 OK\r\nCSeq: " + cseq + b"\r\n\r\n"


def is_gateway(head):
    line = head.split(b"\r\n", 1)[0].split(b" ")
    return len(line) > 1 and GATEWAY_URI.match(line[1]) is not None


def serve_gateway(client, buf, front_port):
    try:
        while True:
            end = buf.find(b"\r\n\r\n")
            if end < 0:
                if len(buf) > MAX_HEAD:
                    break
                data = client.recv(65536)
                if not data:
                    break
                buf += data
                continue
            client.sendall(gateway_answer(buf[: end + 4], front_port))
            buf = buf[end + 4 :]
    except OSError:
        pass
    client.close()


def serve_client(client, backend_port, server, front_port):
    try:
        buf = first_head(client)
    except OSError:
        buf = b""
    if not buf:
        client.close()
        return
    if is_playback(buf):
        serve_recording(client, buf)
        return
    talk = talk_camera(buf)
    if talk:
        serve_talk(client, buf, talk)
        return
    if is_gateway(buf):
        serve_gateway(client, buf, front_port)
        return
    try:
        backend = socket.create_connection(("127.0.0.1", backend_port))
    except OSError:
        client.close()
        return
    threading.Thread(target=pump, args=(backend, client), daemon=True).start()
    try:
        while True:

            def forward(head, body):
                mount_on_demand(head, server)
                backend.sendall(rewrite(head) + body)

            # Interleaved data goes on to the server as it is.
            buf = take_items(buf, backend.sendall, forward)
            data = client.recv(65536)
            if not data:
                break
            buf += data
    except OSError:
        pass
    for s in (client, backend):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def start_front(backend_port, front_port, server, front_fd=None):
    if front_fd is not None:
        # A listening socket the simulator reserved and handed over.
        listener = socket.socket(fileno=front_fd)
    else:
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", front_port))
        listener.listen(64)

    port = listener.getsockname()[1]

    def accept_loop():
        while True:
            client, _ = listener.accept()
            threading.Thread(target=serve_client, args=(client, backend_port, server, port), daemon=True).start()

    threading.Thread(target=accept_loop, daemon=True).start()
    return listener.getsockname()[1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--mount", action="append", default=[])
    parser.add_argument("--front", action="store_true")
    parser.add_argument("--front-port", type=int, default=0)
    parser.add_argument("--front-fd", type=int, default=None, help="serve the front on this listening socket")
    parser.add_argument("--on-demand", action="store_true", help="mount every camera path the front is asked for")
    args = parser.parse_args()
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service(str(args.port))
    mounts = server.get_mount_points()
    for index, entry in enumerate(args.mount):
        path, _, name = entry.partition(":")
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(mount_line(index, path, name or path))
        factory.set_shared(True)
        mounts.add_factory("/" + path.lstrip("/"), factory)
    if server.attach(None) == 0:
        print("FAILED attach", flush=True)
        return 1
    port = server.get_bound_port()
    if args.front or args.front_port or args.front_fd is not None:
        front = start_front(port, args.front_port, server if args.on_demand else None, args.front_fd)
        print(f"READY {port} {front}", flush=True)
    else:
        print(f"READY {port}", flush=True)
    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_HUP, lambda *a: loop.quit() or False)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
