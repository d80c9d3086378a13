#!/usr/bin/env python3
"""Compares what two `capture-pane -p -e` captures show, cell by cell.

Usage: shown_cells.py EXPECTED ACTUAL WIDTH

Prints the cells that differ (row, column, and each side's character with
its colours and attributes where they can be seen) and exits with 1 if
any do. A blank shows only its background (and its foreground too when
reversed or underlined), so the foreground tmux keeps for it is not
compared: a terminal draws a blank written in any foreground and one
erased in its background alike. Cells past the end of a row that
capture-pane leaves out (erased to the row's end: it records no colour for
them) are blanks of some background. The cursor's line is compared as it is.
"""
import re
import sys

SGR = re.compile(r'\x1b\[([0-9;]*)m')


# The attribute codes: each sets one attribute on or off.
MODES = {1: ('bold', True), 22: ('bold', False), 4: ('ul', True), 24: ('ul', False),
         7: ('rev', True), 27: ('rev', False)}


def apply(state, params):
    fg, bg, bold, rev, ul = state
    modes = {'bold': bold, 'rev': rev, 'ul': ul}
    codes = [int(p) if p else 0 for p in params.split(';')]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            fg = bg = None
            modes = {'bold': False, 'rev': False, 'ul': False}
        elif c in MODES:
            modes[MODES[c][0]] = MODES[c][1]
        elif 30 <= c <= 37:
            fg = c - 30
        elif c == 39:
            fg = None
        elif 40 <= c <= 47:
            bg = c - 40
        elif c == 49:
            bg = None
        elif 90 <= c <= 97:
            fg = c - 90 + 8
        elif 100 <= c <= 107:
            bg = c - 100 + 8
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            if c == 38:
                fg = codes[i + 2]
            else:
                bg = codes[i + 2]
            i += 2
        i += 1
    return (fg, bg, modes['bold'], modes['rev'], modes['ul'])


def shown(char, state):
    fg, bg, bold, rev, ul = state
    if char == ' ' and not rev and not ul:
        return "' ' bg=%s" % bg
    return '%r fg=%s bg=%s%s%s%s' % (char, fg, bg, ' bold' if bold else '',
                                      ' reverse' if rev else '', ' underline' if ul else '')


LEFT_OUT = "' ' (left out)"


def cells(path, width):
    lines = open(path, encoding='utf-8').read().splitlines()
    shown_rows, cursor = [], [l for l in lines if l.startswith('cursor ')]
    state = (None, None, False, False, False)
    for line in (l for l in lines if not l.startswith('cursor ')):
        row, i = [], 0
        while i < len(line):
            m = SGR.match(line, i)
            if m:
                state = apply(state, m.group(1))
                i = m.end()
                continue
            row.append(shown(line[i], state))
            i += 1
        shown_rows.append(row + [LEFT_OUT] * (width - len(row)))
    return shown_rows, cursor


def same(expected, actual):
    if expected == LEFT_OUT or actual == LEFT_OUT:
        return expected.startswith("' '") and actual.startswith("' '")
    return expected == actual


def main():
    width = int(sys.argv[3])
    expected, expected_cursor = cells(sys.argv[1], width)
    actual, actual_cursor = cells(sys.argv[2], width)
    differ = 0
    if len(expected) != len(actual):
        print('rows: %d expected, %d shown' % (len(expected), len(actual)))
        differ = 1
    for y, (erow, arow) in enumerate(zip(expected, actual)):
        for x, (e, a) in enumerate(zip(erow, arow)):
            if not same(e, a):
                print('%d %d: %s, shown %s' % (y, x, e, a))
                differ = 1
    if expected_cursor != actual_cursor:
        print('%s, shown %s' % (expected_cursor, actual_cursor))
        differ = 1
    return differ


if __name__ == '__main__':
    sys.exit(main())
