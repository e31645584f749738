"""The scenario rows the story tables are written from (scripts/story_tables.py).

Each row: id, steps (with the closing step), first line, opening track, the units on stage, the
units that stand in the upper slot (0) when they speak, and the named steps: empty0/empty1 and
face0/face1 (step ranges "0-2 8") with the faceless slots' speaking steps speak0/speak1, unshown1 (step -> unit shown without its plate), speak_empty (the steps spoken from the empty
slot 0), sfx, music
(step -> track) and backdrop (step -> mode). A row with "table" gives every spoken step itself:
(speaker, unit 0, expression 0, shown 0, unit 1, expression 1, shown 1, sound[, {music, backdrop,
blank}]). Step numbers count from 0; the closing step is never listed;
closing_empty marks a closing step whose line the source leaves out.
"""

CAST = {
    "Zib": 100, "Pel": 101, "Odi": 102, "Tor": 103, "Sef": 104, "Lis": 105, "Ors": 106,
    "Bom": 107, "Bob": 108, "Ilk": 109, "Ner": 110, "Gar": 111, "Min": 112,
    "Orl": 20001, "Dzb": 20002, "Mar": 20003, "Hal": 20004, "Ros": 20006, "Bri": 20007,
    "Teo": 20008, "Mbo": 20009, "Qui": 20010, "Mnr": 20012, "Dazu": 20013, "Vov": 20014,
}

UNIT_CONST = {
    100: "kZib", 101: "kPellira", 102: "kOdile", 103: "kToren", 104: "kSefa", 105: "kLisette",
    106: "kOrsay", 107: "kBombo", 108: "kBomboTwin", 109: "kIlka", 110: "kNerith", 111: "kGarrow",
    112: "kMinette", 20001: "kOrla", 20002: "kZibDangerous", 20003: "kMarnie", 20004: "kHaldor",
    20006: "kRoswen", 20007: "kBrigid", 20008: "kTeodora", 20009: "kBomboMixed", 20010: "kQuillan",
    20012: "kNerithMilitary", 20013: "kDazuZuzarar", 20014: "kVovarIzovere",
}

# Poses a unit takes in a block other than 0 to 5.
POSES = {("vovarizovere", 20004): [4, 6, 7, 11]}

M, T, O, P, Z = 112, 103, 102, 101, 100
B, I, G, L, S = 107, 109, 111, 105, 104
DZ, VV, MN = 20013, 20014, 20012


def R(id, steps, first, track, units, upper, **named):
    row = {"id": id, "steps": steps, "first": first, "track": track, "units": units, "upper": upper}
    row.update(named)
    return row


