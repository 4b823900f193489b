#pragma once
// The key press that types a character with romaji input, as a player's keyboard
// sends it ('_' is the space bar): shared by the window tests and the benchmarks.
#include "platform/keytranslator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace n7v {

inline void typecharacter(QWidget* window, QChar character)
{
    const JisKey jis = jiskeyforcharacter(character);
    const bool space = character == u'_';
    const int key = space      ? int(Qt::Key_Space)
        : character.isLetter() ? character.toUpper().unicode()
                               : character.unicode();
    const Qt::KeyboardModifiers modifiers = jis.mask & 1 ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent event(QEvent::KeyPress, key, modifiers, space ? QStringLiteral(" ") : QString(character));
    QApplication::sendEvent(window, &event);
}

}  // namespace n7v
