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

QString decodecp932(const QByteArray& bytes, bool* valid)
{
    QStringDecoder decoder = cp932decoder();
    QString text = decoder.decode(bytes);
    if (valid) *valid = !decoder.hasError();
    return text;
}

}  // namespace n7v
