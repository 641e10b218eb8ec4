"""RTSP connection framing shared by the simulator's media scripts."""
import re

MAX_HEAD = 65536


def take_items(buf, on_interleaved, on_message):
    """Hands each complete item at the start of buf on: an interleaved "$"
    frame (marker, channel, length and payload) to on_interleaved, a request
    (head with its blank line, and its body) to on_message. Returns what is
    left, an item not yet complete; a head longer than MAX_HEAD raises OSError."""
    while buf:
        if buf[:1] == b"$":
            if len(buf) < 4:
                break
            size = 4 + int.from_bytes(buf[2:4], "big")
            if len(buf) < size:
                break
            on_interleaved(buf[:size])
            buf = buf[size:]
            continue
        end = buf.find(b"\r\n\r\n")
        if end < 0:
            if len(buf) > MAX_HEAD:
                raise OSError("request head too long")
            break
        head = buf[: end + 4]
        match = re.search(rb"(?im)^content-length:\s*(\d+)", head)
        body = int(match.group(1)) if match else 0
        if len(buf) < end + 4 + body:
            break
        on_message(head, buf[end + 4 : end + 4 + body])
        buf = buf[end + 4 + body :]
    return buf
