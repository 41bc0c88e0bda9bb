#!/usr/bin/env python3
"""Turns the raw results of scripts/bench ("<measure> <value>" lines) into one table: medians with
min-max, Blotwick's ratio to each peer, and each goal met or missed by how much."""
import statistics
import sys
from collections import defaultdict


def load(path):
    runs = defaultdict(list)
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                runs[parts[0]].append(float(parts[1]))
    return runs


def number(v):
    if abs(v) >= 100:
        return f"{v:.0f}"
    if abs(v) >= 10:
        return f"{v:.1f}"
    return f"{v:.2f}"


def main():
    runs = load(sys.argv[1])
    machine = sys.argv[2]
    idle_s = sys.argv[3]
    have_xpad = sys.argv[4] == "1"

    def med(key):
        values = runs.get(key)
        return statistics.median(values) if values else None

    def cell(key):
        values = runs.get(key)
        if not values:
            return "-"
        return f"{number(statistics.median(values))} ({number(min(values))}-{number(max(values))})"

    def ratio(a, b):
        x, y = med(a), med(b)
        if x is None or y is None or y == 0:
            return None
        return x / y

    def ratio_cell(a, b):
        r = ratio(a, b)
        return "-" if r is None else f"{r:.2f}x"

    def at_most(value, limit):
        if value is None:
            return "not measured"
        if value <= limit:
            return "met"
        return f"MISSED by {(value / limit - 1) * 100:.0f}%"

    def none_at_all(value):
        if value is None:
            return "not measured"
        return "met" if value == 0 else f"MISSED: {number(value)}/s"

    def both(*verdicts):
        missed = [v for v in verdicts if v != "met"]
        return "; ".join(missed) if missed else "met"

    rows = []

    def row(measure, blotwick, floor=None, xpad=None, goal="", verdict="", ratios=True):
        rows.append([
            measure,
            cell(blotwick),
            cell(floor) if floor else "-",
            ratio_cell(blotwick, floor) if floor and ratios else "-",
            cell(xpad) if xpad and have_xpad else "-",
            ratio_cell(blotwick, xpad) if xpad and have_xpad and ratios else "-",
            goal,
            verdict,
        ])

    # 1-2: start and memory
    row("start: exec to MapNotify, ms", "start.blotwick", "start.floor", "start.xpad",
        "<= 0.5x xpad, <= 1.2x floor",
        both(at_most(ratio("start.blotwick", "start.xpad"), 0.5) if have_xpad else "met",
             at_most(ratio("start.blotwick", "start.floor"), 1.2)))
    row("memory at 3 s: PSS, MiB", "pss.blotwick", "pss.floor", "pss.xpad", "<= 0.5x xpad",
        at_most(ratio("pss.blotwick", "pss.xpad"), 0.5) if have_xpad else "no xpad")
    row("memory at 3 s: private, MiB", "private.blotwick", "private.floor", "private.xpad", "<= 1.2x floor",
        at_most(ratio("private.blotwick", "private.floor"), 1.2))

    row("memory at 3 s: RSS, MiB", "rss.blotwick", "rss.floor", "rss.xpad", "report")
    row("other processes with Qt loaded", "otherqt.blotwick", "otherqt.floor", "otherqt.xpad", "report",
        "(they share pages)", ratios=False)

    # 3: idle
    row(f"idle {idle_s} s, 10 B note: CPU ms", "idlecpu.blotwick", "idlecpu.floor", "idlecpu.xpad",
        "report")
    row(f"idle {idle_s} s, 10 B note: switches/s", "idlesw.blotwick", "idlesw.floor", "idlesw.xpad",
        "0/s", none_at_all(med("idlesw.blotwick")))
    r = ratio("idlecpu.blotwick10mb", "idlecpu.blotwick")
    same = "not measured"
    if med("idlecpu.blotwick10mb") is not None and med("idlecpu.blotwick") == 0:
        same = "met" if med("idlecpu.blotwick10mb") <= 5 else "MISSED"
    elif r is not None:
        # Over 20 s a few milliseconds either way are the machine's noise, not the note's cost.
        diff = med("idlecpu.blotwick10mb") - med("idlecpu.blotwick")
        same = "met" if r <= 1.25 or diff <= 5 else f"MISSED: {r:.2f}x the 10 B note's"
    row(f"idle {idle_s} s, 10 MB note: CPU ms", "idlecpu.blotwick10mb",
        goal=f"same as 10 B note ({'-' if r is None else f'{r:.2f}x'})", verdict=same)
    row(f"idle {idle_s} s, 10 MB note: switches/s", "idlesw.blotwick10mb", goal="0/s",
        verdict=none_at_all(med("idlesw.blotwick10mb")))

    row(f"idle {idle_s} s, 10 B note, in the tray: CPU ms", "idlecpu.blotwicktray", goal="report")
    row(f"idle {idle_s} s, 10 B note, in the tray: switches/s", "idlesw.blotwicktray", goal="0/s",
        verdict=none_at_all(med("idlesw.blotwicktray")))

    # 4: hotkeys
    row("hotkey show, 10 B note: ms", "hotkeyshow.blotwick", goal="median <= 30 ms",
        verdict=at_most(med("hotkeyshow.blotwick"), 30))
    row("hotkey hide, 10 B note: ms", "hotkeyhide.blotwick", goal="median <= 30 ms",
        verdict=at_most(med("hotkeyhide.blotwick"), 30))
    row("hotkey show, 10 MB note: ms", "hotkeyshow.blotwick10mb", goal="report",
        verdict="(<= 30 ms)" if (med("hotkeyshow.blotwick10mb") or 1e9) <= 30 else "(over 30 ms)")
    row("hotkey hide, 10 MB note: ms", "hotkeyhide.blotwick10mb", goal="report",
        verdict="(<= 30 ms)" if (med("hotkeyhide.blotwick10mb") or 1e9) <= 30 else "(over 30 ms)")

    # 5: files; the floor is plain file I/O of the same bytes
    for size in ("1MB", "10MB"):
        row(f"save note {size[:-2]} MB (floor: plain write), ms", f"save.blotwick.{size}", f"save.plain.{size}",
            goal="<= 2x floor", verdict=at_most(ratio(f"save.blotwick.{size}", f"save.plain.{size}"), 2))
    for size in ("1MB", "10MB"):
        row(f"load note {size[:-2]} MB (floor: plain read), ms", f"load.blotwick.{size}", f"load.plain.{size}",
            goal="report")
    # typing into the 10 MB note, with the hint and the autosave at work
    row("typing into 10 MB: longest stall, ms", "typingstall", goal="< 16 ms (one frame)",
        verdict=at_most(med("typingstall"), 16))
    row("typing into 10 MB: longest UI-thread work, ms", "typingbusy", goal="report")
    row("typing into 10 MB: autosaves in 10 s", "typingsaves", goal="report")
    row("start with a 10 MB note, ms", "start.blotwick10mb", "start.floor", "start.xpad", "report")
    row("memory at 3 s, 10 MB note: PSS, MiB", "pss.blotwick10mb", "pss.floor", "pss.xpad", "report")
    row("memory at 3 s, 10 MB note: private, MiB", "private.blotwick10mb", "private.floor", "private.xpad",
        "report")
    row("memory at 3 s, 10 MB note: RSS, MiB", "rss.blotwick10mb", "rss.floor", "rss.xpad", "report")

    # 6: a screen reader. What registering costs: the floor registered against the floor as Qt starts by
    # itself on the same desktop; the CPU time of the first 3 s does not stretch with the machine's load.
    for measure, goal in (("start", "ms"), ("cpu3s", "CPU ms in the first 3 s")):
        r = ratio(f"{measure}.floor.a11yon", f"{measure}.floor.a11ybus")
        row(f"floor registered, bus, no screen reader: {goal}", f"{measure}.floor.a11yon",
            f"{measure}.floor.a11ybus", goal="<= 1.1x the floor not registered",
            verdict=at_most(r, 1.1) + ("" if r is None else f" ({r:.2f}x)"), ratios=False)
    for case, what in (("a11ybus", "accessibility bus, no screen reader"), ("screenreader", "screen reader on")):
        row(f"start, {what}: ms", f"start.blotwick.{case}", f"start.floor.{case}", goal="report")
        r = ratio(f"cpu3s.blotwick.{case}", "cpu3s.blotwick")
        row(f"start, {what}: CPU ms in the first 3 s", f"cpu3s.blotwick.{case}", f"cpu3s.floor.{case}",
            goal="<= 1.1x without a bus", verdict=at_most(r, 1.1) + ("" if r is None else f" ({r:.2f}x)"))
        row(f"memory at 3 s, {what}: RSS, MiB", f"rss.blotwick.{case}", f"rss.floor.{case}",
            goal="<= 1.1x without a bus", verdict=at_most(ratio(f"rss.blotwick.{case}", "rss.blotwick"), 1.1))
    row("start to 2 s after the map, no bus: instructions (callgrind), millions", "instructions.blotwick",
        "instructions.floor", goal="report")
    for case, what in (("a11ybus", "accessibility bus, no screen reader"), ("screenreader", "screen reader on")):
        r = ratio(f"instructions.blotwick.{case}", "instructions.blotwick")
        row(f"start to 2 s after the map, {what}: instructions (callgrind), millions",
            f"instructions.blotwick.{case}", f"instructions.floor.{case}", goal="<= 1.1x without a bus",
            verdict=at_most(r, 1.1) + ("" if r is None else f" ({r:.2f}x)"))
    for case, what in (("x11", "no bus"), ("a11ybus", "bus, no screen reader"), ("screenreader", "screen reader on")):
        row(f"typing into 10 MB on X11, {what}: longest stall, ms", f"typingstall.{case}",
            goal="< 16 ms (one frame)", verdict=at_most(med(f"typingstall.{case}"), 16))
        row(f"typing into 10 MB on X11, {what}: longest UI-thread work, ms", f"typingbusy.{case}", goal="report")

    for case, what in (("a11ybus", "bus, no screen reader"), ("screenreader", "screen reader on")):
        r = ratio(f"typingbusy.{case}", "typingbusy.x11")
        # Reported only: the longest stretch is one key's, and a busy machine moves it by a fifth.
        row(f"typing into 10 MB on X11, {what}: longest UI-thread work against no bus", f"typingbusy.{case}",
            goal="report", verdict="-" if r is None else f"({r:.2f}x)")

    header = ["measure", "Blotwick median (min-max)", "floor", "B/floor", "xpad", "B/xpad", "goal", "verdict"]
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]

    def line(cells):
        return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"

    print(f"Blotwick benchmarks: {machine}")
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    counts = sorted({len(v) for v in runs.values()})
    print(f"(runs per cell: {', '.join(map(str, counts))}; ratios are Blotwick's median over the peer's)")


if __name__ == "__main__":
    main()
