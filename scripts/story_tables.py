#!/usr/bin/env python3
"""Writes the campaigns' compiled-in story step tables from the story sources.

The dialogue of every campaign lives in tools/datakit/sources/story/<file>.txt, one numbered line
after another, each with the code of its speaker (the data kit strips the codes). This script reads
those sources and the scenario rows of scripts/story_rows.py (step count, first line, opening
track, the named empty and faceless slots, sounds, music cues, backdrop modes, or a whole table),
places the speakers in the two portrait slots and writes campaign/scenarios/<block>_scenarios.cpp.

Run it after editing a story source or a row: python3 scripts/story_tables.py
It checks each scenario against its row and stops at the first mismatch. With --check it writes
nothing and fails when a table differs from what the sources give.
"""
import os
import random
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import story_rows  # noqa: E402

CAST = story_rows.CAST
UNIT_CONST = story_rows.UNIT_CONST


class ScriptError(Exception):
    pass


def read_source(name):
    """Line number -> (code, expression or None, text)."""
    path = os.path.join(ROOT, "tools/datakit/sources/story", name + ".txt")
    lines, headers = {}, {}
    n = 0
    with open(path, encoding="utf-8") as f:
        for raw in f:
            s = raw.rstrip("\n")
            if not s.strip() or s.startswith("#"):
                continue
            if s.startswith("@"):
                n = int(s[1:])
                continue
            if s.startswith("=="):
                headers[int(s[2:].split()[0])] = n
                continue
            m = re.match(r"^([A-Za-z0-9?!~]+)(?:/(\d+))?: (.*)$", s)
            if not m:
                raise ScriptError("%s: bad line %r" % (name, s))
            code, expr, text = m.group(1), m.group(2), m.group(3)
            if code not in CAST and code not in ("?", "!", "~"):
                raise ScriptError("%s line %d: unknown speaker %s" % (name, n, code))
            lines[n] = (code, int(expr) if expr is not None else None, text)
            n += 1
    return lines, headers


def ranges(text):
    out = set()
    for part in text.split():
        if "-" in part:
            a, b = part.split("-")
            out.update(range(int(a), int(b) + 1))
        else:
            out.add(int(part))
    return out


def poses(unit, block):
    return story_rows.POSES.get((block, unit), list(range(6)))


def place(row, source, block):
    """The spoken steps of a row without a whole table."""
    rng = random.Random(row["id"])
    spoken = row["steps"] - 1
    first = row["first"]
    codes = [source[first + i] for i in range(spoken)]
    states = []
    for i in range(spoken):
        st = ["unit", "unit"]
        for slot in (0, 1):
            if i in ranges(row.get("empty%d" % slot, "")):
                st[slot] = "empty"
            if i in ranges(row.get("face%d" % slot, "")):
                st[slot] = "face"
        forced = row.get("unshown1", {})
        if i in forced:
            st[1] = ("forced", forced[i])
        states.append(st)
    upper = set(CAST[c] for c in row["upper"].split())
    cur = [0, 0]
    expr = [0, 0]
    steps = []

    apart = set(row.get("apart", ()))

    def partner(i, other):
        avoid = {other} | (apart if other in apart else set())
        for j in list(range(i + 1, spoken)) + list(range(i - 1, -1, -1)):
            code = codes[j][0]
            if code in CAST and CAST[code] not in avoid:
                return CAST[code]
        raise ScriptError("%d: no partner at step %d" % (row["id"], i))

    for i, (code, given, text) in enumerate(codes):
        st = states[i]
        if code == "?":
            faces = [s for s in (0, 1) if st[s] == "face"]
            if len(faces) != 1:
                raise ScriptError("%d step %d: a faceless speaker needs one faceless slot" % (row["id"], i))
            sp = faces[0]
        elif code == "!":
            if st[0] != "empty":
                raise ScriptError("%d step %d: '!' speaks from the empty slot 0" % (row["id"], i))
            sp = 0
        elif code == "~":
            raise ScriptError("%d step %d: a closing-only line is spoken" % (row["id"], i))
        else:
            u = CAST[code]
            free = [s for s in (0, 1) if st[s] == "unit"]
            pref = 0 if u in upper else 1
            if cur[0] == u and 0 in free:
                sp = 0
            elif cur[1] == u and 1 in free:
                sp = 1
            elif pref in free:
                sp = pref
            elif free:
                sp = free[0]
            else:
                raise ScriptError("%d step %d: no slot for %s" % (row["id"], i, code))
            if cur[sp] != u:
                cur[sp] = u
                expr[sp] = given if given is not None else rng.choice(poses(u, block))
            elif given is not None:
                expr[sp] = given
            elif rng.random() < 0.45:
                expr[sp] = rng.choice(poses(u, block))
        shown = [1, 1]
        for s in (0, 1):
            if st[s] in ("empty", "face"):
                cur[s] = 0
                shown[s] = 0 if st[s] == "empty" else 1
            elif isinstance(st[s], tuple):
                if cur[s] != st[s][1]:
                    cur[s] = st[s][1]
                    expr[s] = rng.choice(poses(cur[s], block))
                shown[s] = 0
            elif s != sp and (cur[s] == 0 or cur[s] == cur[sp] or
                              (apart and {cur[s], cur[sp]} == apart)):
                cur[s] = partner(i, cur[sp])
                expr[s] = rng.choice(poses(cur[s], block))
        steps.append({
            "sp": sp, "u0": cur[0], "e0": expr[0], "sh0": shown[0],
            "u1": cur[1], "e1": expr[1], "sh1": shown[1],
            "sfx": row.get("sfx", {}).get(i, 0), "music": row.get("music", {}).get(i, 68),
            "backdrop": row.get("backdrop", {}).get(i), "blank": False,
        })
    return steps


