#!/usr/bin/env python3
"""Re-records the expected texts of the run-time library's I/O tables from gfortran.

    tools/record_io_cases.py [test.c ...]   (default: the tables under tests/runtime/)

A table is a C array named writes, reads, ldreads or ldwrites whose rows are four C strings:

  writes   {FORMAT, item types, items, text written}: WRITE(10, FORMAT) items
  reads    {FORMAT, item types, input records, items read}: READ(10, FORMAT) items
  ldreads  {"*", item types, input records, items read}: READ(10, *) items
  ldwrites {"*", item types, items, text written}: WRITE(10, *) items

Item types are one letter per item (i INTEGER, r REAL, d DOUBLE PRECISION, l LOGICAL,
c CHARACTER, z COMPLEX; in WRITEs also b INTEGER*1, h INTEGER*2, k INTEGER*8, q REAL*16,
x DOUBLE COMPLEX; the last letter repeats); items are separated by '|'. A WRITE writes
constants (CHARACTER of their own length); a READ reads variables (CHARACTER*6). The items a
READ leaves are shown as "IOSTAT=n" and each item under a fixed FORMAT (see CANON). Each row
is built with 'gfortran -std=legacy -O0' and run, and its last string is replaced by the
output. Review the result with git diff before committing it.
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STR = r'"((?:[^"\\]|\\.)*)"'
ROW = re.compile(r'\{\s*' + r'\s*,\s*'.join([STR] * 4) + r'\s*\}')
TABLE = re.compile(r'\b(writes|reads|ldreads|ldwrites)\[\]\s*=\s*\{')
DECL = {'i': 'INTEGER', 'r': 'REAL', 'd': 'DOUBLE PRECISION', 'l': 'LOGICAL',
        'c': 'CHARACTER*6', 'z': 'COMPLEX', 'b': 'INTEGER*1', 'h': 'INTEGER*2',
        'k': 'INTEGER*8', 'q': 'REAL*16', 'x': 'DOUBLE COMPLEX'}
INIT = {'i': '-7', 'r': '-7', 'd': '-7', 'l': '.TRUE.', 'c': "'------'", 'z': '(-7,-7)'}
CANON = {'i': 'I0', 'r': '1PE16.8', 'd': '1PE26.17', 'l': 'L1', 'c': "'[',A,']'",
         'z': "'(',1PE16.8,',',1PE16.8,')'"}


def unescape(s):
    return bytes(s, 'latin-1').decode('unicode_escape')


def escape(s):
    out = []
    for ch in s:
        out.append({'\n': '\\n', '"': '\\"', '\\': '\\\\', '\t': '\\t'}.get(ch, ch))
    return ''.join(out)


def item_types(types, n):
    return [types[min(k, len(types) - 1)] for k in range(n)]


def literal(t, v):
    v = v.strip()
    if t == 'c':
        return "'" + v.replace("'", "''") + "'"
    if t == 'l':
        return '.TRUE.' if v.upper().startswith(('T', '.T')) else '.FALSE.'
    if t in 'zx':
        re_, im = v.split(',')
        part = 'r' if t == 'z' else 'd'
        return '(%s,%s)' % (literal(part, re_), literal(part, im))
    if t in 'bh':
        return 'INT(%s,%d)' % (v, 1 if t == 'b' else 2)
    if t == 'k':
        return v + '_8'
    if t in 'rdq':
        if v.lower() in ('inf', '+inf', '-inf', 'nan'):
            k = '1.0' if t == 'r' else '1.0D0'
            return {'nan': 'IEEE_NAN_%s' % t}.get(v.lower(), ('-' if v[0] == '-' else '') + 'HUGE(%s)*2' % k)
        m = v.lower().replace('d', 'e')
        if 'e' not in m:
            m += 'e0'
        if t in 'dq':
            m = m.replace('e', t.upper())
        return m.upper()
    return v


def fortran_string(s):
    return "'" + s.replace("'", "''") + "'"


def program(kind, rows, work):
    lines = ['      PROGRAM REC', '      INTEGER IOS']
    for t, d in DECL.items():
        lines.append('      %s %s' % (d, ', '.join('%s%d' % (t.upper(), k) for k in range(1, 10))))
    lines.append('      DOUBLE PRECISION NAN8')
    lines.append('      REAL NAN4')
    lines.append('      NAN8 = 0D0')
    lines.append('      NAN8 = NAN8 / NAN8')
    lines.append('      NAN4 = NAN8')
    for n, (fmt, types, items, _) in enumerate(rows):
        fmt, types, items = unescape(fmt), unescape(types), unescape(items)
        path = os.path.join(work, 'r%d.txt' % n)
        if kind in ('writes', 'ldwrites'):
            vals = items.split('|') if items else []
            ts = item_types(types, len(vals))
            names = []
            for k, (t, v) in enumerate(zip(ts, vals)):
                lit = literal(t, v).replace('IEEE_NAN_r', 'NAN4').replace('IEEE_NAN_d', 'NAN8')
                if 'HUGE' in lit or 'NAN' in lit:  # computed values go through a variable
                    name = '%s%d' % (t.upper(), k + 1)
                    lines.append('      %s = %s' % (name, lit))
                    lit = name
                names.append(lit)
            lines.append("      OPEN(10, FILE='%s', STATUS='REPLACE')" % path)
            spec = '*' if kind == 'ldwrites' else fortran_string(fmt)
            lines.append('      WRITE(10, %s, IOSTAT=IOS) %s' % (spec, ', '.join(names)))
            lines.append('      CLOSE(10)')
        else:
            with open(path, 'w') as f:
                f.write(items + '\n')
            ts = list(types)
            names = ['%s%d' % (t.upper(), k + 1) for k, t in enumerate(ts)]
            for t, name in zip(ts, names):
                lines.append('      %s = %s' % (name, INIT[t]))
            lines.append("      OPEN(10, FILE='%s', STATUS='OLD')" % path)
            spec = '*' if kind == 'ldreads' else fortran_string(fmt)
            lines.append('      READ(10, %s, IOSTAT=IOS) %s' % (spec, ', '.join(names)))
            lines.append('      CLOSE(10)')
            canon = ",' ',".join(CANON[t] for t in ts)
            out = fortran_string("('IOSTAT=',I0%s)" % ((",' '," + canon) if ts else ''))
            lines.append("      OPEN(11, FILE='%s.out', STATUS='REPLACE')" % path)
            lines.append('      WRITE(11, %s) IOS%s' % (out, ''.join(', ' + x for x in names)))
            lines.append('      CLOSE(11)')
    lines.append('      END')
    return '\n'.join(lines) + '\n'


def record(path):
    text = open(path).read()
    out, pos = [], 0
    for m in TABLE.finditer(text):
        end = text.index('};', m.end())
        body = text[m.end():end]
        rows = [r.groups() for r in ROW.finditer(body)]
        with tempfile.TemporaryDirectory() as work:
            src = os.path.join(work, 'rec.f')
            open(src, 'w').write(program(m.group(1), rows, work))
            subprocess.run(['gfortran', '-std=legacy', '-O0', '-ffixed-line-length-none',
                            '-fno-range-check', src, '-o', os.path.join(work, 'rec')], check=True)
            subprocess.run([os.path.join(work, 'rec')], cwd=work, check=True)
            results = []
            for n in range(len(rows)):
                name = os.path.join(work, 'r%d.txt' % n)
                if m.group(1) not in ('writes', 'ldwrites'):
                    name += '.out'
                got = open(name).read()
                results.append(got[:-1] if got.endswith('\n') else got)
        k = 0

        def replace(r):
            nonlocal k
            s, at = r.group(0), r.start()
            new = s[:r.start(4) - at] + escape(results[k]) + s[r.end(4) - at:]
            k += 1
            return new
        out.append(text[pos:m.end()])
        out.append(ROW.sub(replace, body))
        pos = end
    out.append(text[pos:])
    open(path, 'w').write(''.join(out))
    print('%s: recorded' % os.path.relpath(path, ROOT))


def main():
    files = sys.argv[1:] or [os.path.join(ROOT, 'tests/runtime', f)
                             for f in sorted(os.listdir(os.path.join(ROOT, 'tests/runtime')))
                             if f.endswith('_test.c')]
    for f in files:
        if TABLE.search(open(f).read()):
            record(f)


if __name__ == '__main__':
    main()
