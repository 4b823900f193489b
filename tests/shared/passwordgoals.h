#pragma once
// Every goal of each password row at exactly its threshold, for tests that lower one
// goal at a time to show that the row needs all of them.
#include <QList>
#include <QString>

#include <string>
#include <utility>

namespace n7v::fixtures {

struct RowGoals {
    const char* name;
    int row;
    QList<std::pair<QString, qint64>> atThreshold;  // folder and kana per minute
};

inline QList<RowGoals> passwordrowgoals()
{
    using namespace Qt::StringLiterals;
    return {
        {"Row1Tango", 1, {{u"data/tango/"_s, 150}}},
        {"Row1KanaTango", 1, {{u"data/kanatango/"_s, 150}}},
        {"Row2English", 2, {{u"data/english/"_s, 220}}},
        {"Row3Alphabet", 3, {{u"data/alphabet/"_s, 150}}},
        {"Row4Number", 4, {{u"data/number/"_s, 150}}},
        {"Row4Tenkey", 4, {{u"data/tenkey/"_s, 150}}},
        {"Row5AlphabetSuuji", 5, {{u"data/alphabetsuuji/"_s, 150}}},
        {"Row6Kigou", 6, {{u"data/kigou/"_s, 70}}},
        {"Row7", 7, {{u"data/tango/"_s, 250}, {u"data/random/"_s, 150}, {u"data/alphabet2/"_s, 120}}},
        {"Row7KanaFolders", 7,
            {{u"data/kanatango/"_s, 250}, {u"data/kanarandom/"_s, 150}, {u"data/alphabet2/"_s, 120}}},
        {"Row8", 8, {{u"data/tango/"_s, 300}}},
        {"Row9", 9, {{u"data/kanatango/"_s, 350}}},
        {"Row10", 10, {{u"data/english/"_s, 700}}},
        {"Row11", 11, {{u"data/tango/"_s, 450}, {u"data/kanarandom/"_s, 300}}},
        {"Row12", 12,
            {{u"data/kanatango/"_s, 650}, {u"data/kanaplace/"_s, 650}, {u"data/alphabet/"_s, 650},
                {u"data/english/"_s, 850}}},
    };
}

inline std::string rowgoalsname(const RowGoals& goals) { return goals.name; }

}  // namespace n7v::fixtures
