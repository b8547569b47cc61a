#!/usr/bin/python3
"""Downloads the shared folder as one zip from the program without a window, and each folder
in it as a zip of its own, for a table of cases, and has four archivers check each zip: Python's zipfile, unzip -t, 7z t and
bsdtar -t must all accept it, the bytes sent must be the Content-Length, and every file must
come out as it went in. Then a file that vanishes, and one that grows, while a zip is sent:
the download must end short of its Content-Length. Large files are sparse, and zeros are
written as holes, so the 4 GiB cases take time but little disk."""

import http.client
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import zipfile
import zlib
from pathlib import Path

MIB = 1 << 20
GIB = 1 << 30
HERE = Path(__file__).resolve().parent


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def start(program, data):
    port = int(subprocess.run([HERE / "free_port.sh"], check=True, capture_output=True, text=True).stdout)
    log = open(data.parent / "program.log", "w")
    process = subprocess.Popen([program, "--port", str(port), "--data", str(data), "--no-transfer-log"],
                               stdout=log, stderr=subprocess.STDOUT)
    for _ in range(100):
        try:
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=2)
            connection.request("GET", "/")
            connection.getresponse().read()
            return process, port
        except OSError:
            time.sleep(0.1)
    process.kill()
    fail("the program did not answer")


def download(port, path, target, pause=None):
    """GETs `path` into `target`, zeros as holes; gives the Content-Length and the bytes that
    came. `pause(received)` runs after the first piece, while the rest is still to come."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
    connection.request("GET", path)
    reply = connection.getresponse()
    if reply.status != 200:
        fail(f"{path} answered {reply.status}: {reply.read()[:200]}")
    length = int(reply.getheader("Content-Length"))
    received = 0
    zeros = bytes(MIB)
    with open(target, "wb") as out:
        while True:
            try:
                piece = reply.read1(MIB)
            except (http.client.IncompleteRead, ConnectionError):
                break
            if not piece:
                break
            if piece == zeros[:len(piece)]:
                out.seek(len(piece), os.SEEK_CUR)
            else:
                out.write(piece)
            received += len(piece)
            if pause and received == len(piece):
                pause(received)
        out.truncate(received)
    connection.close()
    return reply, length, received


def crc_of(path):
    crc = 0
    with open(path, "rb") as f:
        while piece := f.read(8 * MIB):
            crc = zlib.crc32(piece, crc)
    return crc


def sparse(path, size, marks=()):
    """A file of `size` bytes, holes but for `marks`: (offset, bytes)."""
    with open(path, "wb") as f:
        f.truncate(size)
        for offset, data in marks:
            f.seek(offset)
            f.write(data)


def entries_of(folder, prefix=""):
    """What a zip of `folder` holds: each file by its path below it, and each empty folder
    by its path with a "/" at the end, which maps to None."""
    entries = {}
    for p in folder.rglob("*"):
        name = prefix + p.relative_to(folder).as_posix()
        if p.is_file():
            entries[name] = p
        elif p.is_dir() and not any(p.iterdir()):
            entries[name + "/"] = None
    return entries


def check_zip(archive, expected):
    """The four archivers on `archive`, and its entries against `expected` (see entries_of)."""
    folders = {name for name, path in expected.items() if path is None}
    expected = {name: path for name, path in expected.items() if path is not None}
    with zipfile.ZipFile(archive) as z:
        # unzip and 7z read the large ones through; zipfile's own reading is checked on the rest.
        if all(p.stat().st_size <= MIB for p in expected.values()):
            bad = z.testzip()
            if bad is not None:
                fail(f"zipfile: bad CRC in {bad}")
        infos = {info.filename: info for info in z.infolist()}
        if set(infos) != set(expected) | folders:
            fail(f"zipfile: names {sorted(infos)[:5]}… differ from the folder's {sorted(expected)[:5]}…")
        for name, path in expected.items():
            info = infos[name]
            if info.file_size != path.stat().st_size or info.compress_type != zipfile.ZIP_STORED:
                fail(f"zipfile: {name} is {info.file_size} bytes, method {info.compress_type}")
            if not info.flag_bits & 0x800:
                fail(f"zipfile: {name} lacks the UTF-8 flag")
            if info.file_size <= MIB:
                if z.read(name) != path.read_bytes():
                    fail(f"zipfile: {name} came out other than it went in")
            elif info.CRC != crc_of(path):
                fail(f"zipfile: the CRC of {name} is not the file's")
    for command in (["unzip", "-t", "-qq"], ["7z", "t", "-bd"], ["bsdtar", "-tf"]):
        result = subprocess.run([*command, str(archive)], capture_output=True, text=True)
        # unzip takes an empty zip with a warning, its exit status 1.
        empty = command[0] == "unzip" and not expected and result.returncode == 1 and "zipfile is empty" in result.stdout
        if result.returncode != 0 and not empty:
            fail(f"{command[0]} refused the zip ({result.returncode}): {(result.stdout + result.stderr)[-600:]}")
        if command[0] == "bsdtar" and len(result.stdout.splitlines()) != len(expected) + len(folders):
            fail(f"bsdtar listed {len(result.stdout.splitlines())} entries, not {len(expected) + len(folders)}")


def fill_folders(shared):
    (shared / "Urlaub – 東京" / "Tag 1" / "leer").mkdir(parents=True)
    (shared / "Urlaub – 東京" / "a.jpg").write_bytes(os.urandom(3000))
    (shared / "Urlaub – 东京" / "Tag 1").mkdir(parents=True)
    (shared / "Urlaub – 东京" / "Tag 1" / "b é.txt").write_bytes(b"b" * 100)
    (shared / "Urlaub – 東京" / "Tag 1" / "c.txt").write_bytes(b"")
    (shared / "top.txt").write_bytes(b"top")


def fill_many(shared):
    for i in range(65536):
        (shared / f"{i:05}.txt").write_bytes(str(i).encode())


CASES = [
    ("an empty folder", lambda shared: None),
    ("a 1-byte file", lambda shared: (shared / "one.txt").write_bytes(b"x")),
    ("non-ASCII names", lambda shared: [(shared / name).write_bytes(name.encode() * 3)
                                        for name in ("Grüße – 東京.txt", "مرحبا.jpg", "😀 photo.heic")]),
    ("folders, one empty, with non-ASCII names", fill_folders),
    ("65,536 entries", fill_many),
    # One zip for both large cases: a file over 4 GiB needs zip64 sizes, and the file after it
    # starts past 4 GiB, which needs a zip64 offset.
    ("a sparse file over 4 GiB, and a file past 4 GiB", lambda shared: [
        sparse(shared / "huge.mov", 4 * GIB + 5 * MIB,
               [(0, b"start"), (2 * GIB, os.urandom(MIB)), (4 * GIB + 5 * MIB - 3, b"end")]),
        (shared / "z after 4 GiB.txt").write_bytes(b"the last file starts past 4 GiB")]),
]


def empty(folder):
    for p in folder.iterdir():
        if p.is_dir():
            shutil.rmtree(p)
        else:
            p.unlink()


def main():
    program = sys.argv[1]
    work = Path(tempfile.mkdtemp(prefix="tandrel-zip-"))
    process = None
    try:
        data = work / "data"
        shared = data / "shared"
        shared.mkdir(parents=True)
        (data / "config.json").write_text('{"auto_cleanup": "never"}')
        process, port = start(program, data)
        archive = work / "shared.zip"
        for what, fill in CASES:
            started = time.monotonic()
            empty(shared)
            fill(shared)
            # Everything shared, then each folder on its own, under its name.
            zips = [("/zip/shared", entries_of(shared))]
            zips += [("/zip/shared/" + urllib.parse.quote(p.name), entries_of(p, p.name + "/"))
                     for p in sorted(shared.iterdir()) if p.is_dir()]
            for target, expected in zips:
                reply, length, received = download(port, target, archive)
                if received != length:
                    fail(f"{what}: {received} bytes came of the {length} announced")
                if reply.getheader("Accept-Ranges") != "none" or reply.getheader("Content-Type") != "application/zip":
                    fail(f"{what}: Accept-Ranges {reply.getheader('Accept-Ranges')}, type {reply.getheader('Content-Type')}")
                check_zip(archive, expected)
            print(f"ok: {what}, {length} bytes, {time.monotonic() - started:.1f} s")

        # A change while the zip goes out ends it short: never a whole-looking, wrong zip.
        for what, change in (("vanishes", lambda path: path.unlink()),
                             ("grows", lambda path: path.open("ab").write(b"more"))):
            empty(shared)
            (shared / "a.bin").write_bytes(os.urandom(64 * MIB))
            (shared / "b.bin").write_bytes(b"second file")
            _, length, received = download(port, "/zip/shared", archive, lambda _: change(shared / "b.bin"))
            if received >= length:
                fail(f"a file that {what} meanwhile: the whole {length} bytes came")
            print(f"ok: a file that {what} meanwhile ends the zip after {received} of {length} bytes")
    finally:
        if process:
            process.kill()
            process.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
