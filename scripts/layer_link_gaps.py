#!/usr/bin/env python3
"""Links every unit of the layers' map alone (the vesk_layer_links target) and lists, per unit that
does not link, the symbols it calls up a layer: each with the unit that defines it and the unit's
files that call it.

    scripts/layer_link_gaps.py [--build DIR] [--output FILE]

The build folder is build/ (or $VESK_BUILD_DIR) and must be configured; the link runs with ninja's
-k 0, so one unit's failure stops no other. Exit status 1 while any unit does not link alone.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_units(map_path):
    """(folder, target, layer) of every unit, in the map's order."""
    units = []
    with open(map_path, encoding="utf-8") as f:
        for line in f:
            if not re.match(r"layer[ \t]", line):
                continue
            words = line.split(":", 1)[0].split()
            layer = int(words[1])
            for word in words[2:]:
                folder = word.rstrip("/")
                units.append((folder, folder.replace("/", "_"), layer))
    return units


def unit_libraries(build, target):
    if target == "platform":
        folder = os.path.join(build, "platform")
        return [os.path.join(folder, n) for n in sorted(os.listdir(folder))
                if n.startswith("libplatform_") and n.endswith(".a")]
    path = os.path.join(build, "lib%s.a" % target)
    return [path] if os.path.exists(path) else []


def defined_symbols(libraries_by_target):
    """The unit that defines each (demangled) symbol."""
    owner = {}
    for target, libs in libraries_by_target.items():
        for lib in libs:
            out = subprocess.run(["nm", "-C", "--defined-only", lib], capture_output=True,
                                 text=True, check=False).stdout
            for line in out.splitlines():
                parts = line.split(" ", 2)
                if len(parts) == 3 and parts[1] not in ("U", "w", "v"):
                    owner.setdefault(parts[2], target)
    return owner


# An object of the program itself (the unit's own) or a member of a library below it.
OBJECT = re.compile(r"CMakeFiles/([A-Za-z0-9_]+)\.dir/(\S+?)\.o\b")
MEMBER = re.compile(r"\blib([A-Za-z0-9_]+)\.a\(([^)]+?)\.o\)")
# GNU ld quotes the symbol `so', gold 'so'.
UNDEFINED = re.compile(r"undefined reference to [`']([^']+)'$")
# gold names the calling source file and line where the object has line tables, not the object:
# "../engine/graphics/texture.cpp:12: error: undefined reference to 'f()'".
SOURCE = re.compile(r"^(\S+?\.(?:cpp|cc|c|h|hpp|inl)):\d+: error: undefined reference")


def unit_of_source(path, build, folders):
    """(unit target, file relative to the tree) of a source path as the linker names it."""
    full = os.path.normpath(path if os.path.isabs(path) else os.path.join(build, path))
    rel = os.path.relpath(full, ROOT)
    best = ""
    for folder in folders:
        if (rel + "/").startswith(folder + "/") and len(folder) > len(best):
            best = folder
    return (best.replace("/", "_"), rel) if best else None


def parse_link_output(text, build=ROOT, folders=()):
    """{unit target: {symbol: set of calling files}} from the failed links of the output; the unit
    folders place a calling source file that the linker names by its path."""
    gaps = {}
    current = None
    obj = None
    for line in text.splitlines():
        m = re.match(r"FAILED: (?:\S*/)?layer_link_([A-Za-z0-9_]+)\b", line)
        if m:
            current = m.group(1)
            gaps.setdefault(current, collections.defaultdict(set))
            obj = None
            continue
        if re.match(r"\[\d+/\d+\] ", line) or line.startswith("ninja: "):
            current = None
            continue
        if current is None:
            continue
        s = SOURCE.match(line)
        m = MEMBER.search(line) or OBJECT.search(line)
        if s and unit_of_source(s.group(1), build, folders):
            obj = unit_of_source(s.group(1), build, folders)
        elif m:
            obj = (m.group(1), m.group(2))
        u = UNDEFINED.search(line)
        if u and obj:
            lib, source = obj
            # Only the unit's own calls: the libraries below it are linked alone themselves.
            if lib == current or (current == "platform" and lib.startswith("platform_")):
                gaps[current][u.group(1)].add(source)
    return gaps


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.environ.get("VESK_BUILD_DIR",
                                                          os.path.join(ROOT, "build")))
    parser.add_argument("--output", help="also write the report to this file")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    if not os.path.exists(os.path.join(build, "build.ninja")):
        sys.exit("%s is not configured (scripts/build.sh)" % build)

    units = read_units(os.path.join(ROOT, "tools", "layers", "layers.txt"))
    layer_of = {t: layer for _, t, layer in units}
    folder_of = {t: folder for folder, t, _ in units}
    run = subprocess.run(["cmake", "--build", build, "--target", "vesk_layer_links", "--", "-k", "0"],
                         capture_output=True, text=True, check=False)
    output = run.stdout + run.stderr
    gaps = parse_link_output(output, build, [folder for folder, _, _ in units])
    failed = {t for t in gaps}
    if run.returncode != 0 and not failed:
        sys.stderr.write(output)
        sys.exit("the layered links failed before linking a unit")

    owner = defined_symbols({t: unit_libraries(build, t) for _, t, _ in units})
    lines = []
    linked = [t for _, t, _ in units if t not in failed and unit_libraries(build, t)]
    lines.append("Units linked alone with the units of their layer and below (vesk_layer_links):")
    lines.append("")
    lines.append("links alone: " + (", ".join(folder_of[t] + "/" for t in linked) or "none"))
    lines.append("does not link alone: " +
                 (", ".join(folder_of[t] + "/" for _, t, _ in units if t in failed) or "none"))
    for _, target, layer in units:
        if target not in failed:
            continue
        symbols = gaps[target]
        by_owner = collections.defaultdict(list)
        for sym in symbols:
            by_owner[owner.get(sym, "")].append(sym)
        lines.append("")
        lines.append("%s/ (layer %d): %d symbols of units above it" % (folder_of[target], layer,
                                                                     len(symbols)))
        if not symbols:
            lines.append("  its own files call nothing above it: the units below it that do not link"
                         " alone fail its link")
        order = sorted(by_owner, key=lambda o: (layer_of.get(o, 99), o))
        for o in order:
            where = "%s/ (layer %d)" % (folder_of[o], layer_of[o]) if o else "defined nowhere in the game"
            lines.append("  from %s:" % where)
            for sym in sorted(by_owner[o]):
                lines.append("    %s  <- %s" % (sym, ", ".join(sorted(symbols[sym]))))
    report = "\n".join(lines) + "\n"
    sys.stdout.write(report)
    if args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(report)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
