#!/usr/bin/python3
"""Picture side of the simulated platform: an FTP server on loopback
(pyftpdlib) whose root is the folder "ftp" in the media folder, with the
folders "pictures/N" for the picture types the FTP configuration answer
names. One account, as that answer hands it out, may read, write and delete.

Usage: tolva_ftp.py [--port N | --fd FD] --user NAME --password-stdin [--types 1,2,3]
The account's password is the first line of standard input (never an argument,
which every user of the machine can read). Prints "READY <port>" once it
listens; ends when its standard input closes."""
import argparse
import logging
import os
import socket
import sys
import threading

sys.dont_write_bytecode = True
from pyftpdlib.authorizers import DummyAuthorizer  # noqa: E402
from pyftpdlib.handlers import FTPHandler  # noqa: E402
from pyftpdlib.servers import FTPServer  # noqa: E402

from tolva_recordings import media_folder  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--fd", type=int, default=None, help="serve on this listening socket")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password-stdin", action="store_true", required=True)
    parser.add_argument("--types", default="1,2,3,6,47")
    args = parser.parse_args()
    password = sys.stdin.readline().rstrip("\n")
    if not password:
        print("tolva_ftp.py: no password on standard input", file=sys.stderr)
        return 2
    root = os.path.join(media_folder(), "ftp")
    for kind in args.types.split(","):
        os.makedirs(os.path.join(root, "pictures", kind.strip()), exist_ok=True)
    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, password, root, perm="elradfmw")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    where = ("127.0.0.1", args.port) if args.fd is None else socket.socket(fileno=args.fd)
    server = FTPServer(where, handler)
    port = server.socket.getsockname()[1]
    threading.Thread(target=server.serve_forever, kwargs={"timeout": 0.2}, daemon=True).start()
    print(f"READY {port}", flush=True)
    sys.stdin.read()
    server.close_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
