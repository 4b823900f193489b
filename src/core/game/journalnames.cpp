/*
 * Builds and checks the names a records journal may hold. Each check accepts only the shape its
 * builder makes, so a name no save writes fails. Temporaries lie flat in the mode folder with one
 * of two endings, and rank folders that are set aside carry a time and a count.
 */
#include "core/game/journalnames.h"

#include "core/game/resetstate.h"

#include <algorithm>
#include <array>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView asideMark = u".deleted-";
// Every check below tries both endings, so the temporary of a queued change passes as well as an
// ordinary one.
const std::array<QString, 2> suffixes{temporarySuffix, queuedSuffix};

// One name of a folder's entry as a save writes it.
bool plainname(QStringView name)
{
    // Rejects empty names, "." and "..", any slash, control characters below space, and DEL.
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c == u'/' || c < u' ' || c == u'\x7f'; });
}

bool alldigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A rank as Str writes it: 1 or more, no leading zero, no sign.
bool isrank(QStringView digits) { return alldigits(digits) && digits.front() != u'0'; }

}  // namespace

QString temporaryname(QStringView relative, QStringView suffix)
{
    // Slashes become spaces so the temporary lies flat in the mode folder: "dakenkeyrank/dakenkey
    // 3.dat" gives "dakenkeyrank dakenkey 3.dat.writing".
    return relative.toString().replace(u'/', u' ').append(suffix);
}

bool istemporaryname(QStringView name)
{
    return plainname(name) && std::any_of(suffixes.begin(), suffixes.end(), [name](const QString& suffix) {
        // The name must be longer than its ending, so a bare ".writing" is not a temporary.
        return name.size() > suffix.size() && name.endsWith(suffix);
    });
}

bool istemporaryof(QStringView temporary, QStringView relative)
{
    return std::any_of(suffixes.begin(), suffixes.end(),
        [&](const QString& suffix) { return temporary == temporaryname(relative, suffix); });
}

bool isrankfolder(QStringView relative) { return rankFolders.contains(relative); }

bool isrecordfilename(QStringView relative)
{
    const QList<ResetFile>& files = resetstatefiles();
    if (!relative.contains(u'/'))
        return std::any_of(
            files.begin(), files.end(), [relative](const ResetFile& file) { return file.name == relative; });
    for (const QString& stem : rankFileStems) {
        const QString start = stem + u' ';
        // After the stem and its space must come a rank with no leading zero:
        // "dakenkeyrank/dakenkey 3.dat" passes, while "dakenkeyrank/dakenkey 03.dat" and
        // "dakenkeyrank/dakenkey 3/x.dat" fail.
        if (relative.startsWith(start) && relative.endsWith(u".dat"))
            return isrank(relative.sliced(start.size()).chopped(4));
    }
    return false;
}

bool isrankfilestem(QStringView relative) { return rankFileStems.contains(relative); }

QString asidename(QStringView rankfolder, qint64 milliseconds, qint64 count)
{
    return rankfolder.chopped(1).toString().append(asideMark) + QString::number(milliseconds) + u'-'
        + QString::number(count);
}

bool isasidename(QStringView rankfolder, QStringView aside)
{
    if (!isrankfolder(rankfolder)) return false;
    const QString start = rankfolder.chopped(1).toString().append(asideMark);
    if (!aside.startsWith(start)) return false;
    const QStringView numbers = aside.sliced(start.size());
    const qsizetype dash = numbers.indexOf(u'-');
    // Splits at the first dash, and both runs must be non-empty digits: "12-3-4" fails because
    // "3-4" is not all digits.
    return dash >= 0 && alldigits(numbers.first(dash)) && alldigits(numbers.sliced(dash + 1));
}

bool isasidename(QStringView aside)
{
    return std::any_of(rankFolders.begin(), rankFolders.end(),
        [aside](const QString& rankfolder) { return isasidename(rankfolder, aside); });
}

}  // namespace n7v
