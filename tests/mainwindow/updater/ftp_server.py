#!/usr/bin/env python3
"""A local FTP server for the updater tests.

Usage: ftp_server.py ROOT PORT_FILE USER PASSWORD BYTES_PER_SECOND
Serves ROOT to USER on 127.0.0.1 at a free port, written to PORT_FILE once listening.
BYTES_PER_SECOND > 0 slows downloads to that rate.
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, port_file, user, password, rate = sys.argv[1:6]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    # Answer a wrong password at once rather than after the default pause.
    handler.auth_failed_timeout = 0.1
    if int(rate) > 0:
        dtp = ThrottledDTPHandler
        dtp.write_limit = int(rate)
        handler.dtp_handler = dtp
    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    with open(port_file + ".tmp", "w") as out:
        out.write(str(port))
    os.replace(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
