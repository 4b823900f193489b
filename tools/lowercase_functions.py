#!/usr/bin/env python3
"""The casing of the project's functions (docs/glossary.md): every function is written
in lower case, its words run together (buildcontrols, readrecordset), except Qt's
virtual functions, which keep Qt's names, and the names with a capital or an
underscore that the design gives (Form_Load, cmdstart_Click, Str).

    tools/lowercase_functions.py --check   # lists the functions in camelCase; fails if any
    tools/lowercase_functions.py           # writes them in lower case, in every source file

Writing them in lower case renames the name everywhere it stands as a word (calls,
comments); a name that Qt also uses is kept where the code calls Qt's (QT_CALLS). Build
afterwards: the compiler names any call left over.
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
    ('src/core/common/datatree.cpp', 'out.errorString()'),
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
    tags = subprocess.run(['ctags', '--languages=C++', '--kinds-C++=fp', '-f', '-'] + files, capture_output=True,
                          text=True, check=True).stdout
    names = {line.split('\t')[0] for line in tags.splitlines()}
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


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    files = sourcefiles()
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
