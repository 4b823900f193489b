#pragma once
// Number texts and number rules shared by every part of the game, so that a
// value written to a file, read back and turned into text again always gives
// the same characters (the check numbers are built from such texts).
//
//   Str(3)           == " 3"      Str(0.49) == " .49"     Str(-0.5) == "-.5"
//   plaintext(0.187) == "0.187"   plaintext(1e-05) == "1E-05"
//   Format(2.345, "0.00") == "2.35"    Format(5, "00") == "05"
//   Int(-2.5) == -3 (floor)   Mod(-7, 3) == -1   roundhalfeven(2.5) == 2
//   Val(" 12.5abc") == 12.5   readsasnumber("5E-04") == true
//
// Fractional numbers use at most 15 significant digits; below 0.0001 and from
// 1E+15 up they are written with an exponent ("1E-05", "1.5E+20").
#include <QString>
#include <QtGlobal>

namespace n7v {

// Decimal text without a leading blank; a zero stands before the point ("0.5").
QString plaintext(double number);
// The same characters written into `buffer` (plainTextCapacity bytes at least), for
// writers of many numbers; returns how many.
inline constexpr int plainTextCapacity = 32;
qsizetype plaintextinto(double number, char* buffer);
QString plaintext(qint64 number);
// Decimal text with one leading blank when not negative, no zero before the point (" .5").
QString Str(double number);
QString Str(qint64 number);
inline QString Str(int number) { return Str(static_cast<qint64>(number)); }

// Format with a pattern of zeros and an optional point: "0.00", "0.000", "00", "0".
// Rounds halves away from zero on the 15-digit decimal form of the number.
QString Format(double number, const QString& pattern);

double Int(double number);  // floor
// Cut (not rounded) to the given number of decimals. Binary fractions put a sum of
// stored intervals a hair off its decimal value (100 x 0.3 s adds up to a little more
// than 30 s), so a value within a relative 1e-9 of the next step up counts as that step:
// cutdecimals(100 / (100 * 0.3) * 60, 2) == 200, not 199.99.
double cutdecimals(double number, int decimals);
qint64 roundhalfeven(double number);  // a float stored into an integer
qint64 Mod(qint64 dividend, qint64 divisor);  // sign of the dividend; 0 when divisor is 0

// Leading number of a text: blanks are skipped, reading stops at the first
// character that cannot continue a number; 0 when there is none.
double Val(const QString& text);
// True when the whole text (blanks around it allowed) is one number; *number gets it.
bool readsasnumber(const QString& text, double* number = nullptr);

}  // namespace n7v
