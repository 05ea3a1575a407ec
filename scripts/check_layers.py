#!/usr/bin/env python3
"""Checks that every #include "..." in src/ follows the arrows of src/layers.txt.

A file's layer is its folder: src/core/<layer>/... or src/<layer>/... . A quoted include is
resolved next to the including file first, then under src/core and under every front-end folder
(the include paths the build gives). Exits 1 naming every offending file and include.
"""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def read_table(path):
    allowed = {}
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if ":" not in line:
            raise SystemExit(f"{path}:{number}: expected \"layer: layers it may include\"")
        layer, targets = line.split(":", 1)
        allowed[layer.strip()] = set(targets.split())
    return allowed


def layer_of(src, path):
    parts = path.relative_to(src).parts
    if parts[0] == "core" and len(parts) > 2:
        return parts[1]
    return parts[0]


def may_include(allowed, core_layers, source, target):
    if source == target:
        return True
    arrows = allowed.get(source, set())
    return target in arrows or ("core" in arrows and target in core_layers)


def resolve(src, including, name, roots):
    for base in [including.parent, *roots]:
        candidate = (base / name).resolve()
        if candidate.is_file() and src.resolve() in candidate.parents:
            return candidate
    return None


def check(src, table):
    allowed = read_table(table)
    core = src / "core"
    core_layers = {p.name for p in core.iterdir() if p.is_dir()} if core.is_dir() else set()
    roots = [core] + sorted(p for p in src.iterdir() if p.is_dir() and p.name != "core")
    problems = []
    for path in sorted(src.rglob("*")):
        shown = path.relative_to(src.parent)
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        source = layer_of(src, path)
        if source not in allowed:
            problems.append(f"{shown}: the layer \"{source}\" is not in {table.name}")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            target_path = resolve(src, path, name, roots)
            if target_path is None:
                problems.append(f"{shown}:{number}: #include \"{name}\" names no file of src/")
                continue
            target = layer_of(src.resolve(), target_path)
            if not may_include(allowed, core_layers, source, target):
                problems.append(f"{shown}:{number}: #include \"{name}\": {source} may not include {target}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--table", type=pathlib.Path)
    args = parser.parse_args()
    table = args.table or args.src / "layers.txt"
    problems = check(args.src, table)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
