#include "core/title/passwordreveal.h"

#include "core/common/modetable.h"
#include "core/game/recordset.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// One speed goal: any of its folders at or above the threshold (kana per minute).
struct Goal {
    QStringList folders;
    qint64 threshold;
};

const QStringList tangofolders = {u"data/tango/"_s, u"data/kanatango/"_s};
const QStringList randomfolders = {u"data/random/"_s, u"data/kanarandom/"_s};
const QStringList placefolders = {u"data/place/"_s, u"data/kanaplace/"_s};
const QStringList englishfolders = {u"data/english/"_s};
const QStringList alphabetfolders = {u"data/alphabet/"_s};

// Row k's goals; every one of them must hold.
const std::array<QList<Goal>, passwordCount + 1>& rowgoals()
{
    static const std::array<QList<Goal>, passwordCount + 1> goals = {{
        {},
        {{tangofolders, 150}},
        {{englishfolders, 220}},
        {{alphabetfolders, 150}},
        {{{u"data/number/"_s, u"data/tenkey/"_s}, 150}},
        {{{u"data/alphabetsuuji/"_s}, 150}},
        {{{u"data/kigou/"_s}, 70}},
        {{tangofolders, 250}, {randomfolders, 150}, {{u"data/alphabet2/"_s}, 120}},
        {{tangofolders, 300}},
        {{tangofolders, 350}},
        {{englishfolders, 700}},
        {{tangofolders, 450}, {randomfolders, 300}},
        {{tangofolders, 650}, {placefolders, 650}, {alphabetfolders, 650}, {englishfolders, 850}},
    }};
    return goals;
}

bool goalholds(const Goal& goal, const QList<VisitedFolder>& folders)
{
    for (const VisitedFolder& visited : folders)
        if (visited.best && goal.folders.contains(visited.folder) && visited.best->reaches(goal.threshold)) return true;
    return false;
}

}  // namespace

bool BestGame::reaches(qint64 threshold) const
{
    // Longer than any game lasts (some 30,000 years); it keeps threshold x ms in range.
    constexpr double longestMs = 1e15;
    const double ms = std::round(segettime * 1000);
    if (!(ms >= 1 && ms <= longestMs)) return false;
    qint64 kana = 0;
    if (qMulOverflow(hiraganahit, qint64(60'000), &kana)) return hiraganahit > 0;
    return kana >= threshold * static_cast<qint64>(ms);
}

const QStringList& passwordfolders()
{
    static const QStringList folders = {u"data/tango/"_s, u"data/english/"_s, u"data/alphabet/"_s, u"data/number/"_s,
        u"data/tenkey/"_s, u"data/alphabetsuuji/"_s, u"data/kigou/"_s, u"data/kanatango/"_s, u"data/random/"_s,
        u"data/kanarandom/"_s, u"data/alphabet2/"_s, u"data/place/"_s, u"data/kanaplace/"_s};
    return folders;
}

VisitedFolder visitfolder(const QString& folder)
{
    const int foldernumber = makefoldernumber(folder).toInt();
    // Row 1 is all the screen uses; the reader still reads and checks every row the
    // status number covers, and a game count edited to a huge number sizes nothing.
    const RecordSet set = readrecordset(folder, foldernumber, 1);
    VisitedFolder visited{folder, std::nullopt, set.fuseiflag};
    if (set.damaged)
        visited.fusei = !statusnumbermatches(folder, set.records, foldernumber);
    else if (!set.records.rows.isEmpty())
        visited.best = BestGame{set.records.rows.first().hiraganahit, set.records.rows.first().segettime};
    return visited;
}

PasswordReveal revealpasswords(const QList<VisitedFolder>& folders)
{
    PasswordReveal reveal;
    for (const VisitedFolder& visited : folders) reveal.fuseiflag = reveal.fuseiflag || visited.fusei;
    for (int k = 1; k <= passwordCount; ++k) {
        const QList<Goal>& goals = rowgoals()[k];
        reveal.shown[k] = std::all_of(
            goals.begin(), goals.end(), [&folders](const Goal& goal) { return goalholds(goal, folders); });
    }
    return reveal;
}

PasswordReveal readpasswordreveal()
{
    QList<VisitedFolder> folders;
    for (const QString& folder : passwordfolders()) folders.append(visitfolder(folder));
    return revealpasswords(folders);
}

int matchingpassword(const QString& entry)
{
    for (int k = 1; k <= passwordCount; ++k)
        if (entry == password(k)) return k;
    return 0;
}

QString hiddenpageaddress() { return u"★"_s + hiddenPagePath() + u".html★"_s; }

}  // namespace n7v
