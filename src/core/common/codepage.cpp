#include "core/common/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace n7v {

namespace {
constexpr const char* codePageName = "windows-31j";
}

QByteArray encodecp932(const QString& text)
{
    QStringEncoder encoder(codePageName);
    QByteArray bytes = encoder.encode(text);
    return bytes;
}

// Stateless: the bytes are a whole text, so a character cut off at their end is not code page 932.
QStringDecoder cp932decoder() { return QStringDecoder(codePageName, QStringConverter::Flag::Stateless); }

bool iscp932leadbyte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc); }

qsizetype cp932wholelength(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) i += iscp932leadbyte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
    return i > bytes.size() ? bytes.size() - 1 : bytes.size();
}

QString decodecp932(const QByteArray& bytes, bool* valid)
{
    QStringDecoder decoder = cp932decoder();
    QString text = decoder.decode(bytes);
    if (valid) *valid = !decoder.hasError();
    return text;
}

}  // namespace n7v
