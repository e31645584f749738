#!/usr/bin/env python3
"""Writes the step tables of the event and extra stories (scenarios 1200 to 2299), one per
scenario, tools/datakit/sources/story_scripts/<id>.csv, and checks their lines against the story
files of sets 7 to 17, tools/datakit/sources/story/<name>.txt, which are written by hand.

Each scenario below is written as its flow of speakers (who speaks, from which slot, who stands
beside) and the step facts laid over it (cues, music, backdrops, kinds, timers, shakes, alternate
portraits, picture tints, and the rows given field by field). Every line a script takes must be in
its story file with the code of the step's speaker (CODES below), so a story file cannot drift from
the flow: after moving a speaker, move or rewrite the line too.

Run `python3 scripts/event_stories.py` after editing; `--check` only compares the tables.
"""
import copy
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, 'tools', 'datakit', 'sources', 'story_scripts')
TEXTS = os.path.join(ROOT, 'tools', 'datakit', 'sources', 'story')

SET_FILES = {7: 'campaign_dizarove', 8: 'campaign_christmas', 9: 'campaign_valentine2018',
             10: 'campaign_spring2018', 11: 'campaign_summer2018', 12: 'campaign_halloween2018',
             13: 'campaign_dozodazero', 14: 'campaign_christmas2018', 15: 'campaign_chnewyear2019',
             16: 'campaign_spring2019', 17: 'campaign_summer2019'}

COLUMNS = ['p0', 'p1', 'p2', 'e0', 'e1', 'e2', 'speaker', 'f0', 'f1', 'f2', 'a0', 'a1', 'a2',
           'cue', 'music', 'backdrop', 'kind', 'ms', 'bx', 'by', 's0x', 's0y', 's1x', 's1y',
           's2x', 's2y', 'picture', 'tint', 'line']

N = 'N'  # narration


def blank():
    return {'p': [0, 0, 0], 'e': [-1, -1, -1], 'speaker': -1, 'f': [0, 0, 0], 'a': [0, 0, 0],
            'cue': 0, 'music': 0, 'backdrop': 0, 'kind': 0, 'ms': 0, 'bsh': [0, 0],
            'ssh': [[0, 0], [0, 0], [0, 0]], 'picture': 0, 'tint': 0xFFFFFFFF, 'line': ''}


def expr_range(unit):
    return range(6, 12) if unit == 20024 else range(0, 6)


def parse_steps(spec):
    out = []
    for part in str(spec).split():
        if '-' in part:
            a, b = part.split('-')
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


class Scenario:
    def __init__(self, sid, tset, first, steps, music, closing=True, e2=-1, backdrop=0,
                 background=None, picture=None):
        self.id, self.set, self.first, self.count = sid, tset, first, steps
        self.start_music, self.closing = music, closing
        self.background, self.picture = background, picture
        self.rng = random.Random(sid)
        self.cur = blank()
        self.cur['e'] = [0, 0, e2]
        self.cur['backdrop'] = backdrop
        self.steps = []
        self.prev_speaker_slot = -1

    # --- the flow -------------------------------------------------------------------------------
    def say(self, who, slot=None, alone=False, keep=False, **over):
        s = copy.deepcopy(self.cur)
        s['line'] = ''
        if who == N:
            if not keep:
                s['p'][0] = s['p'][1] = 0
                s['f'][0] = s['f'][1] = 0
            s['f'][2] = 1
            s['speaker'] = 2
        else:
            s['f'][2] = 0 if over.get('f2') is None else over['f2']
            if slot is None:
                if who in s['p'][:2]:
                    slot = s['p'][:2].index(who)
                elif self.prev_speaker_slot in (0, 1):
                    slot = 1 - self.prev_speaker_slot
                else:
                    slot = 0 if s['p'][0] == 0 else 1
            if s['p'][slot] != who:
                s['p'][slot] = who
            s['f'][slot] = 1
            other = 1 - slot
            if alone:
                s['p'][other] = 0
                s['f'][other] = 0
            else:
                s['f'][other] = 1 if s['p'][other] else 0
            s['speaker'] = slot
            s['e'][slot] = self.rng.choice(list(expr_range(who)))
            self.prev_speaker_slot = slot
        for k, v in over.items():
            if k == 'f2':
                continue
            s[k] = v
        self.cur = s
        self.steps.append(s)
        return s

    def put(self, p0, p1, speaker):
        s = self.say(p0 if speaker == 0 else p1, slot=speaker)
        s['p'][0], s['p'][1] = p0, p1
        s['f'][0], s['f'][1] = int(p0 != 0), int(p1 != 0)
        return s

    def talk(self, speakers, n=None):
        seq = speakers if n is None else [speakers[i % len(speakers)] for i in range(n)]
        for who in seq:
            self.say(who)

    # --- facts laid over the flow ---------------------------------------------------------------
    def finish(self):
        if self.closing:
            s = copy.deepcopy(self.steps[-1])
            s['p'][0] = s['p'][1] = 0
            s['e'][0] = s['e'][1] = 0
            s['f'][0] = s['f'][1] = 0
            s['speaker'] = 0
            s['line'] = '-'
            self.steps.append(s)
        for s in self.steps:
            s['cue'] = 0
            s['music'] = 68
            s['kind'] = 0
            s['ms'] = 0
            s['bsh'] = [0, 0]
            s['ssh'] = [[0, 0], [0, 0], [0, 0]]
        if len(self.steps) != self.count:
            raise SystemExit('%d: %d steps, not %d' % (self.id, len(self.steps), self.count))

    def field(self, name, mapping):
        for spec, value in mapping.items():
            for i in parse_steps(spec):
                self.steps[i][name] = value

    def cues(self, mapping):
        self.field('cue', mapping)

    def scatter_cues(self, cues, avoid=()):
        free = [i for i in range(2, self.count - 1) if self.steps[i]['cue'] == 0 and i not in avoid]
        rng = random.Random(self.id * 7)
        picks = sorted(rng.sample(free, len(cues)))
        for i, c in zip(picks, cues):
            self.steps[i]['cue'] = c

    def row(self, i, **fields):
        s = self.steps[i]
        for k, v in fields.items():
            s[k] = list(v) if isinstance(v, (list, tuple)) else v

    # --- output ---------------------------------------------------------------------------------
    def flat(self, s):
        return {'p0': s['p'][0], 'p1': s['p'][1], 'p2': s['p'][2], 'e0': s['e'][0], 'e1': s['e'][1],
                'e2': s['e'][2], 'speaker': s['speaker'], 'f0': s['f'][0], 'f1': s['f'][1],
                'f2': s['f'][2], 'a0': s['a'][0], 'a1': s['a'][1], 'a2': s['a'][2], 'cue': s['cue'],
                'music': s['music'], 'backdrop': s['backdrop'], 'kind': s['kind'], 'ms': s['ms'],
                'bx': s['bsh'][0], 'by': s['bsh'][1], 's0x': s['ssh'][0][0], 's0y': s['ssh'][0][1],
                's1x': s['ssh'][1][0], 's1y': s['ssh'][1][1], 's2x': s['ssh'][2][0],
                's2y': s['ssh'][2][1], 'picture': s['picture'],
                'tint': '%08X' % s['tint'], 'line': s['line']}

    def table(self):
        out = ['# Scenario %d: one row a step, an empty cell keeps the value of the step before.' % self.id,
               '# line: empty fetches the next line after the step, "=" carries it to the next step too,',
               '# "-" is the empty line; picture 1 is the story picture the script loads.',
               'scenario,%d' % self.id, 'set,%d' % self.set, 'first,%d' % self.first,
               'music,%d' % self.start_music]
        if self.background:
            out.append('background,%s' % self.background)
        if self.picture:
            out.append('picture,%s' % self.picture)
        out.append(','.join(COLUMNS))
        prev = self.flat(dict(blank(), line=''))
        prev['line'] = None
        for s in self.steps:
            f = self.flat(s)
            cells = []
            for c in COLUMNS:
                if c == 'line':
                    cells.append(f[c])
                else:
                    cells.append('' if f[c] == prev[c] else str(f[c]))
            out.append(','.join(cells))
            prev = f
        return '\n'.join(out) + '\n'

    def lines(self):
        """(line number, speaker) of every line the script takes."""
        n = self.first
        got = []
        fetched = self.steps[0]['kind'] != 8
        if fetched:
            current = n
            n += 1
        else:
            current = None
        for i, s in enumerate(self.steps):
            if s['line'] == '-':
                continue
            if current is not None and (not got or got[-1][0] != current):
                sp = s['speaker']
                who = N if sp == 2 and s['p'][2] == 0 else (s['p'][sp] if sp in (0, 1, 2) else N)
                if s['kind'] == 8:
                    who = N
                if sp in (0, 1, 2) and s['f'][sp] and s['p'][sp] == 0 and sp != 2:
                    who = 'EMPTY'
                got.append((current, who))
            if s['line'] != '=':
                current = n
                n += 1
        return got


