#include "ui/common/fontsubstitutions.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace n7v;

TEST(FontSubstitutions, WindowsNamesMapToJapaneseFaces)
{
    applyfontsubstitutions();
    // Qt keeps substitute names in lower case.
    EXPECT_EQ(QFont::substitutes(u"ＭＳ ゴシック"_qs).value(0), "ipagothic");
    EXPECT_EQ(QFont::substitutes(u"ＭＳ Ｐゴシック"_qs).value(0), "ipapgothic");
    EXPECT_EQ(QFont::substitutes(u"ＭＳ 明朝"_qs).value(0), "ipamincho");
    EXPECT_TRUE(QFont::substitutes(u"ＭＳ ゴシック"_qs).contains("noto sans cjk jp"));
    EXPECT_TRUE(fontsubstitutes("Arial").isEmpty());
    // With the fonts installed, the face actually used is one of the substitutes.
    const QString used = QFontInfo(QFont(u"ＭＳ ゴシック"_qs)).family();
    EXPECT_TRUE(fontsubstitutes(u"ＭＳ ゴシック"_qs).contains(used, Qt::CaseInsensitive)) << used.toStdString();
}

TEST(FontSubstitutions, WindowsFontUsesTheFaceTheWindowsNameWould)
{
    applyfontsubstitutions();
    for (const QString& name : {u"ＭＳ ゴシック"_qs, u"ＭＳ Ｐゴシック"_qs, u"ＭＳ 明朝"_qs}) {
        const QFontInfo byName(QFont(name, 9));
        const QFontInfo direct(windowsfont(name, 9));
        EXPECT_EQ(direct.family(), byName.family()) << name.toStdString();
        EXPECT_EQ(direct.pointSize(), 9);
        // One face: a font of several has the system's fallback faces looked up as it loads.
        EXPECT_EQ(windowsfont(name, 9).families(), QStringList{fontsubstitutes(name).first()}) << name.toStdString();
    }
    EXPECT_EQ(windowsfont("Arial", 12).family(), "Arial");  // other names are asked for as they are
}
