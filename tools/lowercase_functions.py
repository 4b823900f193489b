#!/usr/bin/env python3
"""The casing of the project's functions (docs/glossary.md): every function and signal is written
in lower case, its words run together (buildcontrols, readrecordset), except Qt's
virtual functions, which keep Qt's names, and the names with a capital or an
underscore that the design gives (Form_Load, cmdstart_Click, Str).

    tools/lowercase_functions.py --check   # lists the functions in camelCase; fails if any
    tools/lowercase_functions.py           # writes them in lower case, in every source file
    tools/lowercase_functions.py --fix build.log   # the calls a build found left over

Writing them in lower case renames the name everywhere it stands as a word (calls,
comments); a name that Qt also uses is kept where the code calls Qt's (QT_CALLS). Build
afterwards (`cmake --build build -- -k 0 2>&1 | tee build.log`): a call left over (in
code merged from a branch written before, or of Qt's written in lower case) is an error
whose "did you mean" names the same function in the other case; --fix writes that.
"""
import os, re, subprocess, sys

OVERRIDES = {'changeEvent', 'closeEvent', 'eventFilter', 'focusInEvent', 'focusOutEvent', 'generatedIconPixmap',
             'keyPressEvent', 'keyReleaseEvent', 'leaveEvent', 'enterEvent', 'mouseMoveEvent', 'mousePressEvent',
             'mouseReleaseEvent', 'mouseDoubleClickEvent', 'paintEvent', 'resizeEvent', 'showEvent', 'hideEvent',
             'moveEvent', 'timerEvent', 'wheelEvent', 'contextMenuEvent', 'inputMethodEvent', 'styleHint',
             'sizeHint', 'minimumSizeHint', 'heightForWidth', 'hasHeightForWidth', 'initStyleOption'}
# Calls of Qt's functions of the same name, left as they are: (file, text of the call).
QT_CALLS = [
    ('src/core/common/recordfile.cpp', 'file.errorString()'),
    ('src/core/game/datatree.cpp', 'out.errorString()'),
    ('src/core/common/numbertext.cpp', 'text.toDouble()'),
    ('src/ui/common/windowstack.cpp', 'holders_.removeAll('),
]
# Beside QString's and QList's isEmpty everywhere: rename the declaration by hand and
# let the build name the calls.
BY_HAND = {'isEmpty'}


def sourcefiles():
    listed = subprocess.run(['git', 'ls-files', 'src/*.cpp', 'src/*.h', 'tests/*.cpp', 'tests/*.h', 'bench/*.cpp',
                             'bench/*.h', 'tools/*.cpp', 'tools/*.h'], capture_output=True, text=True, check=True)
    return listed.stdout.split()


def camelfunctions(files):
    names = definedfunctions(files)
    return sorted(n for n in names if re.fullmatch(r'[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*', n) and n not in OVERRIDES)


def lowercase(files, names):
    pattern = re.compile(r'\b(' + '|'.join(map(re.escape, names)) + r')\b')
    for path in files:
        with open(path, encoding='utf-8') as f:
            old = f.read()
        text = old
        kept = [call for file, call in QT_CALLS if file == path and call in text]
        for i, call in enumerate(kept):
            text = text.replace(call, '\0%d\0' % i)
        text = pattern.sub(lambda m: m.group(1).lower(), text)
        for i, call in enumerate(kept):
            text = text.replace('\0%d\0' % i, call)
        if text != old:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)


def fixfrombuild(log, defined):
    # error: ‘createMissingDataTree’ was not declared in this scope; did you mean ‘createmissingdatatree’?
    # error: ‘class n7v::value’ has no member named ‘isEmpty’; did you mean ‘isempty’?
    # error: ‘class QFile’ has no member named ‘errorstring’; did you mean ‘errorString’?
    # error: ‘hasPreviousPage’ is not a member of ‘n7v::Ranking’
    error = re.compile(r'^(\S+?):(\d+):(\d+): error: (.*)')
    suggested = re.compile(r'‘(\w+)’.*did you mean ‘(\w+)’\?')
    unknown = re.compile(r'‘(\w+)’ (?:was not declared|is not a member of)|has no member named ‘(\w+)’')
    fixes = set()
    with open(log, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = error.match(line)
            if not m:
                continue
            path, row, column, message = m.group(1), int(m.group(2)), int(m.group(3)), m.group(4)
            s = suggested.search(message)
            # A call left in camelCase, or a call of Qt's written in lower case.
            if s and s.group(1) != s.group(2) and s.group(2) in (s.group(1).lower(), s.group(1)) or (
                    s and s.group(1) == s.group(1).lower() and s.group(2).lower() == s.group(1)):
                fixes.add((path, row, column, s.group(1), s.group(2)))
                continue
            u = unknown.search(message)
            name = u and (u.group(1) or u.group(2))
            if name and name != name.lower() and name.lower() in defined:
                fixes.add((path, row, column, name, name.lower()))
    for path, row, column, name, meant in sorted(fixes):
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
        text = lines[row - 1]
        start = len(text.encode('utf-8')[:column - 1].decode('utf-8', errors='ignore'))
        at = text.find(name, start)
        if at < 0:
            at = text.rfind(name, 0, start + len(name))
        if at < 0:
            continue
        lines[row - 1] = text[:at] + meant + text[at + len(name):]
        with open(path, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))
    print(len(fixes), 'calls written as their function is', file=sys.stderr)


def definedfunctions(files):
    # ctags does not know Qt's access words: without these it reads `signals:` and the
    # declaration after it as one statement and misses that signal.
    qtwords = ['-D', 'signals=public', '-D', 'Q_SIGNALS=public', '-D', 'slots=', '-D', 'Q_SLOTS=']
    tags = subprocess.run(['ctags', '--languages=C++', '--kinds-C++=fp'] + qtwords + ['-f', '-'] + files,
                          capture_output=True, text=True, check=True).stdout
    return {line.split('\t')[0] for line in tags.splitlines()}


def main():
    log = os.path.abspath(sys.argv[sys.argv.index('--fix') + 1]) if '--fix' in sys.argv else None
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    files = sourcefiles()
    if log:
        fixfrombuild(log, definedfunctions(files))
        return 0
    names = camelfunctions(files)
    if '--check' in sys.argv:
        for name in names:
            print(name)
        return 1 if names else 0
    lowercase(files, [n for n in names if n not in BY_HAND])
    for name in sorted(BY_HAND & set(names)):
        print('rename by hand:', name, file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
