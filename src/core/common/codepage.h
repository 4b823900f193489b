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
// A decoder as decodecp932 uses, for one that decodes many short texts.
QStringDecoder cp932decoder();

}  // namespace n7v
