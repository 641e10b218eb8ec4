#!/usr/bin/python3
"""Media side of the simulated platform: an RTSP server on loopback with one
mount per demo camera (H.264 in MPEG-TS over RTP, the camera's own test
picture with its name drawn on it, a key frame every second).

Usage: tolva_media.py [--port N] --mount PATH:NAME [--mount PATH:NAME ...]
Prints "READY <port>" on standard output once the server listens; port 0
picks a free port."""
import argparse
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

PATTERNS = ["smpte", "ball", "snow", "checkers-8", "circular", "pinwheel", "spokes", "gradient"]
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--mount", action="append", default=[])
    args = parser.parse_args()
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service(str(args.port))
    mounts = server.get_mount_points()
    for index, spec in enumerate(args.mount):
        path, _, name = spec.partition(":")
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(launch_line(index, name or path))
        factory.set_shared(True)
        mounts.add_factory("/" + path.lstrip("/"), factory)
    if server.attach(None) == 0:
        print("FAILED attach", flush=True)
        return 1
    print(f"READY {server.get_bound_port()}", flush=True)
    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_HUP, lambda *a: loop.quit() or False)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
