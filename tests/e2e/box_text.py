#!/usr/bin/env python3
"""Tells whether the message box on a screen shows a text.

Usage: box_text.py TEXT < SCREEN

SCREEN is `capture-pane -p` of an 80-column screen; the box is the 40-column
frame from column 20 to 59. Exits with 0 when TEXT can be read in its rows:
each break between two rows stands for one blank of TEXT or for none (a long
path broken inside), and a "..." in a row for the part of a path the box
left out. Exits with 1 otherwise, printing the rows.
"""
import functools
import sys

BREAK, ANY = '\x01', '\x02'


def box_rows(screen):
    rows = screen.split('\n')
    for top, row in enumerate(rows):
        if len(row) > 59 and row[20] == '\u2554' and row[59] == '\u2557':
            inner = []
            for below in rows[top + 1:]:
                if len(below) > 20 and below[20] == '\u255a':
                    return [r for r in inner if r]
                inner.append(below[21:59].strip())
    return []


def pattern_of(rows):
    parts = []
    for row in rows:
        if parts:
            parts.append(BREAK)
        parts.append(row.replace('...', ANY))
    return ''.join(parts)


def shows(pattern, text):
    @functools.lru_cache(maxsize=None)
    def match(p, t):
        if t == len(text):
            return True
        if p == len(pattern):
            return False
        if pattern[p] == ANY:
            return any(match(p + 1, k) for k in range(t, len(text) + 1))
        if pattern[p] == BREAK:
            return (text[t] == ' ' and match(p + 1, t + 1)) or match(p + 1, t)
        return pattern[p] == text[t] and match(p + 1, t + 1)
    return any(match(start, 0) for start in range(len(pattern)))


def main():
    rows = box_rows(sys.stdin.read())
    if rows and shows(pattern_of(rows), sys.argv[1]):
        return 0
    print('the box shows: ' + ' | '.join(rows), file=sys.stderr)
    return 1


if __name__ == '__main__':
    sys.exit(main())