TOREN_UPPER = "Bom Min Ner Gar Sef"
TOREN = [
    R(100, 24, 0, 3, "Tor Bom", TOREN_UPPER, table=[
        (1, 0, 0, 0, T, 0, 1, 0), (1, B, 0, 1, T, 1, 1, 0), (0, B, 1, 1, T, 0, 1, 0),
        (1, B, 1, 1, T, 2, 1, 0), (0, B, 3, 1, T, 2, 1, 24), (1, B, 3, 1, T, 4, 1, 0),
        (0, B, 0, 1, T, 4, 1, 0), (0, B, 2, 1, T, 3, 1, 24), (1, B, 2, 1, T, 0, 1, 0),
        (0, B, 1, 1, T, 0, 1, 0), (1, B, 1, 1, T, 1, 1, 0), (0, B, 0, 1, T, 1, 1, 0),
        (1, B, 0, 1, T, 5, 1, 0), (0, B, 4, 1, T, 5, 1, 0), (1, B, 4, 1, T, 0, 1, 0),
        (0, B, 1, 1, T, 0, 1, 0), (0, B, 3, 1, T, 2, 1, 31), (1, B, 3, 1, T, 1, 1, 0),
        (0, B, 0, 1, T, 1, 1, 0), (1, B, 0, 1, T, 0, 1, 0), (0, B, 5, 1, T, 0, 1, 0),
        (1, B, 5, 1, T, 1, 1, 0), (0, B, 1, 1, T, 1, 1, 8)]),
    R(101, 13, 23, 3, "Tor Bom", TOREN_UPPER, table=[
        (1, B, 0, 0, T, 1, 1, 0), (0, B, 1, 1, T, 1, 1, 0), (1, B, 1, 1, T, 0, 1, 0),
        (0, B, 3, 1, T, 0, 1, 0), (1, B, 3, 1, T, 4, 1, 0), (0, B, 0, 1, T, 4, 1, 0),
        (1, B, 0, 1, T, 2, 1, 0), (0, B, 2, 1, T, 2, 1, 0), (1, B, 2, 1, T, 0, 1, 0),
        (0, B, 1, 1, T, 0, 1, 0), (0, 0, 1, 1, T, 3, 1, 16), (1, 0, 1, 0, T, 1, 1, 0)]),
    R(102, 25, 35, 3, "Tor Bom Ilk", TOREN_UPPER, table=[
        (0, B, 0, 1, 0, 0, 0, 0), (1, B, 0, 1, T, 0, 1, 0), (0, B, 1, 1, T, 0, 1, 0),
        (1, B, 1, 1, T, 1, 1, 0), (0, B, 2, 1, T, 1, 1, 0), (1, B, 2, 1, T, 3, 1, 0),
        (0, 0, 2, 1, T, 3, 1, 0), (1, 0, 2, 1, T, 4, 1, 30), (1, 0, 2, 1, T, 2, 1, 0),
        (0, I, 0, 1, T, 2, 1, 0), (1, I, 0, 1, T, 1, 1, 0), (0, I, 1, 1, T, 1, 1, 0),
        (1, I, 1, 1, T, 0, 1, 0), (0, I, 3, 1, T, 0, 1, 0), (1, I, 3, 1, T, 5, 1, 0),
        (0, B, 4, 1, T, 5, 1, 0), (1, B, 4, 1, T, 1, 1, 0), (0, I, 2, 1, T, 1, 1, 0),
        (1, I, 2, 1, T, 0, 1, 0), (0, I, 0, 1, T, 0, 1, 0), (1, I, 0, 1, T, 2, 1, 0),
        (0, B, 1, 1, T, 2, 1, 0), (1, B, 1, 1, T, 0, 1, 10), (0, B, 0, 1, T, 0, 1, 0)]),
    R(103, 18, 59, 3, "Zib Tor Bom Ilk", TOREN_UPPER + " Zib", empty0="0 14-16", sfx={13: 16}),
    R(104, 22, 76, 3, "Zib Tor Sef Bom Ilk", TOREN_UPPER + " Zib", empty0="0"),
    R(105, 11, 97, 3, "Zib Tor Sef Bom Ilk", TOREN_UPPER + " Zib", empty0="0 7-9", sfx={6: 16}),
    # Its closing line, 146, opens the lines 146 to 153 of a further script that is never built.
    R(106, 40, 107, 3, "Zib Odi Tor Bom Ilk Gar", TOREN_UPPER + " Zib", empty0="0", closing_empty=True,
      sfx={10: 9, 16: 9, 30: 19, 37: 8}),
    R(107, 17, 154, 3, "Zib Odi Tor Bom Ilk Gar", TOREN_UPPER + " Zib", empty0="0 14-15", sfx={13: 16}),
    R(108, 34, 170, 5, "Zib Odi Tor Bom Ilk Ner", TOREN_UPPER + " Zib", empty0="0", face0="4-13", speak0="4",
      sfx={4: 32, 19: 9, 26: 10, 32: 8}),
    R(109, 23, 203, 3, "Zib Odi Tor Bom Ilk Ner", TOREN_UPPER + " Zib", empty0="0 21", face1="6", speak1="6",
      unshown1={2: B, 13: B, 15: B}),
    R(110, 54, 225, 4, "Zib Odi Tor Bom Ilk Min", TOREN_UPPER, empty0="0-3", face0="4-7", speak0="4 6",
      music={9: 3}, sfx={8: 8, 52: 8, 12: 19, 44: 19}),
    R(111, 33, 278, 6, "Zib Odi Tor Bom Ilk Min", TOREN_UPPER, table=[
        (0, M, 2, 1, 0, 0, 0, 0), (1, M, 2, 1, T, 1, 1, 0), (0, M, 5, 1, T, 1, 1, 0),
        (1, M, 5, 1, B, 0, 1, 0), (0, M, 0, 1, B, 0, 1, 0), (0, M, 0, 1, B, 0, 1, 0),
        (1, M, 0, 1, B, 5, 1, 0), (1, M, 0, 1, I, 0, 1, 0), (1, M, 0, 1, O, 0, 1, 0),
        (1, M, 0, 1, Z, 1, 1, 22), (1, M, 0, 1, T, 0, 1, 0), (0, M, 5, 1, T, 0, 1, 0),
        (1, M, 5, 1, T, 3, 1, 0), (0, M, 0, 1, T, 3, 1, 0), (1, M, 0, 1, T, 0, 1, 0),
        (1, M, 0, 1, T, 3, 1, 0), (0, M, 2, 1, T, 3, 1, 0), (0, M, 0, 1, T, 3, 1, 0),
        (1, M, 0, 1, T, 0, 1, 0), (0, M, 2, 1, T, 0, 1, 0), (1, M, 2, 1, T, 3, 1, 0),
        (1, M, 2, 1, T, 3, 1, 0), (1, M, 2, 1, T, 5, 1, 0), (0, M, 1, 1, T, 5, 1, 0),
        (1, M, 1, 1, T, 0, 1, 0), (0, M, 3, 1, T, 0, 1, 0), (1, M, 3, 1, T, 3, 1, 0),
        (1, 0, 5, 0, 0, 0, 1, 0), (1, 0, 5, 0, 0, 0, 0, 0, {"blank": True, "backdrop": 1}),
        (1, 0, 5, 0, B, 4, 1, 0), (1, 0, 5, 0, B, 2, 1, 0), (1, 0, 5, 0, B, 0, 1, 0)]),
]

