#pragma once
// Checks the rules that the generated word lists (English words, Japanese
// words, place names) must keep. Each check returns one message per broken
// rule, naming the entry; an empty result means the list is sound.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

namespace n7v::listrules {

// The kana pairs the romaji engine types as one unit, as hiragana ("きゃ").
using KanaPairs = QSet<QString>;

QStringList englishviolations(const QStringList& words, int count);
QStringList tangoviolations(const QStringList& entries, int count, const KanaPairs& pairs);
QStringList placeviolations(const QStringList& entries, int count, const KanaPairs& pairs);

// Shape of a list: how many entries have each size.
using Histogram = std::map<int, int>;

struct Shape {
    Histogram displaylengths;  // display characters per entry
    Histogram readinglengths;  // kana per reading, without the group marks
    Histogram grouplengths;  // kana per group, over all groups
    double meanreading = 0;
    std::map<QString, int> kinds;  // entries by the scripts of their display ("kanji+hiragana")
    int endinginn = 0;  // readings ending in ん
    int nbeforenarow = 0;  // readings with ん before a kana of the な row
    int nbeforevowel = 0;  // readings with ん before a vowel or a kana of the や row
    int withlongvowel = 0;  // readings holding ー
    int differentkanji = 0;  // kanji over all display texts
    int sharedreadings = 0;  // readings that two or more entries have
};

Shape shapeof(const QStringList& entries);
Histogram wordlengths(const QStringList& words);

}  // namespace n7v::listrules
