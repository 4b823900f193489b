#pragma once
// Code page 932 (Japanese Windows) text, the encoding of every settings and
// record file. Uses Qt's "windows-31j" converter, which maps ～ (U+FF5E) and
// － (U+FF0D) the way files written on Windows expect.
//
//   QByteArray bytes = encodecp932(u"ひらがな～"_qs);
//   bool valid = false;
//   QString text = decodecp932(bytes, &valid);   // valid == false on bad bytes
//
// Characters the code page cannot hold are written as "?"; bytes that are not
// valid code page 932 (a character cut off at the end included) decode to U+FFFD
// and clear *valid.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace n7v {

QByteArray encodecp932(const QString& text);
QString decodecp932(const QByteArray& bytes, bool* valid = nullptr);
// The first byte of a two-byte character.
bool iscp932leadbyte(unsigned char byte);
// How many of the bytes form whole characters: all of them, or all but a lead
// byte at the end whose second byte is cut off.
qsizetype cp932wholelength(QByteArrayView bytes);
// A decoder as decodecp932 uses, for one that decodes many short texts.
QStringDecoder cp932decoder();

}  // namespace n7v