ZIB_UPPER = "Min Bom Bob Sef Gar Ner"
ZIB = [
    R(200, 33, 0, 3, "Zib Tor Sef Bom", ZIB_UPPER, empty0="0-2", face0="3-4 6-7", speak0="3 4 6", sfx={14: 31}),
    R(201, 10, 32, 3, "Zib Tor Sef Bom", ZIB_UPPER, empty0="0 8", sfx={7: 16}),
    R(202, 31, 41, 3, "Zib Odi Tor Bom Gar", ZIB_UPPER, empty0="0-8", face0="9-10", speak0="9"),
    R(203, 23, 71, 3, "Zib Odi Tor Bom Gar", ZIB_UPPER, empty0="0 19-21", sfx={13: 10, 18: 16}),
    R(204, 32, 93, 3, "Zib Odi Tor Sef Bom Ilk", ZIB_UPPER, empty0="0-3", face0="4-5", speak0="4", sfx={17: 10}),
    R(205, 21, 124, 3, "Zib Odi Tor Sef Bom Ilk", ZIB_UPPER, empty0="0 9-19", sfx={8: 17}),
    R(206, 38, 144, 3, "Zib Pel Odi Tor Lis Bom Ilk", ZIB_UPPER + " Lis", empty0="0-2", face0="5 8", speak0="5 8",
      sfx={12: 6}),
    R(207, 18, 181, 3, "Zib Pel Odi Tor Lis Bom Ilk", ZIB_UPPER + " Lis", empty0="0"),
    R(208, 29, 198, 5, "Zib Pel Odi Tor Bom Bob Ilk Ner", ZIB_UPPER, empty0="0-3", sfx={20: 31, 21: 31}),
    R(209, 21, 226, 3, "Zib Pel Odi Tor Bom Bob Ilk Ner", ZIB_UPPER, empty0="0-1", sfx={18: 17}),
    R(210, 31, 246, 4, "Zib Pel Odi Tor Bom Ilk Min", ZIB_UPPER, empty0="0-4", face0="7-9", speak0="7 9",
      music={11: 3}, sfx={10: 8, 18: 19, 29: 8}),
    R(211, 31, 276, 6, "Zib Pel Odi Tor Bom Ilk Min", ZIB_UPPER, table=[
        (1, 0, 0, 0, Z, 3, 1, 0), (0, M, 5, 1, Z, 3, 1, 0), (1, M, 5, 1, T, 0, 1, 0),
        (1, M, 5, 1, I, 0, 1, 0), (1, M, 5, 1, O, 0, 1, 0), (1, M, 5, 1, P, 0, 1, 0),
        (0, M, 2, 1, P, 0, 1, 19), (1, M, 2, 1, Z, 0, 1, 0), (1, M, 2, 1, Z, 5, 1, 0),
        (1, M, 2, 1, T, 1, 1, 0), (0, M, 5, 1, T, 1, 1, 0), (0, M, 0, 1, T, 1, 1, 0),
        (0, B, 5, 1, T, 1, 1, 0), (1, B, 5, 1, Z, 3, 1, 0), (1, B, 5, 1, T, 3, 1, 10),
        (1, B, 5, 1, I, 3, 1, 10), (1, B, 5, 1, O, 1, 1, 10), (1, B, 5, 1, P, 3, 1, 0),
        (1, B, 5, 1, Z, 5, 1, 0), (1, B, 5, 1, Z, 1, 1, 0), (0, M, 1, 1, Z, 1, 1, 0),
        (1, M, 1, 1, Z, 5, 1, 0), (0, M, 2, 1, Z, 5, 1, 0), (1, M, 2, 1, Z, 1, 1, 16),
        (1, M, 2, 1, P, 3, 1, 0),
        (0, 0, 0, 0, 0, 5, 0, 0, {"blank": True, "backdrop": 1}),
        (0, 0, 0, 1, 0, 5, 0, 0), (1, 0, 0, 0, Z, 1, 1, 0), (1, 0, 0, 0, Z, 0, 1, 0),
        (1, 0, 0, 0, Z, 3, 1, 22)]),
]

