#!/usr/bin/env python3
"""End-to-end test of where orvexcalc writes: every command's output reaches a file, a link, a
FIFO or standard output without changing anything else about them, a failed write is an error,
and the shipped library survives its own export and import.

Usage: output_targets_test.py PATH_TO_ORVEXCALC
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest

ORVEXCALC = None
NO_SPACE = "orvexcalc: cannot write standard output: No space left on device\n"


def shipped_library():
    return os.path.join(os.path.dirname(ORVEXCALC), "OrvexMainProfile.OPR")


def run(*args, stdout=subprocess.PIPE):
    return subprocess.run([ORVEXCALC, *args], stdout=stdout, stderr=subprocess.PIPE, timeout=60)


class FifoReader:
    """Reads a FIFO in the background; opened before the writer so the FIFO has a reader."""

    def __init__(self, path):
        self.fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
        self.data = b""
        self.thread = threading.Thread(target=self.read)
        self.thread.start()

    def read(self):
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            try:
                chunk = os.read(self.fd, 65536)
            except BlockingIOError:
                chunk = None
            if chunk:
                self.data += chunk
            elif chunk == b"" and self.data:
                break  # the writer has closed it
            else:
                time.sleep(0.001)
        os.close(self.fd)

    def result(self):
        self.thread.join()
        return self.data


class OutputTargetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.job = self.path("job.json")
        with open(self.job, "w") as f:
            f.write("{}")
        self.src = self.path("src")
        os.makedirs(os.path.join(self.src, "tables"))
        with open(os.path.join(self.src, "library.tsv"), "w") as f:
            f.write("pkI\tIPE\ttables/IPE.tsv\t-\n")
        with open(os.path.join(self.src, "tables/IPE.tsv"), "w") as f:
            f.write("NAME\td\tbf\nIPE100\t10\t5.5\n")
        # Each command with the option that names its output last.
        self.commands = {
            "run": ["run", self.job, "--format", "text", "-o"],
            "export": ["library", "export", shipped_library(), "IPE", "-o"],
            "build": ["library", "build", self.src, "-o"],
        }

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, path):
        with open(path, "rb") as f:
            return f.read()

    def ok(self, *args):
        result = run(*args)
        self.assertEqual((result.returncode, result.stderr), (0, b""), args)
        return result.stdout

    def expected(self, command):
        out = self.path(command + ".reference")
        self.ok(*self.commands[command], out)
        return self.read(out)

    def test_every_target_receives_the_output_and_keeps_what_it_is(self):
        for command in self.commands:
            expected = self.expected(command)
            with self.subTest(command=command, target="-"):
                self.assertEqual(self.ok(*self.commands[command], "-"), expected)

            with self.subTest(command=command, target="/dev/stdout, a pipe"):
                self.assertEqual(self.ok(*self.commands[command], "/dev/stdout"), expected)

            with self.subTest(command=command, target="0600 file"):
                private = self.path(command + ".private")
                with open(private, "wb") as f:
                    f.write(b"old")
                os.chmod(private, 0o600)
                self.ok(*self.commands[command], private)
                self.assertEqual(self.read(private), expected)
                self.assertEqual(stat.S_IMODE(os.stat(private).st_mode), 0o600)

            with self.subTest(command=command, target="symbolic link"):
                real = self.path(command + ".real")
                link = self.path(command + ".link")
                with open(real, "wb") as f:
                    f.write(b"old")
                os.chmod(real, 0o640)
                os.symlink(os.path.basename(real), link)
                self.ok(*self.commands[command], link)
                self.assertTrue(os.path.islink(link))
                self.assertEqual(self.read(real), expected)
                self.assertEqual(stat.S_IMODE(os.stat(real).st_mode), 0o640)

            with self.subTest(command=command, target="FIFO"):
                fifo = self.path(command + ".fifo")
                os.mkfifo(fifo)
                reader = FifoReader(fifo)
                self.ok(*self.commands[command], fifo)
                self.assertEqual(reader.result(), expected)
                self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))

    def test_a_fifo_nobody_reads_is_refused_at_once(self):
        fifo = self.path("unread")
        os.mkfifo(fifo)
        result = run(*self.commands["run"], fifo)
        self.assertEqual((result.returncode, result.stdout, result.stderr.decode()),
                         (2, b"", f"orvexcalc: cannot write {fifo}: no process is reading the FIFO\n"))
        self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))

    def test_a_full_standard_output_is_an_error(self):
        cases = [
            ("run", self.job),
            ("run", self.job, "--format", "rtf", "-o", "-"),
            ("library", "list", shipped_library()),
            ("library", "show", shipped_library(), "IPE"),
            ("library", "export", shipped_library(), "IPE", "-o", "-"),
            ("library", "build", self.src, "-o", "-"),
            ("--help",),
        ]
        for args in cases:
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                result = run(*args, stdout=full)
                message = NO_SPACE if args != ("--help",) else "orvexcalc: cannot write standard output\n"
                self.assertEqual((result.returncode, result.stderr.decode()), (2, message))

    def test_export_then_import_of_every_shipped_table_changes_no_byte(self):
        lib = self.path("copy.opr")
        shutil.copyfile(shipped_library(), lib)
        original = self.read(lib)
        tables = [line.split("\t")[2] for line in self.ok("library", "list", lib).decode().splitlines()]
        self.assertEqual(len(tables), 16)
        for table in tables:
            with self.subTest(table=table):
                text = self.path(table + ".txt")
                self.ok("library", "export", lib, table, "-o", text)
                self.ok("library", "import", lib, table, text)
                self.assertEqual(self.read(lib), original)


if __name__ == "__main__":
    ORVEXCALC = sys.argv.pop(1)
    unittest.main()