def whole(row):
    steps = []
    for t in row["table"]:
        sp, u0, e0, sh0, u1, e1, sh1, sfx = t[:8]
        extra = t[8] if len(t) > 8 else {}
        steps.append({
            "sp": sp, "u0": u0, "e0": e0, "sh0": sh0, "u1": u1, "e1": e1, "sh1": sh1, "sfx": sfx,
            "music": extra.get("music", 68), "backdrop": extra.get("backdrop"),
            "blank": extra.get("blank", False),
        })
    return steps


def check(row, steps, source):
    sid = row["id"]
    if len(steps) != row["steps"] - 1:
        raise ScriptError("%d: %d spoken steps, the row has %d" % (sid, len(steps), row["steps"] - 1))
    line = row["first"]
    units = set()
    apart = set(row.get("apart", ()))
    for i, s in enumerate(steps):
        if apart and {s["u0"], s["u1"]} == apart:
            raise ScriptError("%d step %d: %s in one step" % (sid, i, sorted(apart)))
        for slot in (0, 1):
            u, sh = s["u%d" % slot], s["sh%d" % slot]
            if u:
                units.add(u)
        if s["blank"]:
            continue
        code = source[line][0]
        line += 1
        spu = s["u%d" % s["sp"]]
        if code == "?":
            if spu != 0 or s["sh%d" % s["sp"]] != 1:
                raise ScriptError("%d step %d: '?' but the slot is not faceless" % (sid, i))
        elif code == "!":
            if spu != 0 or s["sh%d" % s["sp"]] != 0:
                raise ScriptError("%d step %d: '!' but the slot is not empty" % (sid, i))
        elif CAST[code] != spu:
            raise ScriptError("%d step %d: line %d is %s's but slot %d holds %d" %
                              (sid, i, line - 1, code, s["sp"], spu))
    if "table" not in row:
        faceless = [i for i in range(len(steps)) if source[row["first"] + i][0] == "?"]
        want_speak = ranges(row.get("speak0", "")) | ranges(row.get("speak1", ""))
        from_empty = [i for i in range(len(steps)) if source[row["first"] + i][0] == "!"]
        if set(from_empty) != ranges(row.get("speak_empty", "")):
            raise ScriptError("%d: lines from the empty slot at %s" % (sid, from_empty))
        if set(faceless) != want_speak:
            raise ScriptError("%d: faceless lines at %s, the row names %s" % (sid, faceless, sorted(want_speak)))
    if line not in source and not row.get("closing_empty") and not row.get("blank_closing"):
        raise ScriptError("%d: the closing line %d is missing" % (sid, line))
    want = set(CAST[c] for c in row["units"].split())
    if units != want:
        raise ScriptError("%d: units %s, the row names %s" % (sid, sorted(units), sorted(want)))
    return line


def emit_line(s):
    def unit(u):
        return UNIT_CONST.get(u, str(u)) if u else "0"
    fields = [str(s["sp"]), unit(s["u0"]), str(s["e0"]), str(s["sh0"]),
              unit(s["u1"]), str(s["e1"]), str(s["sh1"]), str(s["sfx"])]
    tail = []
    if s["blank"]:
        tail = [str(s["music"]), str(s["backdrop"] if s["backdrop"] is not None else -1), "true"]
    elif s["backdrop"] is not None:
        tail = [str(s["music"]), str(s["backdrop"])]
    elif s["music"] != 68:
        tail = [str(s["music"])]
    return "{" + ", ".join(fields + tail) + "}"


def write_block(block, check_only=False):
    info = story_rows.BLOCKS[block]
    source, headers = read_source(info["file"])
    out = []
    out.append("// %s\n" % info["comment"])
    out.append("// Written by scripts/story_tables.py from tools/datakit/sources/story/%s.txt and the rows\n"
               "// of scripts/story_rows.py: edit those and run the script again.\n" % info["file"])
    out.append('#include "campaign/scenario_dispatch.h"\n#include "campaign/scenarios/story_cast.h"\n'
               '#include "campaign/story_texts.h"\n\n#include <iterator>\n\nnamespace {\n\n')
    out.append("// speaker, upper unit, expression, shown, lower unit, expression, shown, sound\n"
               "// [, music cue [, backdrop mode [, blank]]]\n")
    table_rows = []
    for row in info["rows"]:
        sid = row["id"]
        if sid in headers and headers[sid] != row["first"]:
            raise ScriptError("%d: the source opens it at line %d, the row at %d" % (sid, headers[sid], row["first"]))
        steps = whole(row) if "table" in row else place(row, source, block)
        check(row, steps, source)
        out.append("const SScriptLine k%d[] = {\n" % sid)
        for s in steps:
            out.append("    %s,\n" % emit_line(s))
        out.append("};\n\n")
        table_rows.append("    {%d, %d, %d, k%d, std::size(k%d), %s},\n" %
                          (sid, row["first"], row["track"], sid, sid,
                           "true" if row.get("blank_closing") else "false"))
    out.append("const SScenarioScript kScripts[] = {\n" + "".join(table_rows) + "};\n\n} // namespace\n\n")
    out.append(info["builder_code"])
    path = os.path.join(ROOT, "campaign/scenarios", block + "_scenarios.cpp")
    if check_only:
        with open(path, encoding="utf-8") as f:
            if f.read() != "".join(out):
                raise ScriptError("%s differs from its sources: run scripts/story_tables.py" % path)
        return path
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))
    return path


def main():
    args = sys.argv[1:]
    check_only = "--check" in args
    blocks = [a for a in args if a != "--check"] or list(story_rows.BLOCKS)
    for b in blocks:
        try:
            print(write_block(b, check_only))
        except ScriptError as e:
            print("story_tables: %s: %s" % (b, e), file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