PELLIRA_UPPER = "Lis Zib Sef Bom Bob Gar Ors Ner Min"
PELLIRA = [
    R(300, 28, 0, 3, "Pel Tor Lis Bom", PELLIRA_UPPER, empty1="0"),
    R(301, 18, 27, 3, "Pel Tor Lis Bom", PELLIRA_UPPER, empty0="0"),
    R(302, 21, 44, 3, "Zib Pel Tor Sef Bom", PELLIRA_UPPER, empty0="0-2", empty1="6-9", face0="6", speak0="6",
      sfx={6: 24}),
    R(303, 12, 64, 3, "Zib Pel Tor Sef Bom", PELLIRA_UPPER, table=[
        (1, 0, 0, 0, P, 3, 1, 0), (0, Z, 4, 1, P, 3, 1, 0), (0, S, 4, 1, P, 3, 1, 0),
        (0, B, 4, 1, P, 3, 1, 0), (1, B, 4, 1, P, 5, 1, 0), (1, B, 4, 1, T, 5, 1, 0),
        (1, B, 4, 1, Z, 1, 1, 0), (0, B, 5, 1, Z, 1, 1, 16), (1, 0, 5, 0, Z, 2, 1, 0),
        (1, 0, 5, 0, T, 5, 1, 0), (1, 0, 5, 0, P, 5, 1, 0)]),
    R(304, 25, 75, 3, "Zib Pel Odi Tor Bom Gar", PELLIRA_UPPER, empty0="0 8-15", speak_empty="8", sfx={5: 9}),
    R(305, 23, 99, 3, "Zib Pel Odi Tor Bom Gar", PELLIRA_UPPER, empty0="0-2 13-15", face0="12", speak0="12",
      sfx={12: 31}),
    R(306, 40, 121, 3, "Zib Pel Odi Tor Ors Bom Ilk", PELLIRA_UPPER, empty0="0-3 34-38",
      face0="6-10 28-32", speak0="6 28", sfx={14: 6}),
    R(307, 18, 160, 3, "Zib Pel Odi Tor Ors Bom Ilk", PELLIRA_UPPER, empty0="0-2", sfx={14: 17}),
    R(308, 26, 177, 5, "Zib Pel Odi Tor Bom Bob Ilk Ner", PELLIRA_UPPER, empty0="0-4", sfx={19: 9}),
    R(309, 15, 202, 3, "Zib Pel Odi Tor Bom Bob Ilk Ner", PELLIRA_UPPER, empty0="0"),
    R(310, 56, 216, 4, "Zib Pel Odi Tor Bom Bob Ilk Min", PELLIRA_UPPER, empty0="0-4", face0="11-15", speak0="11 13",
      music={18: 3}, sfx={16: 8, 47: 19, 52: 19}),
    R(311, 37, 271, 6, "Zib Pel Odi Tor Bom Ilk Min", PELLIRA_UPPER, empty0="0", sfx={28: 8}),
]