# ------------------------------------------------------------------------------------------------
# the scenarios
# ------------------------------------------------------------------------------------------------

S = {}


def dizarove():
    firsts = [(1200, 0, 27, 3), (1201, 26, 7, 3), (1202, 32, 9, 3), (1203, 40, 13, 3),
              (1204, 52, 9, 3), (1205, 60, 11, 3), (1206, 70, 17, 3), (1207, 86, 13, 3),
              (1208, 98, 15, 3), (1209, 112, 20, 4), (1210, 131, 18, 6)]
    order = {1200: (20021, 20022), 1201: (20022, 20021), 1202: (20022, 20021), 1203: (20022, 20021),
             1204: (20021, 20022), 1205: (20022, 20021), 1206: (20021, 20022), 1207: (20021, 20022),
             1208: (20022, 20021), 1209: (20021, 20022), 1210: (20021, 20022)}
    cues = {1200: [14, 15, 20, 34], 1201: [13, 26], 1202: [15, 24, 39], 1203: [13],
            1204: [13, 24, 35], 1205: [13], 1206: [15, 24, 35], 1207: [], 1208: [20, 24, 35],
            1209: [1, 24, 29, 40], 1210: []}
    for sid, first, steps, music in firsts:
        sc = Scenario(sid, 7, first, steps, music, closing=sid != 1210)
        a, b = order[sid]
        sc.say(a, slot=0, alone=True)
        sc.say(b, slot=1)
        n = steps - 2 - (1 if sc.closing else 0)
        half = n // 2
        sc.talk([a, b], half)
        # a swap: the two trade bands for the rest of the talk
        if n - half:
            s = sc.say(b if half % 2 == 0 else a, slot=0)
            sc.cur['p'][1] = a if s['p'][0] == b else b
            s['p'][1] = sc.cur['p'][1]
            s['f'][1] = 1
            for k in range(n - half - 1):
                sc.say(sc.cur['p'][1 - sc.prev_speaker_slot])
        sc.finish()
        if sid == 1200:
            sc.row(0, p=[20021, 0, 0], e=[2, 0, -1], speaker=0, f=[1, 0, 0], cue=0)
            sc.row(1, p=[20021, 20022, 0], e=[2, 5, -1], speaker=1, f=[1, 1, 0], cue=0)
            sc.row(3, p=[20021, 20022, 0], e=[0, 3, -1], speaker=1, f=[1, 1, 0], cue=13)
        sc.scatter_cues(cues[sid], avoid=(3,) if sid == 1200 else ())
        S[sid] = sc
    sc = Scenario(1211, 7, 149, 9, 3)
    sc.say(20021, slot=0, e=[1, 0, -1])
    sc.say(20022, slot=1)
    sc.say(20021)
    sc.say(31000, slot=0)
    sc.say(31001, slot=1)
    sc.say(31000)
    sc.say(20021, slot=0)
    sc.say(20022, slot=1)
    sc.finish()
    sc.row(0, p=[20021, 20022, 0], f=[1, 1, 0])
    sc.row(3, p=[31000, 20022, 0], e=[3, 3, -1], speaker=0, f=[1, 1, 0], cue=0)
    sc.row(4, p=[31000, 31001, 0], e=[3, 3, -1], speaker=1, f=[1, 1, 0], cue=0)
    sc.cues({6: 14})
    S[1211] = sc


def christmas():
    sc = Scenario(1300, 8, 0, 19, 10)
    for i in range(11):
        sc.say(20015, slot=0, alone=True)
    sc.talk([31002, 20015], 7)
    sc.finish()
    sc.row(0, p=[20015, 0, 0], e=[3, 0, -1], speaker=0, f=[1, 0, 0])
    sc.row(3, e=[1, 0, -1], kind=1, cue=13)
    sc.cues({1: 19, 7: 22, 11: 38, 14: 30})
    S[1300] = sc

    sc = Scenario(1301, 8, 18, 3, 5)
    sc.say(20015, slot=0, alone=True, cue=0)
    sc.say(20015, slot=0, alone=True)
    sc.finish()
    sc.cues({1: 22})
    S[1301] = sc

    sc = Scenario(1302, 8, 20, 23, 5)
    sc.say(20015, slot=0, alone=True)
    for p0, p1, spk in [(20015, 31002, 1), (20015, 31002, 0), (20017, 31002, 0), (20017, 20019, 1),
                        (20015, 20019, 0), (20015, 20023, 1), (20018, 20023, 0), (20018, 31002, 1),
                        (20017, 31002, 0), (20017, 20015, 1), (20019, 20015, 0), (20019, 20015, 1),
                        (20023, 20015, 0), (20023, 20018, 1), (20015, 20018, 0), (20015, 31002, 1),
                        (20017, 31002, 0), (20017, 20015, 1), (20019, 20015, 0), (20015, 20023, 0),
                        (20018, 20023, 0)]:
        sc.put(p0, p1, spk)
    sc.finish()
    sc.cues({1: 13, 6: 24, 11: 31, 17: 33})
    S[1302] = sc

    sc = Scenario(1303, 8, 42, 33, 6)
    sc.say(20023, slot=1, alone=True)
    sc.say(20019, slot=0)
    sc.say(20018, slot=0)
    sc.say(20015, slot=0)
    flow = [20023, 20015, 20019, 20015, 20018, 20015, 20017, 20015, 20023, 20015, 20019, 20015,
            20017, 20015, 20018, 20015, 20023, 20015, 20017, 20015]
    for who in flow:
        sc.say(who, slot=0 if who == 20015 else 1)
    for i in range(6):
        sc.say(20015, slot=0, alone=True)
    sc.say(31002, slot=1)
    sc.say(20015)
    sc.finish()
    sc.row(0, p=[0, 20023, 0], e=[0, 4, -1], speaker=1, f=[0, 1, 0])
    sc.row(24, p=[20015, 0, 0], e=[0, 0, -1], speaker=0, f=[1, 0, 0])
    sc.row(30, p=[20015, 31002, 0], e=[0, 0, -1], speaker=1, f=[1, 1, 0])
    sc.field('backdrop', {'24-32': 2})
    sc.cues({0: 15, 5: 10, 9: 22, 13: 14, 17: 10, 21: 22, 26: 32})
    S[1303] = sc


