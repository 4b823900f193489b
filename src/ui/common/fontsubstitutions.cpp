#include "ui/common/fontsubstitutions.h"

#include <QFont>

namespace n7v {

namespace {

struct Substitution {
    const char16_t* windowsName;
    const char* faces;  // comma-separated
};

// Full-width names as the settings files hold them, the ideographic-space
// spelling some texts use, and the English names.
const Substitution substitutions[] = {
    {u"ＭＳ ゴシック", "IPAGothic,Noto Sans CJK JP"},
    {u"ＭＳ　ゴシック", "IPAGothic,Noto Sans CJK JP"},
    {u"MS Gothic", "IPAGothic,Noto Sans CJK JP"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic,Noto Sans CJK JP"},
    {u"ＭＳ　Ｐゴシック", "IPAPGothic,Noto Sans CJK JP"},
    {u"MS PGothic", "IPAPGothic,Noto Sans CJK JP"},
    {u"ＭＳ 明朝", "IPAMincho,Noto Serif CJK JP,Noto Sans CJK JP"},
    {u"ＭＳ　明朝", "IPAMincho,Noto Serif CJK JP,Noto Sans CJK JP"},
    {u"MS Mincho", "IPAMincho,Noto Serif CJK JP,Noto Sans CJK JP"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho,IPAMincho,Noto Serif CJK JP,Noto Sans CJK JP"},
    {u"MS PMincho", "IPAPMincho,IPAMincho,Noto Serif CJK JP,Noto Sans CJK JP"},
};

}  // namespace

QStringList fontsubstitutes(const QString& windowsName)
{
    for (const Substitution& s : substitutions)
        if (windowsName == QString::fromUtf16(s.windowsName)) return QString::fromLatin1(s.faces).split(u',');
    return {};
}

QFont windowsfont(const QString& windowsName, int pointSize)
{
    QFont font(windowsName, pointSize);
    if (const QStringList faces = fontsubstitutes(windowsName); !faces.isEmpty()) font.setFamilies(faces);
    return font;
}

void applyfontsubstitutions()
{
    for (const Substitution& s : substitutions) {
        const QString name = QString::fromUtf16(s.windowsName);
        QFont::insertSubstitutions(name, fontsubstitutes(name));
    }
}

}  // namespace n7v