ODILE_UPPER = "Bom Bob Gar Ors Lis Sef Ner Min Zib"
ODILE = [
    R(400, 21, 0, 3, "Odi Tor Bom Gar", ODILE_UPPER, empty0="0 8-14"),
    R(401, 13, 20, 3, "Odi Tor Bom Gar", ODILE_UPPER, table=[
        (1, 0, 0, 0, O, 3, 1, 0), (0, B, 4, 1, O, 3, 1, 0), (1, B, 4, 1, G, 4, 1, 0),
        (1, B, 4, 1, T, 4, 1, 0), (1, B, 4, 1, O, 5, 1, 0), (0, B, 4, 1, O, 5, 1, 0),
        (0, B, 5, 1, O, 5, 1, 16), (1, 0, 5, 0, T, 5, 1, 0), (1, 0, 5, 0, O, 0, 1, 0),
        (1, 0, 5, 0, G, 1, 1, 0), (1, 0, 5, 0, O, 5, 1, 0), (1, 0, 5, 0, T, 1, 1, 0)]),
    R(402, 42, 32, 3, "Odi Tor Ors Bom Ilk", ODILE_UPPER, empty0="0-1 34-40", face0="16-17", speak0="16",
      sfx={5: 8, 15: 19, 28: 10}),
    R(403, 17, 73, 3, "Odi Tor Ors Bom Ilk", ODILE_UPPER, empty0="0 11-15", sfx={10: 16}),
    R(404, 24, 89, 3, "Pel Odi Tor Lis Bom Ilk", ODILE_UPPER, empty0="0-1", empty1="8-13"),
    R(405, 36, 112, 3, "Pel Odi Tor Lis Bom Ilk", ODILE_UPPER, empty0="0 15-17", sfx={14: 17}),
    R(406, 35, 147, 3, "Zib Pel Odi Tor Sef Bom Ilk", ODILE_UPPER, empty0="0-2", face0="3-4", speak0="3",
      sfx={10: 8, 14: 19, 22: 19, 33: 10}),
    R(407, 17, 181, 3, "Zib Pel Odi Tor Bom Bob Ilk", ODILE_UPPER, empty0="0 13-15", apart=(107, 108)),
    R(408, 21, 197, 5, "Zib Pel Odi Tor Bom Bob Ilk Ner", ODILE_UPPER, empty0="0", apart=(107, 108)),
    R(409, 18, 217, 3, "Zib Pel Odi Tor Bom Bob Ilk Ner", ODILE_UPPER, empty0="0", sfx={12: 17},
      apart=(107, 108)),
    R(410, 42, 234, 4, "Zib Pel Odi Tor Bom Bob Ilk Min", ODILE_UPPER, empty0="0-4", face0="9-10", speak0="9",
      music={11: 3}, sfx={11: 8, 40: 8, 26: 19, 37: 19}, apart=(107, 108)),
    R(411, 22, 275, 6, "Zib Pel Odi Tor Ilk Min", ODILE_UPPER, empty0="0"),
]

EXTRA = [
    R(1151, 17, 0, 6, "Pel Lis Min Dazu Vov", "Pel", blank_closing=True, table=[
        (1, 0, 0, 0, DZ, 4, 1, 33), (1, 0, 0, 0, M, 2, 1, 0), (1, 0, 0, 0, VV, 0, 1, 0),
        (0, P, 3, 1, VV, 0, 1, 0), (1, P, 3, 1, L, 5, 1, 0), (0, P, 0, 1, L, 5, 1, 0),
        (1, P, 0, 1, L, 3, 1, 0), (0, P, 0, 1, L, 3, 1, 0), (1, P, 0, 1, L, 0, 1, 0),
        (1, P, 0, 1, L, 0, 1, 0), (0, P, 0, 1, L, 0, 1, 0), (1, P, 0, 1, L, 0, 1, 0),
        (0, P, 3, 1, L, 0, 1, 0), (1, P, 3, 1, L, 5, 1, 0), (0, P, 3, 1, L, 5, 1, 0),
        (1, P, 3, 1, L, 3, 1, 0)]),
]