def valentine():
    sc = Scenario(1400, 9, 0, 53, 5)
    for i in range(4):
        sc.say(20014, slot=0, alone=True)
    sc.say(20024, slot=1)
    sc.say(20003, slot=1)
    sc.say(100, slot=1)
    sc.say(20014)
    flow = [100, 20014, 20024, 20014, 20003, 20014, 100, 20014, 20024, 20003, 20014, 100, 20014,
            20024, 20014, 20003, 100, 20014, 20024, 20014, 100, 20014, 20003, 20014, 20024, 20014,
            20014, 31003, 20014, 100, 20014, 20024, 20003, 20014, 100, 20014, 20024, 100, 20014]
    for who in flow:
        sc.say(who, slot=0 if who == 20014 else 1)
    for i in range(5):
        sc.say(100, slot=1, alone=True)
    sc.finish()
    sc.row(0, p=[20014, 0, 0], e=[0, 0, -1], speaker=0, f=[1, 0, 0])
    sc.row(4, p=[20014, 20024, 0], e=[3, 6, -1], speaker=1, f=[1, 1, 0])
    sc.row(8, p=[20014, 100, 0], e=[0, 1, -1], speaker=1, f=[1, 1, 0])
    sc.row(37, p=[20014, 31003, 0], e=[0, 2, -1], speaker=1, f=[1, 1, 0])
    sc.row(47, p=[0, 100, 0], e=[0, 4, -1], speaker=1, f=[0, 1, 0])
    sc.field('music', {'4-7': 0, 8: 3})
    sc.cues({1: 13, 14: 31, 23: 40, 29: 38, 37: 19, 40: 30})
    sc.field('backdrop', {'47-52': 2})
    S[1400] = sc

    sc = Scenario(1401, 9, 52, 46, 4)
    sc.say(20024, slot=1, alone=True)
    sc.say(20003, slot=1, alone=True)
    sc.say(20014, slot=0)
    sc.talk([20003, 20014, 20024, 20014, 20003])
    sc.say(100, slot=0)
    flow = [(20003, 1), (20014, 0), (20003, 1), (100, 0), (20003, 1)]
    for who, slot in flow:
        sc.say(who, slot=slot)
    sc.say(100, slot=0)  # 14
    flow = [20024, 100, 20014, 100, 20003, 100, 20014, 100, 20024, 100, 20003, 100, 20014, 100,
            100, 20014]
    for who in flow:  # 15-30
        sc.say(who, slot=0 if who == 100 else 1)
    sc.say(100, slot=0)  # 31
    sc.say(20014, slot=1)  # 32
    flow = [20024, 100, 20003, 100, 20014, 100, 20024]
    for who in flow:  # 33-39
        sc.say(who, slot=0 if who == 100 else 1)
    for i in range(5):  # 40-44
        sc.say(100, slot=0, alone=True)
    sc.finish()
    sc.row(18, p=[100, 20014, 0], e=[5, 1, -1], speaker=1, f=[1, 1, 0], kind=5)
    sc.row(31, p=[100, 20014, 0], e=[5, 2, -1], speaker=0, f=[1, 1, 0], kind=6)
    sc.row(32, p=[100, 20014, 0], e=[5, 4, -1], speaker=1, f=[1, 1, 0], kind=7)
    sc.field('music', {'8-13': 0, 14: 5, 33: 6})
    sc.cues({0: 15, 8: 47, 15: 13, 28: 8, 31: 33, 32: 32})
    S[1401] = sc


