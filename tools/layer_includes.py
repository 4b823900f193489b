#!/usr/bin/env python3
"""The layers of the code (docs/architecture.md): src/core/ builds on QtCore alone,
src/platform/ on the core, src/ui/ on both, src/app/ on all three. An include names
its layer from the one root ("core/game/recordset.h"), so a file that includes a
layer above its own is found by the include's first folder. tests/ mirrors src/
and keeps the same order, so a window-free test stays window-free.

    tools/layer_includes.py   # lists every include that points up a layer; fails if any
"""
import os, re, subprocess, sys

LAYERS = ['core', 'platform', 'ui', 'app']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def layerof(path):
    parts = path.split('/')
    return parts[1] if len(parts) > 2 and parts[0] in ('src', 'tests') and parts[1] in LAYERS else None


def upwardincludes(path):
    own = LAYERS.index(layerof(path))
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m and m.group(1) in LAYERS and LAYERS.index(m.group(1)) > own:
                yield number, line.strip()


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    listed = subprocess.run(['git', 'ls-files', 'src/*.cpp', 'src/*.h', 'tests/*.cpp', 'tests/*.h'],
                            capture_output=True, text=True, check=True).stdout.split()
    found = 0
    for path in listed:
        if not layerof(path):
            continue
        for number, line in upwardincludes(path):
            print('%s:%d: %s points up from %s' % (path, number, line, layerof(path)))
            found += 1
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
