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

QString decodecp932(const QByteArray& bytes, bool* valid)
{
    QStringDecoder decoder(codePageName);
    QString text = decoder.decode(bytes);
    if (valid) *valid = !decoder.hasError();
    return text;
}

}  // namespace n7v