def spring2018():
    sc = Scenario(1500, 10, 0, 144, 0)
    sc.say(N)  # 0
    for i in range(3):  # 1-3
        sc.say(102, slot=0, alone=True)
    sc.say(110, slot=1)  # 4
    sc.talk([102, 110], 6)  # 5-10
    rot = [20000, 102, 110, 20000, 102, 110, 20000, 110, 102, 20000, 110, 102, 20000, 102]
    sc.talk(rot)  # 11-24
    rot = [111, 102, 110, 111, 20000, 102, 111, 110, 20000, 111, 102, 110, 111, 20000, 102, 110,
           111, 102, 20000, 110, 111, 102, 110, 20000, 111, 102, 110, 20000]
    sc.talk(rot)  # 25-52
    sc.say(N)  # 53
    sc.say(102, slot=0)
    sc.talk([110, 102, 111, 102])  # 55-58
    sc.say(20020, slot=1)  # 59
    sc.talk([102, 20020, 102])  # 60-62
    sc.say(N, backdrop=1)  # 63
    sc.say(110, slot=0, backdrop=0)
    sc.talk([102, 110, 111, 102, 110])  # 65-69
    sc.say(N, backdrop=1)  # 70
    sc.say(111, slot=0, backdrop=0)
    sc.talk([102, 111, 20000, 110, 102])  # 72-76
    sc.say(31004, slot=0)  # 77
    sc.say(102, slot=1)
    rot = [31004, 110, 31004, 111, 31004, 20000, 31004, 102, 31004, 110, 20000, 31006, 111,
           31004, 20000, 31004, 31006, 102, 31004]
    for who in rot:  # 79-97
        sc.say(who, slot=0 if who == 31004 else 1)
    sc.say(110, slot=1)  # 98
    sc.say(N, backdrop=1)  # 99
    sc.say(31004, slot=0, backdrop=0)
    sc.say(102, slot=1)
    for who in [31004, 110, 31004, 111, 31004]:  # 102-106
        sc.say(who, slot=0 if who == 31004 else 1)
    sc.say(N, backdrop=1)  # 107
    sc.say(31004, slot=0, backdrop=0)
    sc.say(20000, slot=1)
    rot = [31004, 102, 31004, 110, 31004, 111, 31004, 20000, 31004, 102, 31004, 110, 31004, 111,
           31004, 20000, 31004, 102, 31004, 110, 31004, 111, 31004, 20000, 31004, 102, 31004, 110,
           31004, 102, 31004, 111, 31004]
    for who in rot:  # 110-142
        sc.say(who, slot=0 if who == 31004 else 1)
    sc.finish()
    sc.row(0, p=[0, 0, 0], e=[0, 0, -1], speaker=2, f=[0, 0, 1])
    sc.row(63, p=[0, 0, 0], e=[0, 0, -1], speaker=2, f=[0, 0, 1])
    sc.row(77, p=[31004, 102, 0], e=[0, 5, -1], speaker=0, f=[1, 1, 0])
    sc.row(90, p=[31004, 31006, 0], e=[0, 4, -1], speaker=1, f=[1, 1, 0])
    sc.field('music', {0: 0, 1: 3, '63-76': 0, 77: 3})
    sc.cues({16: 24, 45: 46, 63: 52, 70: 55, 77: 8, 86: 24, 98: 19, 125: 31, 136: 30})
    sc.field('ms', {63: 7000, 70: 6000, 130: 800})
    S[1500] = sc

    sc = Scenario(1501, 10, 143, 47, 3)
    sc.say(102, slot=0, alone=True)  # 0
    sc.say(31004, slot=1)
    sc.say(20000, slot=0)
    sc.say(N, backdrop=1)  # 3
    sc.say(20020, slot=0, backdrop=0)  # 4
    sc.say(110, slot=1)
    sc.say(111, slot=0)  # 6
    sc.say(20020, slot=0)
    sc.talk([20000, 20020, 102, 20020, 110, 20020])  # 8-13
    sc.say(N, backdrop=1)  # 14
    sc.say(102, slot=0, backdrop=0)
    sc.say(110, slot=1)
    rot = [102, 20000, 111, 110, 102, 20000, 111, 102, 110, 20000, 102, 111, 110, 20000, 102,
           111, 110, 102, 20000, 111]  # 17-36
    sc.talk(rot)
    sc.say(20020, slot=0)  # 37
    sc.say(31005, slot=1)  # 38
    sc.say(20020, slot=0)  # 39
    sc.say(107, slot=1)  # 40
    sc.say(31006, slot=0)  # 41
    for who in [102, 110, 20000, 102]:
        sc.say(who, slot=0)
    sc.finish()
    sc.row(3, p=[0, 0, 0], e=[0, 0, -1], speaker=2, f=[0, 0, 1])
    sc.row(41, p=[31006, 107, 0], e=[0, 3, -1], speaker=0, f=[1, 1, 0])
    sc.field('music', {3: 0, 4: 6})
    sc.cues({4: 8, 11: 30, 38: 52})
    S[1501] = sc