DAZU_UPPER = "Dazu Vov"
DAZU = [
    R(1000, 28, 0, 3, "Ner Min Mbo Dazu", DAZU_UPPER, empty1="0", face0="4-6", speak0="4",
      sfx={2: 13, 3: 40, 5: 31, 7: 8, 12: 24, 15: 16, 16: 10, 21: 13, 23: 17, 25: 31}),
    R(1001, 17, 27, 3, "Ner Min Dazu", DAZU_UPPER, empty1="0", sfx={4: 19, 12: 31, 15: 13}),
    R(1002, 22, 43, 3, "Bom Min Mbo Mnr Dazu", DAZU_UPPER, empty0="0",
      sfx={4: 40, 7: 31, 13: 17, 14: 29, 19: 24}),
    R(1003, 8, 64, 3, "Bom Min Mbo Mnr Dazu", DAZU_UPPER, empty1="0", sfx={1: 15, 6: 24}),
    R(1004, 14, 71, 3, "Min Orl Ros Mnr Dazu", DAZU_UPPER, empty1="0", sfx={3: 17, 4: 13, 6: 24, 8: 31}),
    R(1005, 7, 84, 3, "Min Orl Ros Mnr Dazu", DAZU_UPPER, empty1="0", sfx={1: 33}),
    R(1006, 19, 90, 3, "Ilk Min Dzb Mnr Dazu", DAZU_UPPER, empty1="0", sfx={5: 17, 6: 29, 8: 24, 14: 24}),
    R(1007, 13, 108, 3, "Ilk Min Dzb Mnr Dazu", DAZU_UPPER, empty1="0", sfx={0: 42, 10: 19}),
    R(1008, 23, 120, 3, "Min Bri Qui Mnr Dazu", DAZU_UPPER, empty0="0",
      sfx={5: 40, 6: 29, 7: 31, 17: 24, 18: 13}),
    R(1009, 6, 142, 3, "Min Bri Qui Mnr Dazu", DAZU_UPPER, empty1="0", sfx={0: 15, 2: 19}),
    R(1010, 13, 147, 4, "Min Mnr Dazu Vov", DAZU_UPPER, table=[
        (0, DZ, 3, 1, 0, 0, 0, 0), (1, DZ, 3, 1, MN, 4, 1, 0), (1, DZ, 3, 1, M, 5, 1, 0),
        (1, DZ, 3, 1, MN, 4, 1, 0), (0, VV, 3, 1, MN, 4, 1, 14, {"music": 35}),
        (1, VV, 3, 1, M, 0, 1, 0), (1, VV, 3, 1, MN, 3, 1, 0), (1, VV, 3, 1, M, 1, 1, 0),
        (1, VV, 3, 1, MN, 3, 1, 0), (1, VV, 3, 1, M, 0, 1, 0),
        (0, VV, 1, 1, M, 0, 1, 44, {"backdrop": 2}), (1, VV, 1, 1, DZ, 1, 1, 0)]),
    R(1011, 32, 159, 6, "Min Mnr Dazu Vov", DAZU_UPPER, empty1="0",
      sfx={14: 16, 15: 10, 16: 14, 18: 12, 25: 31, 28: 13}),
]

VOVAR_UPPER = "Min Zib Sef Hal Teo Gar Ner Dzb Mar Mbo Dazu"
VOVAR = [
    R(1100, 15, 0, 3, "Zib Sef Min Vov", VOVAR_UPPER, empty0="0-2", sfx={2: 13, 4: 31, 12: 24}),
    R(1101, 19, 14, 3, "Zib Sef Min Vov", VOVAR_UPPER, empty0="0-1", sfx={0: 15, 9: 16, 10: 10, 17: 38}),
    R(1102, 16, 32, 3, "Min Hal Teo Vov", VOVAR_UPPER, empty1="0", face0="7-8", speak0="7",
      sfx={2: 31, 5: 29, 6: 19, 14: 13}),
    R(1103, 5, 47, 3, "Min Hal Teo Vov", VOVAR_UPPER, empty0="0-1", sfx={0: 15}),
    R(1104, 11, 51, 3, "Odi Gar Min Vov", VOVAR_UPPER, empty1="0", sfx={0: 45, 6: 31, 8: 13}),
    R(1105, 11, 61, 3, "Odi Gar Min Vov", VOVAR_UPPER, empty0="0-1", sfx={0: 15, 5: 13, 8: 31}),
    R(1106, 25, 71, 3, "Lis Ner Vov", VOVAR_UPPER, table=[
        (0, 110, 1, 1, 0, 0, 0, 0), (1, 110, 1, 1, L, 0, 1, 0), (0, 110, 1, 1, L, 0, 1, 0),
        (1, 110, 1, 1, L, 3, 1, 0), (0, 110, 1, 1, L, 3, 1, 0), (1, 110, 1, 1, L, 5, 1, 0),
        (0, 110, 1, 1, L, 5, 1, 31), (1, 110, 1, 1, L, 0, 1, 0), (0, 110, 0, 1, L, 0, 1, 0),
        (1, 110, 0, 1, L, 3, 1, 0), (1, 110, 0, 1, L, 3, 1, 0),
        (0, 110, 1, 1, L, 3, 1, 46, {"music": 0}), (1, 110, 1, 1, L, 3, 1, 0),
        (0, 110, 1, 1, L, 3, 1, 0), (1, 110, 1, 1, L, 5, 1, 0), (0, 110, 1, 1, L, 5, 1, 0),
        (1, 110, 1, 1, L, 2, 1, 0), (0, 110, 1, 1, L, 2, 1, 0), (1, 110, 1, 1, L, 2, 1, 0),
        (0, 110, 1, 1, L, 2, 1, 0), (1, 110, 1, 1, L, 2, 1, 24, {"music": 3}),
        (0, 110, 1, 1, L, 2, 1, 13), (1, 110, 1, 1, L, 2, 1, 0), (0, VV, 1, 1, L, 2, 1, 0)]),
    R(1107, 12, 95, 3, "Ner Min Vov", VOVAR_UPPER, empty0="0", sfx={0: 15}),
    R(1108, 13, 106, 3, "Min Dzb Mar Vov", VOVAR_UPPER, empty1="0", sfx={4: 31, 5: 17, 7: 14, 10: 31, 11: 13}),
    R(1109, 7, 118, 3, "Min Dzb Mar Vov", VOVAR_UPPER, empty0="0-2", sfx={0: 15, 3: 31}),
    R(1110, 11, 124, 4, "Min Mbo Dazu Vov", VOVAR_UPPER, empty1="0", sfx={2: 33, 5: 24, 7: 17, 9: 13}),
    R(1111, 37, 134, 6, "Min Dazu Vov", VOVAR_UPPER, empty0="0",
      sfx={0: 34, 1: 33, 5: 31, 10: 16, 11: 14, 18: 22, 25: 13, 28: 12, 29: 31, 33: 24}),
]

