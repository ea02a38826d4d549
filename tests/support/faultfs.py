#!/usr/bin/python3
"""A read-only FUSE file system for the tests: it shows the files of a
folder as they are, but for the faults it is told to give, the way a
failing disk or an odd file system gives them:

  faultfs.py FOLDER MOUNTPOINT [--eio-after NAME=BYTES]... [--size NAME=BYTES]...
             [--eintr-read NAME[=COUNT]]... [--eintr-open NAME[=COUNT]]...

  --eio-after NAME=BYTES  reading NAME gives its first BYTES bytes, then
                          fails with EIO (0: the first read fails);
  --size NAME=BYTES       NAME reports BYTES as its size, whatever it holds;
  --eintr-read NAME[=COUNT]
                          the first COUNT reads of NAME fail with EINTR, as
                          if a signal had come; without COUNT every read
                          does, however often it is tried again;
  --eintr-open NAME[=COUNT]
                          the same for opening NAME.

Reads go straight to the file system (direct_io), so the kernel neither
caches nor cuts them at the reported size. The file system unmounts when
it gets SIGTERM or SIGINT, and when the process that started it ends.
"""
import argparse
import ctypes
import errno
import os
import signal
import stat
import sys

import fusepy


def byte_rule(text):
    name, _, count = text.partition("=")
    return name, int(count)


def count_rule(text):
    """NAME=COUNT, or NAME alone for no end."""
    name, _, count = text.partition("=")
    return name, int(count) if count else None


def interrupted(rules, path):
    """Whether this call on the file at path fails with EINTR; counts it."""
    name = path.lstrip("/")
    if name not in rules:
        return False
    left = rules[name]
    if left is None:
        return True
    if left == 0:
        return False
    rules[name] = left - 1
    return True


class FaultFs(fusepy.Operations):
    def __init__(self, folder, eio_after, sizes, eintr_read, eintr_open):
        self.folder = folder
        self.eio_after = eio_after
        self.sizes = sizes
        self.eintr_read = eintr_read
        self.eintr_open = eintr_open

    def real(self, path):
        return os.path.join(self.folder, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self.real(path))
        except OSError as e:
            raise fusepy.FuseOSError(e.errno)
        attrs = {k: getattr(st, k) for k in
                 ("st_mode", "st_nlink", "st_uid", "st_gid", "st_size", "st_atime", "st_mtime", "st_ctime")}
        name = path.lstrip("/")
        if name in self.sizes and stat.S_ISREG(st.st_mode):
            attrs["st_size"] = self.sizes[name]
        return attrs

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self.real(path))

    def readlink(self, path):
        return os.readlink(self.real(path))

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise fusepy.FuseOSError(errno.EROFS)
        if interrupted(self.eintr_open, path):
            raise fusepy.FuseOSError(errno.EINTR)
        try:
            return os.open(self.real(path), os.O_RDONLY)
        except OSError as e:
            raise fusepy.FuseOSError(e.errno)

    def read(self, path, size, offset, fh):
        if interrupted(self.eintr_read, path):
            raise fusepy.FuseOSError(errno.EINTR)
        limit = self.eio_after.get(path.lstrip("/"))
        if limit is not None:
            if offset >= limit:
                raise fusepy.FuseOSError(errno.EIO)
            size = min(size, limit - offset)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("mountpoint")
    parser.add_argument("--eio-after", type=byte_rule, action="append", default=[])
    parser.add_argument("--size", type=byte_rule, action="append", default=[])
    parser.add_argument("--eintr-read", type=count_rule, action="append", default=[])
    parser.add_argument("--eintr-open", type=count_rule, action="append", default=[])
    args = parser.parse_args()
    # Ends with its parent, so that a test that dies leaves no mount behind.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    fusepy.FUSE(FaultFs(os.path.abspath(args.folder), dict(args.eio_after), dict(args.size),
                        dict(args.eintr_read), dict(args.eintr_open)),
                args.mountpoint, foreground=True, nothreads=True, ro=True, direct_io=True,
                fsname="kvfaultfs")


if __name__ == "__main__":
    sys.exit(main())