def summer2018():
    bg = 'beach2018'
    pic = 'qzaadd/summer2018_campaign_jon'
    sc = Scenario(1600, 11, 0, 90, 3, backdrop=4, background=bg, picture=pic)
    sc.say(20017, slot=1, alone=True)  # 0
    sc.say(20017, slot=1, alone=True)
    sc.say(20017, slot=1, alone=True)
    sc.say(10002, slot=0)  # 3
    sc.talk([20017, 10002, 20017, 10002, 20017, 10002, 20017])  # 4-10
    sc.say(N, keep=True)  # 11
    sc.say(10002, slot=0)  # 12
    sc.say(20017, slot=1)  # 13
    sc.say(10002, slot=0, alone=True)  # 14
    sc.say(10002, slot=0, alone=True)  # 15
    sc.say(31007, slot=1)  # 16
    sc.talk([10002, 31007, 10002, 31007, 10002, 31007, 10002, 31007])  # 17-24
    sc.say(N)  # 25
    sc.say(20017, slot=0, alone=True)  # 26
    sc.say(10025, slot=1)  # 27
    sc.say(N)  # 28
    sc.say(20012, slot=1, alone=True)  # 29
    sc.say(105, slot=0)  # 30
    rot = [20025, 20012, 105, 20025, 20012, 105, 20012, 20025, 105, 20012, 20025, 105, 20012,
           20025, 20012, 105, 20025, 105, 20012, 20025, 105, 20012, 20025, 20012, 105, 20025,
           20012, 105, 20025, 105, 20012, 20025, 105, 20012, 20025, 105, 20012, 20025, 105, 20012]
    sc.talk(rot)  # 31-70
    sc.say(N, keep=True)  # 71
    sc.say(sc.cur['p'][0], slot=0)  # 72: the upper slot speaks while the beach shakes
    sc.say(10025, slot=0)  # 73
    rot = [20012, 10025, 105, 20025, 10025, 20012, 105, 10025, 20025, 20012, 105, 20025, 10025,
           20012, 105]
    sc.talk(rot)  # 74-88
    sc.finish()
    for i in range(11, 90):
        sc.steps[i]['e'][2] = 0
    sc.field('backdrop', {'0-13': 4, '14-15': 1, '16-24': 3, 25: 1, '26-27': 4, 28: 1, '29-89': 4})
    sc.field('picture', {'16-89': 1})
    sc.field('tint', {'16-17': 0x14FFFFFF, '18-19': 0x32FFFFFF, '20-21': 0x96FFFFFF})
    sc.field('music', {'14-15': 0, 16: 4, '25-27': 0, 29: 3, 70: 0, 73: 5, '88-89': 0})
    sc.cues({3: 31, 5: 19, 9: 13, 11: 30, 12: 15, 24: 14, 25: 56, 26: 56, 27: 40, 28: 57, 67: 19,
             71: 56, 73: 40, 79: 40, 86: 8, 87: 13})
    sc.field('ms', {11: 2500, 12: 2000, 25: 4000, 26: 3000, 27: 2600, 28: 4000, 71: 3000, 75: 1200,
                    88: 1600, 89: 1600})
    sc.row(0, p=[0, 20017, 0], e=[0, 3, -1], speaker=1, f=[0, 1, 0])
    sc.row(11, p=[10002, 20017, 0], e=[2, 1, 0], speaker=2, f=[1, 1, 1], ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(14, p=[10002, 0, 0], e=[4, 0, 0], speaker=0, f=[1, 0, 0])
    sc.row(16, p=[10002, 31007, 0], e=[4, 0, 0], speaker=1, f=[1, 1, 0])
    sc.row(22, p=[10002, 31007, 0], e=[1, 0, 0], speaker=1, f=[1, 1, 0])
    sc.row(25, p=[0, 0, 0], e=[0, 0, 0], speaker=2, f=[0, 0, 1])
    sc.row(26, p=[20017, 0, 0], e=[2, 0, 0], speaker=0, f=[1, 0, 0], bsh=[0, 1], ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(27, p=[20017, 10025, 0], e=[2, 3, 0], speaker=1, f=[1, 1, 0], ssh=[[0, 0], [0, 1], [0, 0]])
    sc.row(28, p=[0, 0, 0], e=[2, 0, 0], speaker=2, f=[0, 0, 1])
    sc.row(71, bsh=[0, 1])
    sc.row(72, bsh=[0, 1], ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(73, p=[10025, 20025, 0], e=[3, 1, 0], speaker=0, f=[1, 1, 0], ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(79, ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(89, p=[0, 0, 0], e=[0, 0, 0], speaker=0, f=[0, 0, 0])
    S[1600] = sc

    sc = Scenario(1601, 11, 89, 17, 6, backdrop=4, background=bg, picture=pic)
    sc.say(110, slot=0, alone=True)
    sc.say(105, slot=1)
    sc.say(110, slot=0)
    sc.talk([105, 110, 105])  # 3-5
    sc.say(101, slot=1)  # 6
    for who in [105, 101, 110, 101, 105, 101, 110, 101, 105]:  # 7-15
        sc.say(who, slot=0 if who != 101 else 1)
    sc.finish()
    sc.field('ms', {2: 1600})
    sc.row(2, p=[110, 105, 0], e=[5, 2, -1], speaker=0, f=[1, 1, 0])
    S[1601] = sc


def halloween2018():
    sc = Scenario(1700, 12, 0, 75, 3, e2=0)
    sc.say(N)  # 0
    sc.say(20005, slot=0, alone=True)  # 1
    sc.say(20021, slot=1)  # 2
    sc.talk([20005, 20021], 11)  # 3-13
    sc.say(N)  # 14
    sc.say(20005, slot=0, alone=True)  # 15
    sc.say(20021, slot=1)  # 16
    sc.talk([20005, 20021, 20005, 20021])  # 17-20
    sc.say(20019, slot=0)  # 21
    sc.talk([20021, 20019, 20021])  # 22-24
    sc.say(20005, slot=0)  # 25
    rot = [20019, 20005, 20021, 20019, 20005, 20021, 20019, 20005, 20019, 20021, 20005, 20019,
           20021, 20005, 20019, 20021, 20005, 20019, 20021, 20005, 20019, 20021]  # 26-47
    sc.talk(rot)
    sc.say(N, keep=True)  # 48
    sc.say(20005, slot=0, alone=True)  # 49
    sc.say(20021, slot=1)  # 50
    sc.say(N, keep=True)  # 51
    sc.say(20021, slot=1)  # 52
    rot = [20005, 20019, 20021, 20005, 20019, 20021, 20005, 20019, 20021, 20005, 20019, 20021,
           20005, 20019, 20021, 20005, 20019, 20021, 20005, 20019, 20005]  # 53-73
    sc.talk(rot)
    sc.finish()
    sc.row(0, p=[0, 0, 0], e=[0, 0, 0], speaker=2, f=[0, 0, 1])
    sc.row(1, p=[20005, 0, 0], e=[2, 0, 0], speaker=0, f=[1, 0, 0])
    sc.row(48, p=[20005, 0, 0], e=[3, 0, 0], speaker=2, f=[1, 0, 1])
    sc.row(49, p=[20005, 0, 0], e=[2, 0, 0], speaker=0, f=[1, 0, 0])
    sc.row(51, f=[0, 1, 1])
    sc.row(52, p=[0, 20021, 0], f=[0, 1, 0])
    sc.row(50, p=[20005, 20021, 0])
    sc.field('ms', {0: 2000, 25: 2000, 49: 1000, 52: 1000})
    cues = {0: 15, 1: 19, 14: 15, 15: 19, 16: 16, 21: 31, 48: 15, 49: 11, 51: 15, 52: 11}
    sc.cues(cues)
    rest = [7, 8, 8, 8, 8, 10, 10, 13, 13, 13, 14, 14, 16, 16, 19, 19, 19, 19, 26, 31, 31,
            31, 31, 31, 31, 38, 59, 59, 59]
    sc.scatter_cues(rest, avoid=(25,))
    S[1700] = sc

    sc = Scenario(1701, 12, 74, 32, 3)
    sc.say(20005, slot=1, alone=True)
    sc.say(20021, slot=0)
    sc.talk([20005, 20021], 21)  # 2-22
    sc.say(20019, slot=1)  # 23
    sc.say(20021, slot=0)  # 24
    sc.say(20005, slot=0)  # 25
    sc.talk([20019, 20005, 20019, 20005, 20019])  # 26-30
    sc.finish()
    sc.row(0, p=[0, 20005, 0], e=[0, 5, -1], speaker=1, f=[0, 1, 0], cue=0)
    sc.scatter_cues([10, 13, 14, 14, 16, 59, 59, 59, 59, 59])
    S[1701] = sc


def dozodazero():
    sc = Scenario(1800, 13, 0, 28, 0)
    for i in range(4):
        sc.say(N)
    sc.say(N, kind=8)  # 4
    sc.say(20031, slot=0, alone=True)  # 5
    sc.say(31007, slot=1)
    sc.talk([20031, 31007])  # 7-8
    sc.say(N, keep=True)  # 9: a centre line
    sc.say(109, slot=1)  # 10
    sc.talk([20031, 109], 16)  # 11-26
    sc.finish()
    for i in range(4):
        sc.row(i, p=[0, 0, 0], e=[0, 0, 0], speaker=2, f=[0, 0, 1], backdrop=1)
    sc.row(4, p=[0, 0, 0], e=[0, 0, -1], speaker=2, f=[0, 0, 0], kind=8)
    sc.row(5, p=[20031, 0, 0], e=[0, 0, -1], speaker=0, f=[1, 0, 0])
    sc.steps[9]['e'][2] = 0
    sc.steps[9]['f'] = [1, 1, 1]
    sc.field('music', {5: 3})
    sc.cues({9: 60})
    sc.scatter_cues([24])
    S[1800] = sc

    sc = Scenario(1801, 13, 27, 39, 3)
    sc.say(20031, slot=0, alone=True)
    sc.say(20030, slot=1)
    sc.talk([20031, 20030], 12)  # 2-13
    sc.say(N, keep=True)  # 14
    sc.say(20031, slot=0)  # 15
    sc.talk([20030, 20031], 8)  # 16-23
    sc.say(109, slot=1)  # 24
    sc.talk([20031, 109, 20031, 20030, 20031, 109, 20030, 20031, 109, 20031, 20030, 109, 20031])  # 25-37
    sc.finish()
    sc.row(14, p=[20031, 20030, 0], e=[0, 5, 0], speaker=2, f=[1, 1, 1], cue=60)
    sc.row(15, p=[20031, 20030, 0], e=[1, 5, -1], speaker=0, f=[1, 1, 0])
    sc.scatter_cues([19, 24, 31, 31], avoid=(14, 15))
    S[1801] = sc

    sc = Scenario(1802, 13, 65, 19, 59)
    sc.say(20031, slot=0, alone=True)
    sc.say(20030, slot=1)
    sc.say(N, keep=True)  # 2
    sc.say(20031, slot=0)
    sc.talk([20030, 20031], 14)  # 4-17
    sc.finish()
    sc.steps[2]['e'] = [sc.steps[1]['e'][0], sc.steps[1]['e'][1], 0]
    sc.cues({2: 60})
    sc.scatter_cues([8, 19, 30], avoid=(2,))
    S[1802] = sc

    for sid, first, steps, music, cues in [(1803, 83, 32, 59, [14, 31, 31, 42]),
                                           (1804, 114, 21, 59, [61, 61])]:
        sc = Scenario(sid, 13, first, steps, music)
        sc.say(20030, slot=0, alone=True)
        sc.say(20031, slot=1)
        sc.talk([20030, 20031], steps - 3)
        sc.finish()
        sc.scatter_cues(cues)
        S[sid] = sc

    sc = Scenario(1805, 13, 134, 40, 6)
    sc.say(20030, slot=1, alone=True)  # 0
    sc.say(20031, slot=0)  # 1
    sc.talk([20030, 20031], 11)  # 2-12
    # The two forms cut in for single lines, each in the other's slot, and step out again.
    sc.put(109, 20030, 0)  # 13
    sc.put(20031, 20030, 1)  # 14
    sc.put(20031, 20015, 1)  # 15
    sc.put(20031, 20030, 0)  # 16
    sc.put(109, 20030, 0)  # 17
    sc.put(109, 20015, 1)  # 18
    sc.put(109, 20030, 0)  # 19
    sc.put(20031, 20030, 1)  # 20
    sc.say(20031, slot=0)  # 21
    sc.talk([20030, 20031], 13)  # 22-34
    sc.put(109, 20030, 0)  # 35
    sc.put(109, 20015, 1)  # 36
    sc.put(109, 20030, 0)  # 37
    sc.put(20031, 20030, 0)  # 38
    sc.finish()
    sc.field('music', {15: 0, 19: 3, 33: 5})
    sc.scatter_cues([8, 31, 31, 38, 42, 47])
    S[1805] = sc

    sc = Scenario(1806, 13, 173, 34, 6)
    sc.say(20031, slot=0, alone=True)
    sc.say(20030, slot=1)
    sc.talk([20031, 20030], 8)  # 2-9
    sc.say(109, slot=0)  # 10
    sc.talk([20030, 109, 20030])  # 11-13
    sc.say(20031, slot=0)  # 14
    sc.talk([20030, 20031], 13)  # 15-27
    sc.say(20015, slot=0)  # 28
    sc.say(109, slot=0)  # 29
    sc.say(20030, slot=1)  # 30
    sc.say(31008, slot=0)  # 31
    sc.say(20031, slot=0)  # 32
    sc.finish()
    sc.row(31, p=[31008, 20030, 0], e=[3, 3, -1], speaker=0, f=[1, 1, 0])
    sc.scatter_cues([8, 14, 31, 31, 42, 47], avoid=(31,))
    S[1806] = sc


def christmas2018():
    sc = Scenario(1900, 14, 0, 57, 0)
    sc.say(N, kind=8)
    sc.say(109, slot=0, alone=True)  # 1
    sc.say(20015, slot=0, alone=True)  # 2
    sc.say(20031, slot=1)  # 3
    sc.say(20015, slot=0)  # 4
    sc.say(20030, slot=1)  # 5
    sc.say(20015, slot=0)  # 6
    sc.say(31008, slot=0)  # 7
    sc.say(20030, slot=1)  # 8
    sc.talk([31008, 20030])  # 9-10
    sc.say(109, slot=0)  # 11
    rot = [20030, 20015, 20030, 109, 20031, 20015, 20031, 109, 20030, 109, 20015, 20030, 20015,
           20031, 109, 20031, 20015, 20030, 109, 20030, 20015, 20031, 20015, 109, 20031, 109, 20030,
           20015, 20030, 109, 20031, 20015, 20031, 109, 20030, 20015, 20030, 109, 20031, 20015,
           20031, 109, 20030, 109]  # 12-55
    for who in rot:
        sc.say(who, slot=0 if who in (109, 20015) else 1)
    sc.finish()
    sc.row(0, p=[0, 0, 0], e=[0, 0, -1], speaker=0, f=[0, 0, 0], kind=8)
    sc.row(1, p=[109, 0, 0], e=[3, 0, -1], speaker=0, f=[1, 0, 0])
    sc.row(7, p=[31008, 20030, 0], e=[1, 0, -1], speaker=0, f=[1, 1, 0])
    sc.field('music', {1: 59})
    sc.cues({7: 31})
    sc.scatter_cues([13, 13, 17, 24, 38], avoid=(7,))
    S[1900] = sc

    sc = Scenario(1901, 14, 55, 43, 6)
    sc.say(109, slot=1, alone=True)  # 0
    sc.say(20015, slot=1, alone=True)  # 1
    sc.say(20030, slot=0)  # 2
    rot = [20015, 20030, 109, 20030, 20015, 20031, 109, 20031, 20015, 20030, 109, 20030, 20015,
           20031, 109, 20031, 20015, 20030, 109, 20030, 20015, 20031, 109, 20031, 20015, 20030,
           20015, 20030, 20015]  # 3-31
    for who in rot:
        sc.say(who, slot=1 if who in (109, 20015) else 0)
    sc.say(31007, slot=2)  # 32 placeholder
    sc.say(20030, slot=0)  # 33
    sc.say(N, line='=')  # 34 (the line of 33 again, unshown)
    sc.say(N)  # 35
    sc.say(N)  # 36
    for i in range(5):  # 37-41
        sc.say(20031, slot=0, alone=True)
    sc.finish()
    sc.row(0, e=[-1, sc.steps[0]['e'][1], -1], f=[0, 1, 0])
    sc.row(32, p=[20030, 20015, 31007], e=[0, 3, 0], speaker=2, f=[1, 1, 1], line='')
    sc.row(33, p=[20030, 20015, 31007], f=[1, 1, 1], speaker=0, line='=')
    sc.row(34, p=[0, 0, 0], e=[-1, -1, -1], speaker=2, f=[0, 0, 0], line='')
    for i in (35, 36):
        sc.row(i, p=[0, 0, 31007], e=[-1, -1, 0], speaker=2, f=[0, 0, 1])
    for i in range(37, 42):
        sc.row(i, p=[20031, 0, 0], e=[0, -1, -1], speaker=0, f=[1, 0, 0])
    sc.row(42, p=[0, 0, 0], e=[0, 0, -1], f=[0, 0, 0])
    sc.field('backdrop', {'34-42': 1})
    sc.field('music', {33: 0, 34: 0, 35: 0, 39: 61})
    sc.field('ms', {34: 2000, '35-41': 4000})
    sc.cues({37: 70})
    sc.scatter_cues([13, 14, 31], avoid=range(32, 43))
    S[1901] = sc


def chnewyear2019():
    sc = Scenario(2000, 15, 0, 28, 0)
    sc.say(N, kind=8)  # 0
    sc.say(N)  # 1
    sc.say(102, slot=0, alone=True)  # 2
    sc.say(110, slot=1)  # 3
    sc.say(102)  # 4
    sc.say(110, slot=1)  # 5 alt slot 1
    sc.say(102, slot=0)  # 6
    sc.say(100, slot=1)  # 7
    sc.say(102, slot=0)  # 8
    sc.say(100, slot=1)  # 9
    sc.say(102, slot=0)  # 10
    sc.say(110, slot=1)  # 11
    sc.say(102, slot=0)  # 12
    sc.say(110, slot=1)  # 13
    sc.say(109, slot=0)  # 14
    sc.talk([110, 109, 102, 109, 110, 109, 102])  # 15-21
    sc.say(102, slot=1, alone=True)  # 22
    sc.say(102, slot=1, alone=True)  # 23
    sc.say(102, slot=1, alone=True)  # 24
    sc.say(N)  # 25
    sc.say(N)  # 26
    sc.finish()
    sc.row(0, p=[0, 0, 0], e=[0, 0, -1], speaker=0, f=[0, 0, 0], kind=8)
    sc.row(1, p=[0, 0, 0], e=[0, 0, -1], speaker=2, f=[0, 0, 1])
    sc.row(5, p=[102, 110, 0], e=[5, 4, -1], speaker=1, f=[1, 1, 0])
    sc.row(25, p=[0, 0, 31009], e=[0, 0, 0], speaker=2, f=[0, 0, 1])
    sc.row(26, p=[0, 0, 0], e=[0, 0, -1])
    sc.row(27, p=[0, 0, 0], e=[0, 0, -1])
    for i in range(5, 10):
        sc.steps[i]['a'] = [0, 1, 0]
    for i in range(14, 22):
        sc.steps[i]['a'] = [1, 0, 0]
    sc.field('backdrop', {'26-27': 1})
    sc.field('music', {1: 3, 21: 0, 22: 0, 23: 5})
    sc.cues({2: 19, 5: 35, 25: 45})
    sc.scatter_cues([8, 11, 15, 16, 16, 19, 31, 31, 31, 31], avoid=(5, 25))
    S[2000] = sc

    sc = Scenario(2001, 15, 26, 25, 0)
    sc.say(N)  # 0
    sc.say(102, slot=1, alone=True)  # 1
    sc.say(110, slot=0)  # 2
    sc.talk([102, 110])  # 3-4 (alt 2-3)
    sc.say(100, slot=1)  # 5
    sc.say(110, slot=0)  # 6
    sc.say(102, slot=1)  # 7
    sc.say(109, slot=0)  # 8
    sc.say(102, slot=1)  # 9
    sc.talk([109, 102, 110, 102, 100])  # 10-14
    sc.say(102, slot=1)  # 15
    sc.say(100, slot=0)  # 16
    sc.say(102, slot=1)  # 17
    sc.say(100, slot=0)  # 18
    for i in range(5):  # 19-23
        sc.say(N)
    sc.finish()
    sc.row(0, p=[0, 0, 0], e=[0, 0, -1], speaker=2, f=[0, 0, 1])
    sc.row(15, p=[100, 102, 0], e=[5, 5, -1], speaker=1, f=[1, 1, 0])
    for spec, a in [('2-3', [1, 0, 0]), ('8-9', [1, 0, 0]), ('5-6', [0, 1, 0]), ('15-16', [0, 1, 0])]:
        for i in parse_steps(spec):
            sc.steps[i]['a'] = list(a)
    sc.field('backdrop', {0: 1, '19-24': 1})
    sc.field('music', {0: 0, 1: 6, '11-14': 0, 15: 3})
    sc.cues({1: 16, 15: 16, 18: 45})
    sc.scatter_cues([8, 8, 8, 15, 15, 19, 19, 24, 31, 31, 31, 31, 31], avoid=(1, 15, 18))
    S[2001] = sc


def spring2019():
    sc = Scenario(2100, 16, 0, 29, 3)
    sc.say(10026, slot=0, alone=True)  # 0
    sc.say(100, slot=1)  # 1
    sc.say(20029, slot=1)  # 2
    sc.say(10026, slot=0)  # 3
    sc.say(100, slot=1)  # 4
    sc.say(10026, slot=0)  # 5
    sc.talk([100, 20029, 100])  # 6-8
    sc.say(101, slot=0)  # 9
    sc.talk([100, 102, 100, 101, 100, 102, 100, 101, 100])  # 10-18
    sc.say(10027, slot=0)  # 19
    sc.say(10028, slot=0)  # 20
    sc.say(100, slot=1)  # 21
    sc.say(101, slot=0)  # 22
    sc.say(20029, slot=1)  # 23
    sc.talk([102, 20029, 101, 20029])  # 24-27
    sc.finish()
    sc.row(0, p=[10026, 0, 0], e=[0, 0, -1], speaker=0, f=[1, 0, 0], bsh=[0, 1], ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(5, p=[10026, 100, 0], e=[5, 5, -1], speaker=0, f=[1, 1, 0], bsh=[0, 1], ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(19, ssh=[[0, 1], [0, 0], [0, 0]])
    sc.row(20, p=[10028, 100, 0], e=[5, 1, -1], speaker=0, f=[1, 1, 0], ssh=[[0, 1], [0, 0], [0, 0]])
    sc.field('music', {16: 5})
    sc.cues({0: 34, 2: 14, 4: 31, 5: 53, 9: 8, 11: 45, 17: 31, 19: 56, 20: 54, 21: 30, 26: 8, 27: 13})
    sc.field('ms', {0: 2000, 5: 3000, 19: 2000, 20: 2500})
    S[2100] = sc

    sc = Scenario(2101, 16, 28, 17, 6)
    sc.say(100, slot=1, alone=True)  # 0
    sc.say(20029, slot=0)  # 1
    sc.say(100, slot=1)  # 2
    sc.say(102, slot=0)  # 3
    sc.talk([100, 101, 100, 20029, 100, 20029])  # 4-9
    sc.say(100, slot=1)  # 10
    sc.say(31007, slot=0)  # 11
    sc.say(31007, slot=0)  # 12
    sc.say(112, slot=1)  # 13
    sc.talk([31007, 112])  # 14-15
    sc.finish()
    sc.row(10, p=[20029, 100, 0], e=[0, 2, -1], speaker=1, f=[1, 1, 0], ssh=[[0, 0], [0, 1], [0, 0]])
    sc.row(11, p=[31007, 31007, 0], e=[0, 0, -1], speaker=0, f=[1, 0, 0])
    sc.row(12, p=[31007, 31007, 0], e=[0, 0, -1], speaker=0, f=[1, 0, 0])
    sc.row(13, p=[31007, 112, 0], e=[0, 2, -1], speaker=1, f=[1, 1, 0])
    sc.field('backdrop', {'11-16': 1})
    sc.field('music', {10: 0, 11: 20})
    sc.cues({2: 18})
    sc.field('ms', {10: 3000})
    S[2101] = sc


def summer2019():
    bg = 'beach2019'
    sc = Scenario(2200, 17, 0, 48, 3, backdrop=4, background=bg)
    sc.say(100, slot=1, alone=True)  # 0
    sc.say(100, slot=1)  # 1 (spoken from the empty slot 0 below)
    sc.say(100, slot=1)  # 2
    sc.say(102, slot=0)  # 3
    sc.say(106, slot=1)  # 4
    rot = [(102, 0), (106, 1), (10002, 0), (106, 1), (102, 0), (100, 1), (102, 0), (106, 1),
           (10002, 0), (106, 1), (102, 0), (100, 1), (102, 0), (10002, 1), (102, 0), (106, 1),
           (102, 0)]  # 5-21
    for who, slot in rot:
        sc.say(who, slot=slot)
    sc.say(N)  # 22
    sc.say(102, slot=1)  # 23
    rot = [(106, 0), (102, 1), (106, 0), (102, 1), (10002, 0), (102, 1), (106, 0), (10002, 1),
           (106, 0), (102, 1), (106, 0)]  # 24-34
    for who, slot in rot:
        sc.say(who, slot=slot)
    for p0, p1, spk in [(106, 100, 1), (106, 100, 1), (106, 100, 0), (102, 106, 0), (100, 106, 0),
                        (100, 106, 1), (102, 106, 0), (102, 100, 1), (102, 100, 0), (10002, 100, 0),
                        (10002, 102, 1), (100, 102, 0)]:  # 35-46
        sc.put(p0, p1, spk)
    sc.finish()
    sc.row(0, f=[0, 1, 0])
    sc.row(1, p=[0, 100, 0], e=[0, 3, -1], speaker=0, f=[1, 1, 0])
    sc.row(2, p=[0, 100, 0], f=[1, 1, 0])
    sc.row(22, p=[0, 0, 0], e=[0, 0, -1], speaker=2, f=[0, 0, 1])
    sc.row(23, p=[0, 102, 0], f=[1, 1, 0])
    sc.row(36, p=[106, 100, 0], e=[2, 1, -1], speaker=1, f=[1, 1, 0])
    sc.row(39, p=[100, 106, 0], e=[1, 2, -1], speaker=0, f=[1, 1, 0])
    sc.row(47, p=[0, 0, 0], e=[0, 0, -1], speaker=0, f=[0, 0, 0])
    for spec, a in [('35-37', [0, 1, 0]), ('42-44', [0, 1, 0]), ('39-40', [1, 0, 0]),
                    ('46-47', [1, 0, 0])]:
        for i in parse_steps(spec):
            sc.steps[i]['a'] = list(a)
    sc.field('backdrop', {22: 1})
    sc.field('music', {22: 0, 23: 3, '31-35': 0, 36: 4})
    sc.cues({1: 57, 9: 15, 15: 30, 16: 24, 19: 30, 23: 57, 28: 15, 31: 24, 33: 30, 35: 13, 36: 34,
             40: 30})
    sc.field('ms', {22: 2000})
    S[2200] = sc

    sc = Scenario(2201, 17, 47, 22, 6, backdrop=4, background=bg)
    sc.say(100, slot=0, alone=True)
    sc.say(102, slot=1)
    for p0, p1, spk in [(100, 102, 0), (100, 106, 1), (100, 106, 0), (102, 106, 0), (102, 106, 1),
                        (102, 100, 1), (106, 100, 0), (106, 100, 1), (106, 100, 1), (102, 100, 0),
                        (102, 106, 1), (100, 106, 0), (100, 102, 1), (100, 102, 0), (100, 106, 0),
                        (100, 106, 1), (102, 106, 0), (102, 100, 1), (102, 100, 0)]:  # 2-20
        sc.put(p0, p1, spk)
    sc.finish()
    sc.row(16, p=[100, 106, 0], e=[5, 3, -1], speaker=0, f=[1, 1, 0])
    sc.cues({2: 15, 4: 14, 10: 13, 13: 13, 15: 13, 16: 34})
    S[2201] = sc


# ------------------------------------------------------------------------------------------------
# the lines
# ------------------------------------------------------------------------------------------------

CODES = {20021: 'Vel', 20022: 'Elo', 31000: 'Grum', 31001: 'Witch', 20015: 'Ilka', 31002: 'Wren',
         20017: 'Tib', 20018: 'Pars', 20019: 'Sabe', 20023: 'Sefa', 20014: 'Vov', 20024: 'Mine',
         20003: 'Marn', 100: 'Zib', 31003: 'ZibMarn', 102: 'Odi', 110: 'Ner', 20000: 'Zer',
         111: 'Gar', 20020: 'Ciph', 31004: 'Ciph2', 31006: 'Trio', 31005: 'Pair', 107: 'Bombo',
         10002: 'Gull', 31007: '?', 10025: 'BigGull', 20012: 'Ner2', 105: 'Lis', 20025: 'Pel2',
         101: 'Pel', 20005: 'Ves', 20030: 'Fen', 20031: 'Lan', 109: 'Ilka1', 31008: 'Both',
         31009: 'Pig', 10026: 'Chick', 10027: 'Gyro', 10028: 'Bomb', 20029: 'Ama', 112: 'Min',
         106: 'Ors', N: 'Narr', 'EMPTY': '!'}


def read_lines(path):
    """{line number: (speaker code, text)} of a story file."""
    got = {}
    n = 0
    with open(path) as f:
        for raw in f:
            s = raw.rstrip('\n').rstrip('\r')
            if not s or s.startswith('#') or s.startswith('=='):
                continue
            if s.startswith('@'):
                n = int(s[1:])
                continue
            code, sep, text = s.partition(': ')
            got[n] = (code if sep else None, text)
            n += 1
    return got


def check_lines():
    """Every line a script takes is in its story file, with the code of the step's speaker."""
    files = {}
    bad = []
    for sid in sorted(S):
        sc = S[sid]
        path = os.path.join(TEXTS, SET_FILES[sc.set] + '.txt')
        if path not in files:
            files[path] = read_lines(path)
        got = files[path]
        for number, who in sc.lines():
            want = CODES.get(who, str(who))
            if number not in got:
                bad.append('%d: line %d is missing (%s)' % (sid, number, want))
            elif got[number][0] != want:
                bad.append('%d: line %d is spoken by %s, the step\'s speaker is %s'
                           % (sid, number, got[number][0], want))
            elif not got[number][1].strip():
                bad.append('%d: line %d is empty' % (sid, number))
    return bad


def main():
    for build in (dizarove, christmas, valentine, spring2018, summer2018, halloween2018, dozodazero,
                  christmas2018, chnewyear2019, spring2019, summer2019):
        build()
    bad = []
    for sid, sc in sorted(S.items()):
        for i, st in enumerate(sc.steps):
            if st['p'][0] and st['p'][0] == st['p'][1] and st['p'][0] != 31007:
                bad.append('%d/%d: %d in both slots' % (sid, i, st['p'][0]))
    if bad:
        raise SystemExit('\n'.join(bad))
    outputs = {}
    for sid, sc in S.items():
        outputs[os.path.join(TABLES, '%d.csv' % sid)] = sc.table()
    check = '--check' in sys.argv
    stale = []
    for path, text in sorted(outputs.items()):
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            stale.append(path)
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w') as f:
                    f.write(text)
    if check and stale:
        print('stale: ' + ' '.join(os.path.relpath(p, ROOT) for p in stale))
        return 1
    bad = check_lines()
    if bad:
        print('\n'.join(bad))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
