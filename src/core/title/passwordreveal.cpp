#include "core/title/passwordreveal.h"

#include "core/common/modetable.h"
#include "core/game/recordset.h"

#include <QtNumeric>

#include <algorithm>
#include <cmath>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// One speed goal: any mode of its title buttons at or above the threshold (kana per
// minute); a paired button stands for both its modes.
struct Goal {
    QStringList titlebuttons;
    qint64 threshold;
};

const QStringList tangomodes = {u"cmdtango"_s};
const QStringList randommodes = {u"cmdrandom"_s};
const QStringList placemodes = {u"cmdplace"_s};
const QStringList englishmodes = {u"cmdenglish"_s};
const QStringList alphabetmodes = {u"cmdalphabet"_s};

// Row k's goals; every one of them must hold.
const std::array<QList<Goal>, passwordCount + 1>& rowgoals()
{
    static const std::array<QList<Goal>, passwordCount + 1> goals = {{
        {},
        {{tangomodes, 150}},
        {{englishmodes, 220}},
        {{alphabetmodes, 150}},
        {{{u"cmdnumber"_s, u"cmdtenkey"_s}, 150}},
        {{{u"cmdalphabetsuuji"_s}, 150}},
        {{{u"cmdkigou"_s}, 70}},
        {{tangomodes, 250}, {randommodes, 150}, {{u"cmdalphabet2"_s}, 120}},
        {{tangomodes, 300}},
        {{tangomodes, 350}},
        {{englishmodes, 700}},
        {{tangomodes, 450}, {randommodes, 300}},
        {{tangomodes, 650}, {placemodes, 650}, {alphabetmodes, 650}, {englishmodes, 850}},
    }};
    return goals;
}

QStringList foldersof(const Goal& goal)
{
    QStringList folders;
    for (const QString& button : goal.titlebuttons) folders += foldersofbutton(button);
    return folders;
}

bool goalholds(const Goal& goal, const QList<VisitedFolder>& folders)
{
    const QStringList goalfolders = foldersof(goal);
    for (const VisitedFolder& visited : folders)
        if (visited.best && goalfolders.contains(visited.folder) && visited.best->reaches(goal.threshold)) return true;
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
    static const QStringList folders = [] {
        QStringList visited;
        for (const mode* m : modesinorder(&mode::passwordvisit)) visited.append(m->folder);
        return visited;
    }();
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

QString hiddenpageaddress() { return u"★"_s + hiddenpagepath() + u".html★"_s; }

}  // namespace n7v
