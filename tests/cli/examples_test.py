#!/usr/bin/env python3
"""The example jobs of examples/ run as their documentation says: one per workflow and mode.

Usage: examples_test.py PATH_TO_ORVEXCALC PATH_TO_REPOSITORY
"""
import json
import os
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


if __name__ == "__main__":
    ORVEXCALC = sys.argv.pop(1)
    ROOT = sys.argv.pop(1)
    unittest.main(verbosity=1)
