#pragma once
// The built-in word lists of the game window.
//
// Every builder fills the game's word list the same way:
//   - `tangolist` is the list of word entries (reading, U+3000, display text);
//   - the builder writes its n entries into slots 0 to n - 1, in its own fixed
//     order, and sets `tangocount` to n;
//   - slots from n onward are left exactly as they were; when `tangolist` holds
//     fewer than n slots it is first grown with empty slots up to n;
//   - nothing is sorted or shuffled here (a game shuffles its own copy).
//
// The English, Japanese and place-name lists come from data compiled into the
// program (wordlists/data/*.txt); no outside file is read.
#include <QString>
#include <QStringList>

namespace n7v {

// Key drills: one character to type, one character shown.
void makenumber(QStringList& tangolist, qint16& tangocount);  // 10: "０　零" .. "９　九"
void makekigou(QStringList& tangolist, qint16& tangocount);  // 31 symbols
void makealphabetsuuji(QStringList& tangolist, qint16& tangocount);  // 36: letters, then 1..9, 0
void makeallkey(QStringList& tangolist, qint16& tangocount);  // 92: small, capital, digits, symbols
void makealphabet(QStringList& tangolist, qint16& tangocount);  // 26: "ａ　Ａ" .. "ｚ　Ｚ"
void makerightalphabet(QStringList& tangolist, qint16& tangocount);  // 11 right-hand letters
void makeleftalphabet(QStringList& tangolist, qint16& tangocount);  // 15 left-hand letters
void makealphabet2(QStringList& tangolist, qint16& tangocount);  // 52: "ａ　ａ" .. "Ｚ　Ｚ"

// Kana drills.
void makerandom(QStringList& tangolist, qint16& tangocount);  // 72 kana, katakana shown
void makekanarandom(QStringList& tangolist, qint16& tangocount);  // 71 kana for kana input
void makekanaallrandom(QStringList& tangolist, qint16& tangocount);  // 81 kana with the small kana
void makeallrandom(QStringList& tangolist, qint16& tangocount);  // 187: 72 kana, 115 kana pairs

// English words: `makeenglish` stores the first 2500 stored words, lets
// `makeenglishrest` store the others from slot 2500, sets the count and then
// turns every stored word into its full-width entry
// ("x-ray" becomes "ｘ・－・ｒ・ａ・ｙ　Ｘ－ＲＡＹ").
void makeenglish(QStringList& tangolist, qint16& tangocount);
void makeenglishrest(QStringList& tangolist);  // only for makeenglish

// Everyday Japanese words (1295), stored in their final form.
void maketango(QStringList& tangolist, qint16& tangocount);

// Place names of Japan (3149): `makeplace` stores the first 2000 entries,
// lets `makeplacerest` store the others from slot 2000, then sets the count.
void makeplace(QStringList& tangolist, qint16& tangocount);
void makeplacerest(QStringList& tangolist);  // only for makeplace

}  // namespace n7v