TOREN_BUILDER = """bool Story_BuildTorenScenario(int32_t id, SStoryStep& record, int32_t& counter)
{
    return Story_BuildScenarioSteps(id, kStoryTextSetToren, kScripts, std::size(kScripts), record, counter);
}
"""


def block_builder(name, set_const):
    return ("void %s(int32_t id)\n{\n    Story_BuildBlockScenario(id, %s, kScripts, std::size(kScripts));\n}\n"
            % (name, set_const))


BLOCKS = {
    "toren": {"file": "campaign_toren", "rows": TOREN, "builder_code": TOREN_BUILDER,
              "comment": "The Toren campaign's dialogues (scenarios 100 to 111). Bombo mostly talks from the upper slot, Toren\n// from the lower one."},
    "zib": {"file": "campaign_zib", "rows": ZIB,
            "builder_code": block_builder("Story_BuildZibScenarios", "kStoryTextSetZib"),
            "comment": "The ZIB campaign's dialogues (scenarios 200 to 211). ZIB talks from the lower slot."},
    "pellira": {"file": "campaign_pellira", "rows": PELLIRA,
                "builder_code": block_builder("Story_BuildPelliraScenarios", "kStoryTextSetPellira"),
                "comment": "The Pellira campaign's dialogues (scenarios 300 to 311). Pellira talks from the lower slot."},
    "odile": {"file": "campaign_odile", "rows": ODILE,
              "builder_code": block_builder("Story_BuildOdileScenarios", "kStoryTextSetOdile"),
              "comment": "The Odile campaign's dialogues (scenarios 400 to 411). Odile talks from the lower slot."},
    "extra": {"file": "campaign_extra", "rows": EXTRA,
              "builder_code": block_builder("Story_BuildExtraScenario", "kStoryTextSetExtra"),
              "comment": "The extra story after the secret stage (scenario 1151); its closing step takes no line."},
    "dazuzuzarar": {"file": "campaign_dazuzuzarar", "rows": DAZU,
                    "builder_code": block_builder("Story_BuildDazuZuzararScenarios", "kStoryTextSetDazuZuzarar"),
                    "comment": "The Dazu Zuzarar campaign's dialogues (scenarios 1000 to 1011). Dazu Zuzarar talks from the upper\n// slot."},
    "vovarizovere": {"file": "campaign_vovarizovere", "rows": VOVAR,
                     "builder_code": block_builder("Story_BuildVovarIzovereScenarios", "kStoryTextSetVovarIzovere"),
                     "comment": "The Vovar Izovere campaign's dialogues (scenarios 1100 to 1111). Vovar Izovere mostly talks from\n// the lower slot."},
}
