#!/usr/bin/env python3
"""The example jobs of examples/ run as their documentation says: one per workflow and mode.

Usage: examples_test.py PATH_TO_ORVEXCALC PATH_TO_REPOSITORY
"""
import csv
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

ORVEXCALC = None
ROOT = None


def keys_of(value, found):
    if isinstance(value, dict):
        for key, item in value.items():
            found.add(key)
            keys_of(item, found)
    return found


class ExamplesTest(unittest.TestCase):
    def examples(self):
        folder = os.path.join(ROOT, "examples")
        return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".json"))

    def test_one_example_for_each_workflow_and_mode(self):
        names = [os.path.basename(path) for path in self.examples()]
        self.assertEqual(names, sorted(f"{workflow}-{mode}.json" for workflow in ("beam", "column", "connection")
                                       for mode in ("design", "analysis")))

    def test_every_example_runs_from_any_folder(self):
        with tempfile.TemporaryDirectory() as elsewhere:
            for path in self.examples():
                with self.subTest(example=os.path.basename(path)):
                    done = subprocess.run([ORVEXCALC, "run", path], capture_output=True, encoding="utf-8",
                                          cwd=elsewhere, timeout=60)
                    self.assertEqual((done.returncode, done.stderr), (0, ""))
                    result = json.loads(done.stdout)
                    workflow, mode = os.path.basename(path)[:-len(".json")].split("-")
                    self.assertEqual((result["workflow"], result["mode"], result["found"]), (workflow, mode, True))
                    self.assertEqual("candidates" in result, mode == "design")

    def test_every_key_of_the_examples_is_documented(self):
        with open(os.path.join(ROOT, "docs", "job-format.md"), encoding="utf-8") as f:
            document = f.read()
        for path in self.examples():
            with open(path, encoding="utf-8") as f:
                for key in sorted(keys_of(json.load(f), set())):
                    with self.subTest(example=os.path.basename(path), key=key):
                        self.assertIn(f"`{key}`", document)

    def test_the_readme_shows_the_summary_of_the_example_members(self):
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        # the summary block follows "gives the summary", its columns aligned with spaces
        block = re.search(r"gives the summary[^`]*```\n(.*?)```", readme, re.S).group(1).splitlines()
        starts = [match.start() for match in re.finditer(r"\S+", block[0])]
        shown = [[line[a:b].strip() for a, b in zip(starts, starts[1:] + [None])] for line in block]
        done = subprocess.run([ORVEXCALC, "batch", "members.tsv"], capture_output=True, encoding="utf-8",
                              cwd=os.path.join(ROOT, "examples"), timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(list(csv.reader(io.StringIO(done.stdout), delimiter="\t")), shown)


if __name__ == "__main__":
    ORVEXCALC = sys.argv.pop(1)
    ROOT = sys.argv.pop(1)
    unittest.main(verbosity=1)
