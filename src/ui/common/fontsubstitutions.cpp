#include "ui/common/fontsubstitutions.h"

#include "platform/fontfamilies.h"

#include <QFont>
#include <QHash>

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

namespace {

// Each Windows name's first installed face, looked up once a run.
const QHash<QString, QString>& installedfaces()
{
    static const QHash<QString, QString> first = [] {
        QHash<QString, QString> faces;
        for (const Substitution& s : substitutions) {
            const QString name = QString::fromUtf16(s.windowsName);
            for (const QString& face : fontsubstitutes(name)) {
                if (fontfamilyinstalled(face)) {
                    faces.insert(name, face);
                    break;
                }
            }
        }
        return faces;
    }();
    return first;
}

}  // namespace

// A font of two or more faces has Qt ask fontconfig for the system's fallback faces
// of every script in its text as each engine loads (a sort of every installed face,
// five of them before the title first shows), where a font of one face asks only
// when a character is missing from it. So the font names the first installed face
// alone, and every face only when none is installed.
QFont windowsfont(const QString& windowsName, qreal pointSize)
{
    QFont font(windowsName);
    font.setPointSizeF(pointSize);
    if (const QString face = installedfaces().value(windowsName); !face.isEmpty())
        font.setFamilies({face});
    else if (const QStringList faces = fontsubstitutes(windowsName); !faces.isEmpty())
        font.setFamilies(faces);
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
