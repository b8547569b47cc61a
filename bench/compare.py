"""Benchmarks the program side by side with the tools people use instead, on loopback.

Run through bench/compare.sh, which installs the peers and builds first. Every figure is the
median of several runs, with runs of the program and its peers interleaved so that a machine
that slows down part-way treats them alike. The same files and the same curl client serve all.
"""

import argparse
import base64
import contextlib
import http.client
import json
import multiprocessing
import os
import re
import resource
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PROGRAM = ROOT / "build" / "tandrel-free"
HEADLESS = ROOT / "build" / "tandrel-free-headless"
APP_PORT = 4862
MIB = 1 << 20
GIB = 1 << 30
TICKS = os.sysconf("SC_CLK_TCK")


# --- processes under measurement -------------------------------------------------------------


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def answers(port, path="/"):
    try:
        conn = http.client.HTTPConnection("127.0.0.1", port, timeout=2)
        conn.request("GET", path)
        conn.getresponse().read()
        conn.close()
        return True
    except OSError:
        return False


class Server:
    """A server process started for the run and stopped at its end, with its CPU time."""

    def __init__(self, name, argv, port, log, env=None):
        self.name = name
        self.port = port
        self.log = log
        with open(log, "wb") as out:
            self.proc = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, env=env,
                                         start_new_session=True)
        deadline = time.monotonic() + 20
        while not answers(port):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"{name} did not start; see {log}:\n{Path(log).read_text()[-2000:]}")
            time.sleep(0.1)

    def pids(self):
        found, todo = [], [self.proc.pid]
        while todo:
            pid = todo.pop()
            found.append(pid)
            for task in Path(f"/proc/{pid}/task").glob("*"):
                with contextlib.suppress(OSError):
                    todo += [int(c) for c in (task / "children").read_text().split()]
        return found

    def cpu_seconds(self):
        total = 0
        for pid in self.pids():
            with contextlib.suppress(OSError):
                fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
                total += int(fields[11]) + int(fields[12])  # utime, stime
        return total / TICKS

    def reset_peak_memory(self):
        Path(f"/proc/{self.proc.pid}/clear_refs").write_text("5")

    def peak_memory_mib(self):
        for line in Path(f"/proc/{self.proc.pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
        return float("nan")

    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()


def client_cpu_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


# --- transfers -------------------------------------------------------------------------------


def curl(*args):
    out = subprocess.run(["curl", "-s", "-S", "--fail", *args], check=True, capture_output=True, text=True)
    return out.stdout


def download_seconds(url, *options):
    return float(curl("-o", "/dev/null", "-w", "%{time_total}", *options, url))


def listing_seconds(port, path, count, headers):
    """`count` GET requests for `path`, one after another on one kept-alive connection."""
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    start = time.perf_counter()
    for _ in range(count):
        conn.request("GET", path, headers=headers)
        reply = conn.getresponse()
        reply.read()
        if reply.status != 200:
            raise RuntimeError(f"{path} answered {reply.status}")
    seconds = time.perf_counter() - start
    conn.close()
    return seconds


def upload_seconds(url, path):
    # Phone browsers send no Expect: 100-continue.
    return float(curl("-o", "/dev/null", "-H", "Expect:", "-F", f"files=@{path}", "-w", "%{time_total}", url))


def resumable_upload_seconds(base_url, path, *options):
    """A resumable upload as any tus client makes it: the creation, then one PATCH; `options`
    go to curl for the PATCH."""
    name = base64.b64encode(Path(path).name.encode()).decode()
    tus = ["-H", "Tus-Resumable: 1.0.0"]
    created = curl("-o", "/dev/null", "-X", "POST", *tus, "-H", f"Upload-Length: {os.path.getsize(path)}",
                   "-H", f"Upload-Metadata: filename {name}", "-w", "%{time_total} %header{location}",
                   base_url + "/api/uploads")
    seconds, location = created.split()
    sent = curl("-o", "/dev/null", "-X", "PATCH", "-T", str(path), *options, "-H", "Expect:", *tus, "-H", "Upload-Offset: 0",
                "-H", "Content-Type: application/offset+octet-stream", "-w", "%{time_total}", base_url + location)
    return float(seconds) + float(sent)


def measured(server, action, nbytes):
    """Runs `action` and gives MiB/s, the server's and the client's CPU seconds per GiB."""
    server_cpu, client_cpu = server.cpu_seconds(), client_cpu_seconds()
    seconds = action()
    server_cpu = server.cpu_seconds() - server_cpu
    client_cpu = client_cpu_seconds() - client_cpu
    return {"rate": nbytes / MIB / seconds, "cpu": server_cpu * GIB / nbytes, "client_cpu": client_cpu * GIB / nbytes}


def medians(samples):
    return {key: statistics.median(s[key] for s in samples) for key in samples[0]}


def write_random_file(path, size):
    with open(path, "wb") as out:
        for _ in range(size // (16 * MIB)):
            out.write(os.urandom(16 * MIB))
        out.write(os.urandom(size % (16 * MIB)))


# --- the limits of the machine ---------------------------------------------------------------


def timed(argv):
    start = time.perf_counter()
    subprocess.run(argv, check=True)
    return time.perf_counter() - start


def _receive_upload(listener, target):
    """Takes one HTTP upload and drops its body or writes it whole to `target`, as it comes."""
    conn, _ = listener.accept()
    head = b""
    while b"\r\n\r\n" not in head:
        head += conn.recv(65536)
    header, _, early = head.partition(b"\r\n\r\n")
    left = int(re.search(rb"(?im)^content-length:\s*(\d+)", header).group(1))
    fd = os.open(target, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600) if target else None
    buffer = bytearray(MIB)
    view = memoryview(buffer)

    def keep(data):
        done = 0
        while fd is not None and done < len(data):
            done += os.write(fd, data[done:])

    keep(early)
    left -= len(early)
    # Writes of a whole megabyte, as a lean server would make them.
    while left > 0:
        filled = 0
        while filled < min(MIB, left):
            n = conn.recv_into(view[filled:], min(MIB, left) - filled)
            if not n:
                break
            filled += n
        if filled == 0:
            break
        keep(view[:filled])
        left -= filled
    if fd is not None:
        os.close(fd)
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
    conn.close()


def upload_limit_seconds(source, target=None):
    """The same curl upload to a process that does nothing else with the bytes."""
    with socket.socket() as listener:
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        receiver = multiprocessing.get_context("fork").Process(target=_receive_upload, args=(listener, target))
        receiver.start()
        seconds = upload_seconds(f"http://127.0.0.1:{listener.getsockname()[1]}/", source)
        receiver.join()
    if target:
        os.unlink(target)
    return seconds


# --- the run ---------------------------------------------------------------------------------


class Bench:
    def __init__(self, runs, work):
        self.runs = runs
        self.work = work
        self.home = work / "home"
        self.data = self.home / "Documents" / "Tandrel Free"
        self.received = self.data / "received"
        self.shared = self.data / "shared"
        self.results = {}
        self.stack = contextlib.ExitStack()

    def start(self):
        self.shared.mkdir(parents=True)
        # Nothing may be cleaned away while the run goes on.
        (self.data / "config.json").write_text(json.dumps({"auto_cleanup": "never"}))
        self.big = self.shared / "big.bin"
        self.medium = self.shared / "medium.bin"
        print("Writing the test files...", file=sys.stderr)
        write_random_file(self.big, GIB)
        write_random_file(self.medium, 64 * MIB)

        env = dict(os.environ, HOME=str(self.home), QT_QPA_PLATFORM="offscreen")
        self.app = self.server("this program", [str(PROGRAM)], APP_PORT, env)
        time.sleep(2)  # the window is built and shown
        self.results["idle_rss"] = self.app.peak_memory_mib()
        nginx_dir = self.work / "nginx"
        nginx_dir.mkdir()
        self.nginx_ports = (free_port(), free_port())
        (nginx_dir / "nginx.conf").write_text(self.nginx_config(nginx_dir))
        self.nginx = self.server("nginx", ["/usr/sbin/nginx", "-p", str(nginx_dir), "-e", str(nginx_dir / "error.log"),
                                           "-c", str(nginx_dir / "nginx.conf")], self.nginx_ports[0])
        python_port = free_port()
        self.python = self.server("python3 -m http.server",
                                  ["/usr/bin/python3", "-m", "http.server", str(python_port), "--bind", "127.0.0.1",
                                   "--directory", str(self.shared)], python_port)
        self.busboy_dir = self.work / "busboy"
        self.busboy_dir.mkdir()
        busboy_port = free_port()
        self.busboy = self.server("busboy", ["node", str(ROOT / "bench" / "peers" / "busboy_upload_server.mjs"),
                                             str(busboy_port), str(self.busboy_dir)], busboy_port)

    def server(self, name, argv, port, env=None):
        server = Server(name, argv, port, self.work / f"{name.split()[0]}.log", env)
        self.stack.callback(server.stop)
        return server

    def nginx_config(self, folder):
        user = "user root;" if os.geteuid() == 0 else ""
        temp = "\n".join(f"    {kind}_temp_path \"{folder / kind}\";" for kind in
                         ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        servers = "".join(f"""
    server {{
        listen 127.0.0.1:{port};
        root "{self.shared}";
        sendfile {mode};
        tcp_nopush on;
    }}""" for port, mode in zip(self.nginx_ports, ("on", "off")))
        return f"""{user}
worker_processes auto;
daemon off;
pid {folder / "nginx.pid"};
events {{ worker_connections 1024; }}
http {{
    access_log off;
    default_type application/octet-stream;
{temp}
{servers}
}}
"""

    def app_url(self, path):
        return f"http://127.0.0.1:{APP_PORT}{path}"

    def remove_uploads(self):
        for folder in (self.received, self.busboy_dir):
            for f in folder.glob("*"):
                f.unlink()

    def in_turns(self, contenders):
        """Runs each contender's action `runs` times, taking turns; gives each one's medians."""
        samples = {name: [] for name in contenders}
        for _ in range(self.runs):
            for name, run in contenders.items():
                samples[name].append(run())
        return {name: medians(s) for name, s in samples.items()}

    def with_peak(self, key, action):
        self.app.reset_peak_memory()
        result = action()
        self.results[key + "_rss"] = self.app.peak_memory_mib()
        return result

    def paired_runs(self, actions):
        """Runs each action for "on" and "off" back to back, in an order that alternates, so
        that the ratio of each pair is free of the drift of the machine. Gives each kind's
        medians, the median ratio of rates (on / off), and the lowest and highest ratio."""
        samples = {kind: {"on": [], "off": [], "ratio": []} for kind in actions}
        for run in range(self.runs * 3):
            for kind, action in actions.items():
                pair = {}
                for key in (("on", "off") if run % 2 == 0 else ("off", "on")):
                    pair[key] = action(key)
                samples[kind]["on"].append(pair["on"])
                samples[kind]["off"].append(pair["off"])
                samples[kind]["ratio"].append(pair["on"]["rate"] / pair["off"]["rate"])
        return {kind: {"on": medians(s["on"]), "off": medians(s["off"]), "ratio": statistics.median(s["ratio"]),
                       "ratio_range": (min(s["ratio"]), max(s["ratio"]))}
                for kind, s in samples.items()}

    # --- scenarios ---

    def downloads(self):
        print("Downloads of 1 GiB...", file=sys.stderr)
        n1, n2 = self.nginx_ports
        url = lambda port: f"http://127.0.0.1:{port}/big.bin"
        contenders = {
            "app": lambda: measured(self.app, lambda: download_seconds(self.app_url("/download/shared/big.bin")), GIB),
            "nginx_on": lambda: measured(self.nginx, lambda: download_seconds(url(n1)), GIB),
            "nginx_off": lambda: measured(self.nginx, lambda: download_seconds(url(n2)), GIB),
            "python": lambda: measured(self.python, lambda: download_seconds(url(self.python.port)), GIB),
        }
        self.results["download"] = self.with_peak("download", lambda: self.in_turns(contenders))

    def uploads(self):
        print("Uploads of 1 GiB...", file=sys.stderr)
        app_url = self.app_url("/upload/iphone-to-pc")
        busboy_url = f"http://127.0.0.1:{self.busboy.port}/upload"

        def upload(server, url):
            result = measured(server, lambda: upload_seconds(url, self.big), GIB)
            self.remove_uploads()
            return result

        def resumable():
            result = measured(self.app, lambda: resumable_upload_seconds(self.app_url(""), self.big), GIB)
            self.remove_uploads()
            return result

        # Once each, outside the figures: the stored copy must be the same bytes.
        for send in (lambda: upload_seconds(app_url, self.big),
                     lambda: resumable_upload_seconds(self.app_url(""), self.big)):
            send()
            if subprocess.run(["cmp", "-s", self.big, self.received / "big.bin"]).returncode != 0:
                raise RuntimeError("the uploaded file differs from the one sent")
            self.remove_uploads()
        # The limit takes its turns here too, since how fast the disk takes writes drifts.
        scratch = self.work / "scratch.bin"
        contenders = {"app": lambda: upload(self.app, app_url), "busboy": lambda: upload(self.busboy, busboy_url),
                      "socket_to_file": lambda: {"rate": 1024 / upload_limit_seconds(self.big, scratch)}}
        self.results["upload"] = self.with_peak("upload", lambda: self.in_turns(contenders))
        # The two upload routes of this program, in turns, each with its own peak memory.
        routes = {"multipart": lambda: self.with_peak("multipart", lambda: upload(self.app, app_url)),
                  "resumable": lambda: self.with_peak("resumable", resumable)}
        self.results["routes"] = self.in_turns(routes)

    def limits(self):
        print("Limits of the machine...", file=sys.stderr)
        scratch = self.work / "scratch.bin"

        def write_seconds():
            seconds = timed(["dd", "if=/dev/zero", f"of={scratch}", "bs=1M", "count=1024", "status=none"])
            scratch.unlink()
            return seconds

        contenders = {
            "read": lambda: timed(["dd", f"if={self.big}", "of=/dev/null", "bs=1M", "status=none"]),
            "write": write_seconds,
            "loopback": lambda: upload_limit_seconds(self.big),
        }
        rates = {name: (lambda run=run: {"rate": 1024 / run()}) for name, run in contenders.items()}
        self.results["limits"] = self.in_turns(rates)

    def parallel(self):
        print("8 parallel downloads of 64 MiB beside a 1 GiB upload...", file=sys.stderr)
        n1, n2 = self.nginx_ports
        busboy_url = f"http://127.0.0.1:{self.busboy.port}/upload"
        latencies = []
        overlapped = []

        def poll_listing(stop):
            while not stop.is_set():
                start = time.perf_counter()
                conn = http.client.HTTPConnection("127.0.0.1", APP_PORT, timeout=10)
                conn.request("GET", "/api/files")
                conn.getresponse().read()
                conn.close()
                latencies.append((time.perf_counter() - start) * 1000)
                stop.wait(0.05)

        def run(server, download_url, upload_url=None, poll=False):
            upload = None
            if upload_url:
                upload = subprocess.Popen(["curl", "-s", "-o", "/dev/null", "-H", "Expect:", "-F",
                                           f"files=@{self.big}", upload_url])
                time.sleep(0.2)  # the upload is under way
            stop = threading.Event()
            poller = threading.Thread(target=poll_listing, args=(stop,)) if poll else None
            cpu = server.cpu_seconds()
            start = time.perf_counter()
            if poller:
                poller.start()
            downloads = [subprocess.Popen(["curl", "-s", "-S", "--fail", "-o", "/dev/null", download_url])
                         for _ in range(8)]
            if any(d.wait() != 0 for d in downloads):
                raise RuntimeError(f"a parallel download from {server.name} failed")
            seconds = time.perf_counter() - start
            cpu = server.cpu_seconds() - cpu
            stop.set()
            if poller:
                poller.join()
            if upload:
                overlapped.append(upload.poll() is None)
                upload.wait()
                self.remove_uploads()
            return {"rate": 8 * 64 / seconds, "cpu": cpu * GIB / (8 * 64 * MIB)}

        app_medium = self.app_url("/download/shared/medium.bin")
        nginx_medium = [f"http://127.0.0.1:{port}/medium.bin" for port in (n1, n2)]
        alone = {
            "app": lambda: run(self.app, app_medium),
            "nginx_on": lambda: run(self.nginx, nginx_medium[0]),
            "nginx_off": lambda: run(self.nginx, nginx_medium[1]),
        }
        self.results["parallel_alone"] = self.in_turns(alone)
        # Each server takes its own upload; nginx has none, so busboy takes the one beside it.
        beside_upload = {
            "app": lambda: run(self.app, app_medium, self.app_url("/upload/iphone-to-pc"), True),
            "nginx_on": lambda: run(self.nginx, nginx_medium[0], busboy_url),
            "nginx_off": lambda: run(self.nginx, nginx_medium[1], busboy_url),
        }
        self.results["parallel"] = self.with_peak("parallel", lambda: self.in_turns(beside_upload))
        self.results["latency"] = (statistics.median(latencies), max(latencies), len(latencies))
        self.results["overlapped"] = (sum(overlapped), len(overlapped))

    def listings(self):
        print("Listings of 10 000 files per folder...", file=sys.stderr)
        for folder in (self.received, self.shared):
            for i in range(10_000):
                (folder / f"photo-{i:05}.jpg").write_bytes(b"x" * (i % 4096))

        def fetch_ms(url):
            return 1000 * download_seconds(url)

        contenders = {
            "api_files": lambda: {"ms": fetch_ms(self.app_url("/api/files"))},
            "phone": lambda: {"ms": fetch_ms(self.app_url("/phone"))},
            "python": lambda: {"ms": fetch_ms(f"http://127.0.0.1:{self.python.port}/")},
        }
        fetch_ms(self.app_url("/api/files"))  # the folders' metadata in cache for all alike
        fetch_ms(f"http://127.0.0.1:{self.python.port}/")
        self.results["listing"] = self.with_peak("listing", lambda: self.in_turns(contenders))

    def doubled(self):
        """Peak memory for 1 GiB and 2 GiB transfers, to see that it stays flat."""
        print("Memory at 2 GiB...", file=sys.stderr)
        huge = self.shared / "huge.bin"
        write_random_file(huge, 2 * GIB)
        self.app.reset_peak_memory()
        upload_seconds(self.app_url("/upload/iphone-to-pc"), huge)
        self.results["upload_2g_rss"] = self.app.peak_memory_mib()
        self.remove_uploads()
        self.app.reset_peak_memory()
        resumable_upload_seconds(self.app_url(""), huge)
        self.results["resumable_2g_rss"] = self.app.peak_memory_mib()
        self.remove_uploads()
        self.app.reset_peak_memory()
        download_seconds(self.app_url("/download/shared/huge.bin"))
        self.results["download_2g_rss"] = self.app.peak_memory_mib()
        huge.unlink()

    def reporting(self):
        """The cost of reporting transfers: the program without a window, with its transfer
        log (every transfer reported to the hub and read from it) and without."""
        print("Transfers with and without reporting...", file=sys.stderr)
        # In memory where the machine has a RAM disk, so that the disk's drift does not hide a
        # cost of a few per cent.
        home = Path(tempfile.mkdtemp(prefix="tandrel-reporting-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None))
        self.stack.callback(shutil.rmtree, home, ignore_errors=True)
        data = home / "Documents" / "Tandrel Free"
        (data / "shared").mkdir(parents=True)
        (data / "config.json").write_text(json.dumps({"auto_cleanup": "never"}))
        size = 512 * MIB
        source = data / "shared" / "file.bin"
        write_random_file(source, size)
        received = data / "received"
        env = dict(os.environ, HOME=str(home))
        servers = {}
        for key, extra in (("on", []), ("off", ["--no-transfer-log"])):
            port = free_port()
            servers[key] = self.server(f"headless-{key}", [str(HEADLESS), "--port", str(port), *extra], port, env)

        def url(key, path):
            return f"http://127.0.0.1:{servers[key].port}{path}"

        def remove_uploads():
            for f in received.glob("*"):
                f.unlink()

        def upload(key):
            result = measured(servers[key], lambda: upload_seconds(url(key, "/upload/iphone-to-pc"), source), size)
            remove_uploads()
            return result

        def resumable(key):
            result = measured(servers[key], lambda: resumable_upload_seconds(url(key, ""), source), size)
            remove_uploads()
            return result

        def download(key):
            return measured(servers[key], lambda: download_seconds(url(key, "/download/shared/file.bin")), size)

        self.results["reporting"] = self.paired_runs({"upload": upload, "resumable": resumable, "download": download})
        log = (self.work / "headless-on.log").read_text()
        self.results["reporting_lines"] = sum(1 for line in log.splitlines()
                                              if line.startswith(("Received ", "file.bin downloaded by ")))

    def access(self):
        """The cost of checking who may connect: two programs without a window on one data
        folder, one open to anyone, one open only to paired devices and asked by a paired one."""
        print("Listings and downloads with the check of who connects on and off...", file=sys.stderr)
        home = Path(tempfile.mkdtemp(prefix="tandrel-access-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None))
        self.stack.callback(shutil.rmtree, home, ignore_errors=True)
        size = GIB
        # One data folder for both, so that both send the very same file from the same memory.
        # The open one starts first: it reads the setting once, before the other saves its own.
        data = home / "data"
        for folder in ("shared", "received"):
            (data / folder).mkdir(parents=True)
            for i in range(1000):
                (data / folder / f"photo-{i:04}.jpg").write_bytes(b"x" * (i % 4096))
        (data / "config.json").write_text(json.dumps({"auto_cleanup": "never"}))
        write_random_file(data / "shared" / "file.bin", size)
        servers, headers = {}, {}
        for key, extra in (("off", []), ("on", ["--private"])):
            port = free_port()
            servers[key] = self.server(f"access-{key}", [str(HEADLESS), "--port", str(port), "--data", str(data),
                                                         "--no-transfer-log", *extra], port)
            headers[key] = {}
        # The paired device: the code the program printed, typed as a phone would.
        log = self.work / "access-on.log"
        deadline = time.time() + 10
        while not (code := re.search(r"types the address: (\d{3}) (\d{3})", log.read_text())):
            if time.time() > deadline:
                raise RuntimeError("the program printed no code")
            time.sleep(0.1)
        conn = http.client.HTTPConnection("127.0.0.1", servers["on"].port, timeout=5)
        conn.request("POST", "/pair", body=f"code={code[1]}{code[2]}",
                     headers={"Content-Type": "application/x-www-form-urlencoded"})
        reply = conn.getresponse()
        reply.read()
        cookie = reply.getheader("Set-Cookie", "").split(";")[0]
        if not cookie:
            raise RuntimeError(f"pairing answered {reply.status} without a cookie")
        headers["on"] = {"Cookie": cookie}

        requests = 200

        def listing(key):
            seconds = listing_seconds(servers[key].port, "/api/files", requests, headers[key])
            return {"rate": requests / seconds, "ms": 1000 * seconds / requests}

        def download(key):
            options = [arg for name, value in headers[key].items() for arg in ("-H", f"{name}: {value}")]
            url = f"http://127.0.0.1:{servers[key].port}/download/shared/file.bin"
            return measured(servers[key], lambda: download_seconds(url, *options), size)

        self.results["access"] = self.paired_runs({"listing": listing, "download": download})

    def languages(self):
        """The phone page in other languages beside English, 400 files listed, on one program
        without a window."""
        print("The phone page in each language...", file=sys.stderr)
        home = Path(tempfile.mkdtemp(prefix="tandrel-languages-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None))
        self.stack.callback(shutil.rmtree, home, ignore_errors=True)
        data = home / "data"
        for folder in ("shared", "received"):
            (data / folder).mkdir(parents=True)
            for i in range(200):
                (data / folder / f"Urlaubsfoto {i:04}.jpg").write_bytes(b"x" * (i * 977 % 40000))
        (data / "config.json").write_text(json.dumps({"auto_cleanup": "never"}))
        port = free_port()
        server = self.server("languages", [str(HEADLESS), "--port", str(port), "--data", str(data),
                                            "--no-transfer-log"], port)
        requests = 200

        def page(tag):
            def fetch(key):
                seconds = listing_seconds(server.port, "/phone", requests,
                                          {"Accept-Language": tag if key == "on" else "en"})
                return {"rate": requests / seconds, "ms": 1000 * seconds / requests}
            return fetch

        self.results["languages"] = self.paired_runs({tag: page(tag) for tag in ("de", "pl", "ar", "ja")})

    def durability(self):
        """The cost of flushing what arrived to the disk before the answer: two programs without
        a window on a data folder on the disk, one with its flushes and one with
        --no-disk-flush, a 1 GiB resumable upload at loopback's full speed and at 100 MB/s."""
        print("Uploads with and without the flush to the disk...", file=sys.stderr)
        # On the disk, next to the other runs' files: a flush in memory costs nothing.
        home = Path(tempfile.mkdtemp(prefix="tandrel-durability-", dir=self.work))
        data = home / "data"
        (data / "shared").mkdir(parents=True)
        (data / "config.json").write_text(json.dumps({"auto_cleanup": "never"}))
        source = home / "upload.bin"
        write_random_file(source, GIB)
        received = data / "received"
        servers = {}
        for key, extra in (("on", []), ("off", ["--no-disk-flush"])):
            port = free_port()
            servers[key] = self.server(f"durability-{key}", [str(HEADLESS), "--port", str(port), "--data",
                                                             str(data), "--no-transfer-log", *extra], port)

        def upload(*options):
            def run(key):
                url = f"http://127.0.0.1:{servers[key].port}"
                result = measured(servers[key], lambda: resumable_upload_seconds(url, source, *options), GIB)
                for f in received.glob("*"):
                    f.unlink()
                # What one run left in the cache is written before the next one, not during it.
                os.sync()
                return result
            return run

        self.results["durability"] = self.paired_runs({"full": upload(), "wifi": upload("--limit-rate", "100000000")})

    def zips(self):
        """A zip of one 4 GiB file and 1000 small ones against downloading the same files one by
        one (the small ones on one kept-alive connection), on one program without a window,
        the data folder in memory; with the program's peak memory during each."""
        print("A zip of everything against the files one by one...", file=sys.stderr)
        home = Path(tempfile.mkdtemp(prefix="tandrel-zip-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None))
        self.stack.callback(shutil.rmtree, home, ignore_errors=True)
        data = home / "data"
        shared = data / "shared"
        shared.mkdir(parents=True)
        (data / "config.json").write_text(json.dumps({"auto_cleanup": "never"}))
        write_random_file(shared / "video.mov", 4 * GIB)
        for i in range(1000):
            (shared / f"note {i:04}.txt").write_bytes(os.urandom(1000 + i * 37 % 20000))
        total = sum(f.stat().st_size for f in shared.iterdir())
        port = free_port()
        server = self.server("zips", [str(HEADLESS), "--port", str(port), "--data", str(data),
                                      "--no-transfer-log"], port)
        base = f"http://127.0.0.1:{port}"
        small = [f"{base}/download/shared/note%20{i:04}.txt" for i in range(1000)]

        def one_by_one():
            start = time.perf_counter()
            curl("-o", "/dev/null", f"{base}/download/shared/video.mov")
            curl(*[arg for url in small for arg in ("-o", "/dev/null", url)])
            return time.perf_counter() - start

        def run(key):
            server.reset_peak_memory()
            if key == "on":
                result = measured(server, lambda: download_seconds(f"{base}/zip/shared"), total)
            else:
                result = measured(server, one_by_one, total)
            result["rss"] = server.peak_memory_mib()
            return result

        self.results["zips"] = self.paired_runs({"zip": run})

    def report_zips(self):
        r = self.results["zips"]["zip"]
        on, off, (low, high) = r["on"], r["off"], r["ratio_range"]
        print(f"\nMedians of {self.runs * 3} paired runs, one 4 GiB file and 1000 of 1–21 KB, the data folder in "
              "memory; MiB/s of the files' bytes, server CPU seconds per GiB, the program's peak memory in MiB; the "
              "ratio is the median of the pairs' ratios, with the lowest and highest.\n")
        print("| Download | As one zip | File by file | Ratio (zip / files) | Goal |")
        print("|---|---|---|---|---|")
        print(f"| Rate, MiB/s | {on['rate']:.0f} | {off['rate']:.0f} | {r['ratio']:.3f} ({low:.2f}–{high:.2f}) | ≥ 0.9 |")
        print(f"| Server CPU, s/GiB | {on['cpu']:.2f} | {off['cpu']:.2f} | | |")
        print(f"| Peak RSS, MiB | {on['rss']:.1f} | {off['rss']:.1f} | +{on['rss'] - off['rss']:.1f} | ≤ +4 |")

    def report_durability(self):
        r = self.results["durability"]
        print(f"\nMedians of {self.runs * 3} paired runs of a 1 GiB resumable upload (one PATCH), the data folder on "
              "the disk; MiB/s; the ratio is the median of the pairs' ratios, with the lowest and highest.\n")
        print("| Upload | Flushed before the answer | Not flushed | Ratio (flushed / not) | Goal |")
        print("|---|---|---|---|---|")
        for key, what, goal in (("full", "At loopback's full speed", "as it is"),
                                ("wifi", "At 100 MB/s, a fast Wi-Fi's rate", "≥ 0.95")):
            on, off, (low, high) = r[key]["on"], r[key]["off"], r[key]["ratio_range"]
            print(f"| {what} | {on['rate']:.0f} | {off['rate']:.0f} | {r[key]['ratio']:.3f} ({low:.2f}–{high:.2f}) "
                  f"| {goal} |")

    def report_languages(self):
        r = self.results["languages"]
        print(f"\nMedians of {self.runs * 3} paired runs of 200 requests each, 200 files in each list, the data "
              "folder in memory; the ratio is the median of the pairs' time ratios, with the lowest and highest.\n")
        print("| GET /phone | This language (ms) | English (ms) | Time ratio (language / English) | Goal |")
        print("|---|---|---|---|---|")
        for tag, result in r.items():
            low, high = 1 / result["ratio_range"][1], 1 / result["ratio_range"][0]
            print(f"| {tag} | {result['on']['ms']:.2f} | {result['off']['ms']:.2f} | {1 / result['ratio']:.3f} "
                  f"({low:.2f}–{high:.2f}) | ≤ 1.05 |")

    def report_access(self):
        r = self.results["access"]
        print(f"\nMedians of {self.runs * 3} paired runs, the data folder in memory; the ratio is the median of "
              "the pairs' ratios, with the lowest and highest.\n")
        print("| Request | Paired devices only | Anyone | Ratio (check / none) | Goal |")
        print("|---|---|---|---|---|")
        listing, download = r["listing"], r["download"]
        low, high = listing["ratio_range"]
        print(f"| GET /api/files, 1,000 files a folder (ms each) | {listing['on']['ms']:.2f} | "
              f"{listing['off']['ms']:.2f} | {listing['ratio']:.3f} ({low:.2f}–{high:.2f}) | ≥ 0.98 |")
        low, high = download["ratio_range"]
        print(f"| Download of 1 GiB (MiB/s) | {download['on']['rate']:.0f} | {download['off']['rate']:.0f} | "
              f"{download['ratio']:.3f} ({low:.2f}–{high:.2f}) | ≥ 0.98 |")

    def report_reporting(self):
        r = self.results["reporting"]
        print(f"\nMedians of {self.runs * 3} paired runs of 512 MiB each, the data folder in memory; MiB/s, server "
              "CPU seconds per GiB; the ratio is the median of the pairs' ratios, with the lowest and highest.\n")
        print("| Transfer | Reporting on | Reporting off | Ratio (on / off) | Goal | CPU (on / off) |")
        print("|---|---|---|---|---|---|")
        for key, what in (("upload", "Upload (multipart POST)"), ("resumable", "Upload (tus, one PATCH)"),
                          ("download", "Download")):
            on, off, (low, high) = r[key]["on"], r[key]["off"], r[key]["ratio_range"]
            print(f"| {what} | {on['rate']:.0f} | {off['rate']:.0f} | {r[key]['ratio']:.3f} ({low:.2f}–{high:.2f}) "
                  f"| ≥ 0.98 | {on['cpu']:.2f} / {off['cpu']:.2f} |")
        print(f"\nThe reporting server logged {self.results['reporting_lines']} finished transfers.")

    # --- the report ---

    def report(self):
        r = self.results
        d, u, p, lim, ls = r["download"], r["upload"], r["parallel"], r["limits"], r["listing"]

        def row(measure, ours, peer, ratio, goal, cpu="", rss=""):
            print(f"| {measure} | {ours} | {peer} | {ratio} | {goal} | {cpu} | {rss} |")

        def cpu(a, b):
            return f"{a['cpu']:.2f} / {b['cpu']:.2f}"

        print(f"\nMedians of {self.runs} runs; rates in MiB/s, CPU in seconds per GiB moved, "
              "peak resident memory of this program in MiB.\n")
        print(f"This program's peak resident memory after starting, before any transfer, window included: {r['idle_rss']:.1f} MiB.\n")
        print("| Measure | This program | Peer | Ratio | Goal | Server CPU (this / peer) | Peak RSS |")
        print("|---|---|---|---|---|---|---|")
        for key, peer, goal in (("nginx_on", "nginx, sendfile on", "≈ 1.0; CPU ≤ 1.2 ×"), ("nginx_off", "nginx, sendfile off", "≥ 0.95"),
                                ("python", "python3 -m http.server", "")):
            row(f"Download 1 GiB vs {peer}", f"{d['app']['rate']:.0f}", f"{d[key]['rate']:.0f}",
                f"{d['app']['rate'] / d[key]['rate']:.2f}", goal, cpu(d["app"], d[key]),
                f"{r['download_rss']:.1f}" if key == "nginx_on" else "")
        row("Upload 1 GiB vs Node busboy", f"{u['app']['rate']:.0f}", f"{u['busboy']['rate']:.0f}",
            f"{u['app']['rate'] / u['busboy']['rate']:.2f}", "≥ 1.5", cpu(u["app"], u["busboy"]), f"{r['upload_rss']:.1f}")
        routes = r["routes"]
        row("Resumable upload 1 GiB (tus, one PATCH) vs multipart POST", f"{routes['resumable']['rate']:.0f}",
            f"{routes['multipart']['rate']:.0f}", f"{routes['resumable']['rate'] / routes['multipart']['rate']:.2f}",
            "≥ 0.95", cpu(routes["resumable"], routes["multipart"]),
            f"{r['resumable_rss']:.1f} / {r['multipart_rss']:.1f}")
        row("Upload 1 GiB vs socket-to-file limit", f"{u['app']['rate']:.0f}", f"{u['socket_to_file']['rate']:.0f}",
            f"{u['app']['rate'] / u['socket_to_file']['rate']:.2f}", "≥ 0.7")
        for results, what in ((r["parallel_alone"], "alone"), (p, "beside an upload")):
            for key, peer in (("nginx_on", "nginx, sendfile on"), ("nginx_off", "nginx, sendfile off")):
                row(f"8 × 64 MiB downloads {what} vs {peer}", f"{results['app']['rate']:.0f}",
                    f"{results[key]['rate']:.0f}", f"{results['app']['rate'] / results[key]['rate']:.2f}", "≥ 0.9",
                    cpu(results["app"], results[key]),
                    f"{r['parallel_rss']:.1f}" if results is p and key == "nginx_on" else "")
        median_ms, max_ms, count = r["latency"]
        row("`GET /api/files` meanwhile, ms (median / max)", f"{median_ms:.0f} / {max_ms:.0f}", "", "", "< 100")
        for key, what in (("api_files", "`GET /api/files`"), ("phone", "`GET /phone`")):
            row(f"{what}, 10 000 files per folder, ms, vs python3 listing 10 000", f"{ls[key]['ms']:.0f}",
                f"{ls['python']['ms']:.0f}", f"{ls[key]['ms'] / ls['python']['ms']:.2f}",
                "≤ 0.6" if key == "api_files" else "", "", f"{r['listing_rss']:.1f}" if key == "api_files" else "")
        row("Peak RSS, 1 GiB → 2 GiB upload", f"{r['upload_rss']:.1f} → {r['upload_2g_rss']:.1f}", "", "", "≤ 32, flat")
        row("Peak RSS, 1 GiB → 2 GiB resumable upload", f"{r['resumable_rss']:.1f} → {r['resumable_2g_rss']:.1f}",
            "", "", "≤ 32, flat")
        row("Peak RSS, 1 GiB → 2 GiB download", f"{r['download_rss']:.1f} → {r['download_2g_rss']:.1f}", "", "",
            "≤ 32, flat")

        print("\n| Limit of this machine | MiB/s |\n|---|---|")
        for key, what in (("read", "Reading the file from page cache (dd to /dev/null)"),
                          ("write", "Writing 1 GiB to the same file system (dd)"),
                          ("loopback", "Raw loopback: the same curl upload to a Python receiver that drops it"),
                          ("socket_to_file", "Loopback socket to a file: the same curl upload, written in 1 MiB pieces")):
            print(f"| {what} | {(u if key == 'socket_to_file' else lim)[key]['rate']:.0f} |")

        client = {name: f"{d[name]['client_cpu']:.2f}" for name in d}
        print(f"\ncurl's own CPU per GiB downloaded: this program {client['app']}, nginx sendfile on "
              f"{client['nginx_on']}, off {client['nginx_off']}, python3 {client['python']}.")
        done, total = r["overlapped"]
        print(f"The upload was still running when the 8 downloads ended in {done} of {total} runs; "
              f"{count} listings were timed meanwhile.")


def share_against_cp(runs, work):
    """Sharing a 2 GiB file from the window against cp on the same disk, and the window's
    longest stall meanwhile: the program's own measure, which prints its table."""
    print(flush=True)
    subprocess.run([str(ROOT / "build" / "bench" / "share_copy" / "share_copy"), "--mib", "2048",
                    "--runs", str(max(1, min(runs, 3))), "--folder", str(work)],
                   env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, check=True)


def thumbnail_against_vipsthumbnail(runs, work):
    """The thumbnail of a 12-megapixel JPEG as the server makes it (one thread), against Debian's
    vipsthumbnail on the same file at the same size and quality. Each makes it of ten copies in
    one process, so that neither counts its start; the figure is a copy's median."""
    print("A thumbnail against vipsthumbnail...", file=sys.stderr)
    folder = work / "thumbnails"
    folder.mkdir()
    # 4000 × 3000 of noise: a phone photo's size, with detail in every block to decode.
    subprocess.run(["vips", "gaussnoise", str(folder / "noise.v"), "4000", "3000", "--mean", "128", "--sigma", "50"],
                   check=True)
    noise = str(folder / "noise.v")
    subprocess.run(["vips", "bandjoin", f"{noise} {noise} {noise}", str(folder / "rgb.v")], check=True)
    subprocess.run(["vips", "cast", str(folder / "rgb.v"), str(folder / "rgb8.v"), "uchar"], check=True)
    subprocess.run(["vips", "jpegsave", str(folder / "rgb8.v"), str(folder / "photo-0.jpg"), "--Q", "90"], check=True)
    copies = [folder / f"photo-{i}.jpg" for i in range(10)]
    for copy in copies[1:]:
        shutil.copyfile(copies[0], copy)
    size = copies[0].stat().st_size
    ours, peers = [], []
    for _ in range(max(1, runs)):
        out = subprocess.run([str(ROOT / "build" / "bench" / "thumbnail" / "thumbnail_time"), *map(str, copies)],
                             check=True, capture_output=True, text=True).stdout
        ours.append(statistics.median(float(line) for line in out.split()))
        start = time.perf_counter()
        subprocess.run(["vipsthumbnail", "--size", "256", "-o", "%s_t.jpg[Q=80,strip]", *map(str, copies)], check=True)
        peers.append((time.perf_counter() - start) / len(copies))
    mine, theirs = statistics.median(ours), statistics.median(peers)
    print(f"\nMedians of {max(1, runs)} runs of ten copies of one 4000 × 3000 JPEG ({size / 1e6:.1f} MB), "
          "to 256 px on the long side, quality 80; milliseconds a picture.\n")
    print("| Thumbnail of a 12 MP JPEG | Tandrel, one thread | vipsthumbnail | Ratio | Goal |")
    print("|---|---|---|---|---|")
    print(f"| Time, ms | {mine * 1000:.0f} | {theirs * 1000:.0f} | {mine / theirs:.2f} | ≤ 1.2 |")


def first_paint_with_pictures(runs, work):
    """/phone with 1000 pictures in the shared list (each row with its thumbnail, loaded
    lazily), against the same page with 1000 files that are no pictures (rows with a badge,
    as every row was before thumbnails): first paint and load in Chromium at 390 px."""
    print("The page's first paint with 1000 pictures...", file=sys.stderr)
    picture = (ROOT / "tests" / "fixtures" / "pictures" / "orientation-1.jpg").read_bytes()
    servers, addresses = [], []
    try:
        for kind, name, content in (("pictures", "photo {:04}.jpg", picture), ("files", "note {:04}.txt", b"n" * 1000)):
            data = work / f"first-paint-{kind}"
            (data / "shared").mkdir(parents=True)
            (data / "config.json").write_text(json.dumps({"auto_cleanup": "never"}))
            for i in range(1000):
                (data / "shared" / name.format(i)).write_bytes(content)
            port = free_port()
            server = Server(f"first paint {kind}", [str(HEADLESS), "--port", str(port), "--data", str(data),
                                                    "--no-transfer-log"], port, work / f"first-paint-{kind}.log")
            servers.append(server)
            addresses.append(f"http://127.0.0.1:{port}/phone")
        out = subprocess.run(["node", str(ROOT / "bench" / "first_paint.mjs"), str(max(3, runs)), *addresses],
                             check=True, capture_output=True, text=True, cwd=ROOT,
                             env={**os.environ, "LANG": "C.UTF-8"}).stdout
    finally:
        for server in servers:
            server.stop()
    pictures, files = (json.loads(line) for line in out.splitlines())
    print(f"\nMedians of {max(3, runs)} loads of /phone in Chromium at 390 × 844, a fresh page each; ms.\n")
    print("| /phone with 1000 shared files | First paint | Load | Thumbnails asked for |")
    print("|---|---|---|---|")
    print(f"| 1000 pictures, thumbnails lazily | {pictures['paint']:.0f} | {pictures['load']:.0f} | "
          f"{pictures['thumbnails']} |")
    print(f"| 1000 files that are no pictures (rows as before) | {files['paint']:.0f} | {files['load']:.0f} | "
          f"{files['thumbnails']} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="runs of each measure (default 5)")
    parser.add_argument("--only", choices=["reporting", "access", "languages", "durability", "zip", "share",
                                           "thumbnail", "first-paint"],
                        help="only the cost of reporting transfers, of checking who connects, of the page in "
                             "other languages than English, of flushing uploads to the disk, a zip of "
                             "everything against the files one by one, sharing a 2 GiB file from the "
                             "window against cp, a thumbnail against vipsthumbnail, or the page's first paint "
                             "with 1000 pictures; none needs the peers")
    args = parser.parse_args()
    if answers(APP_PORT):
        sys.exit(f"Port {APP_PORT} is in use; stop the running copy first.")

    work = Path(tempfile.mkdtemp(prefix="tandrel-bench-"))
    bench = Bench(args.runs, work)
    try:
        if args.only == "reporting":
            with bench.stack:
                bench.reporting()
            bench.report_reporting()
            return
        if args.only == "access":
            with bench.stack:
                bench.access()
            bench.report_access()
            return
        if args.only == "languages":
            with bench.stack:
                bench.languages()
            bench.report_languages()
            return
        if args.only == "durability":
            with bench.stack:
                bench.durability()
            bench.report_durability()
            return
        if args.only == "zip":
            with bench.stack:
                bench.zips()
            bench.report_zips()
            return
        if args.only == "share":
            share_against_cp(args.runs, work)
            return
        if args.only == "thumbnail":
            thumbnail_against_vipsthumbnail(args.runs, work)
            return
        if args.only == "first-paint":
            first_paint_with_pictures(args.runs, work)
            return
        with bench.stack:
            bench.start()
            bench.downloads()
            bench.uploads()
            bench.reporting()
            bench.access()
            bench.languages()
            bench.durability()
            bench.zips()
            bench.limits()
            bench.parallel()
            bench.doubled()
            bench.listings()
        bench.report()
        bench.report_reporting()
        bench.report_access()
        bench.report_languages()
        bench.report_durability()
        bench.report_zips()
        share_against_cp(args.runs, work)
        thumbnail_against_vipsthumbnail(args.runs, work)
        first_paint_with_pictures(args.runs, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
