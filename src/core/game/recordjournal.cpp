#include "core/game/recordjournal.h"

#include "core/common/fileops.h"
#include "core/game/journalnames.h"
#include "core/game/recordtransaction.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// Stand-ins for missing copies are written after the commit point, so a journal
// of this format carries them; an earlier version, which wrote them before its
// commit point, would leave the gaps to its renumbering.
const QByteArray journalHeader = "n7v record journal 4";
// Journals of the formats before may still be left by a save of an earlier version
// cut short: they are carried out under the same name rules. The one before has
// the checksum and no stand-ins; the one before that has neither.
const QByteArray checkedJournalHeader = "n7v record journal 3";
const QByteArray uncheckedJournalHeader = "n7v record journal 2";
// A save's journal names some twenty files and holds one history row; a file far
// larger than that was not written by a save.
constexpr qint64 journalSizeLimit = 1 << 20;
// Far beyond any ranking, and small enough that no count of steps overflows.
constexpr qint64 rankLimit = qint64(1) << 40;

QByteArray encodepath(const QString& path) { return QUrl::toPercentEncoding(path); }
QString decodepath(const QByteArray& text) { return QUrl::fromPercentEncoding(text); }

QByteArray checksum(QByteArrayView written)
{
    return QCryptographicHash::hash(written, QCryptographicHash::Sha256).toHex();
}

std::optional<QByteArray> frombase64(const QByteArray& text)
{
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
}

// A whole number as the journal writes it: digits only, no sign, no blank.
bool journalnumber(const QByteArray& text, qint64& number)
{
    bool ok = false;
    number = text.toLongLong(&ok);
    return ok && number >= 0 && QByteArray::number(number) == text;
}

// Whether a listed entry is a file itself, not a link, a folder or anything else.
bool isplainfile(DIR* dir, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_REG;
    struct stat info { };
    return ::fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

qint64 RecordJournal::steps() const
{
    qint64 steps = appends.size() + empties.size() + rewrites.size();
    for (const Shift& s : shifts) steps += s.last - s.first + 2;
    return steps;
}

bool RecordJournal::aftershifts(const Pair& rewrite) const
{
    const QString folder = folderof(rewrite.second);
    return std::any_of(shifts.begin(), shifts.end(), [&folder](const Shift& s) { return folderof(s.stem) == folder; });
}

QByteArray RecordJournal::text() const
{
    QByteArray out = journalHeader + '\n';
    for (const Append& a : appends)
        out += "append\t" + encodepath(a.path) + '\t' + QByteArray::number(a.size) + '\t' + a.bytes.toBase64() + '\n';
    for (const Pair& e : empties) out += "empty\t" + encodepath(e.first) + '\t' + encodepath(e.second) + '\n';
    for (const Pair& r : rewrites) out += "rewrite\t" + encodepath(r.first) + '\t' + encodepath(r.second) + '\n';
    for (const Shift& s : shifts)
        out += "shift\t" + encodepath(s.stem) + '\t' + QByteArray::number(s.first) + '\t' + QByteArray::number(s.last)
            + '\t' + encodepath(s.placed) + '\t' + s.standin.value_or(QByteArray()).toBase64() + '\n';
    out += "end\t" + QByteArray::number(entries()) + '\t' + checksum(out) + '\n';
    return out;
}

// One cut short was never committed, and one whose checksum does not match its
// entries was damaged on the disk, where a changed digit of a rank could overwrite
// a game's copies. A journal is a header, entries and an end line, each ending
// with a line feed; anything after the end line was not written by a save.
bool RecordJournal::parse(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 3 || !lines.last().isEmpty()) return false;
    const QByteArray& header = lines.first();
    const bool current = header == journalHeader;
    const bool checked = current || header == checkedJournalHeader;
    if (!checked && header != uncheckedJournalHeader) return false;
    const QByteArray& endline = lines.at(lines.size() - 2);
    const QList<QByteArray> end = endline.split('\t');
    if (end.first() != "end" || end.size() != (checked ? 3 : 2)) return false;
    if (checked && end.at(2) != checksum(QByteArrayView(text).chopped(endline.size() + 1))) return false;
    for (qsizetype i = 1; i < lines.size() - 2; ++i)
        if (!parseentry(lines.at(i).split('\t'), current)) return false;
    return end.at(1) == QByteArray::number(entries());
}

// Each entry names only what a save or a deletion writes (journalnames.h), and
// no more of it than one writes: the history row once, each folder set aside
// once, each file rewritten once, each set of copies renumbered once.
bool RecordJournal::parseentry(const QList<QByteArray>& f, bool current)
{
    const QByteArray& kind = f.first();
    if (kind == "append" && f.size() == 4) return parseappend(f);
    if (kind == "shift") return parseshift(f, current);
    if (f.size() != 3) return false;
    const Pair pair{decodepath(f.at(1)), decodepath(f.at(2))};
    if (kind == "empty" && isasidename(pair.first, pair.second)) {
        if (std::any_of(empties.begin(), empties.end(), [&](const Pair& e) { return e.first == pair.first; }))
            return false;
        empties.append(pair);
        return true;
    }
    if (kind == "rewrite" && isrecordfilename(pair.second) && istemporaryof(pair.first, pair.second)) {
        if (std::any_of(rewrites.begin(), rewrites.end(), [&](const Pair& r) { return r.second == pair.second; }))
            return false;
        rewrites.append(pair);
        return true;
    }
    return false;
}

bool RecordJournal::parseappend(const QList<QByteArray>& f)
{
    Append a{decodepath(f.at(1)), 0, {}};
    const std::optional<QByteArray> bytes = frombase64(f.at(3));
    if (!appends.isEmpty() || a.path != historyName || !journalnumber(f.at(2), a.size) || !bytes) return false;
    a.bytes = *bytes;
    appends.append(a);
    return true;
}

bool RecordJournal::parseshift(const QList<QByteArray>& f, bool current)
{
    if (f.size() != (current ? 6 : 5)) return false;
    Shift s{decodepath(f.at(1)), 0, 0, decodepath(f.at(4)), {}};
    if (!isrankfilestem(s.stem) || !journalnumber(f.at(2), s.first) || !journalnumber(f.at(3), s.last) || s.first < 1
        || s.first > s.last || s.last > rankLimit || !istemporaryof(s.placed, rankedfilename(s.stem, s.first)))
        return false;
    if (current && !(s.standin = frombase64(f.at(5)))) return false;
    // A second renumbering of the same copies would move each of them twice.
    if (std::any_of(shifts.begin(), shifts.end(), [&](const Shift& other) { return other.stem == s.stem; }))
        return false;
    shifts.append(s);
    return true;
}

QString damagedjournal(const QString& path)
{
    return u"記録の保存が途中で止まり、その記録「%1」も壊れています。"_s.arg(path);
}

bool readjournal(const QString& path, RecordJournal& journal, QString* error)
{
    const std::optional<QByteArray> text = readregularfile(path, journalSizeLimit);
    // A journal that is not whole was never renamed into place by a finished
    // write; only a damaged disk leaves one, and then nothing is guessed.
    if (text && journal.parse(*text)) return true;
    if (error && entryat(path) != Entry::missing) *error = damagedjournal(path);
    return false;
}

QString folderof(const QString& relative) { return relative.section(u'/', 0, -2); }

std::vector<qint64> rankspresent(const QString& stem, qint64 first, qint64 last, QString* notfile)
{
    std::vector<qint64> present;
    const QByteArray prefix = QFile::encodeName(QFileInfo(stem).fileName()) + ' ';
    DIR* dir = ::opendir(QFile::encodeName(QFileInfo(stem).path()).constData());
    if (!dir) return present;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(".dat")) continue;
        const QByteArrayView digits = name.sliced(prefix.size(), name.size() - prefix.size() - 4);
        qint64 rank = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
        const bool plain = !digits.isEmpty() && digits.front() >= '0' && digits.front() <= '9'
            && (digits.size() == 1 || digits.front() != '0');  // as Str writes it
        if (!plain || error != std::errc() || end != digits.data() + digits.size() || rank < first || rank > last)
            continue;
        present.push_back(rank);
        if (notfile && !isplainfile(dir, *entry)) *notfile = rankedfilename(stem, rank);
    }
    ::closedir(dir);
    std::sort(present.begin(), present.end());
    return present;
}

namespace {

// The problems of what stands at the names a journal gives, one by one.
class EntryCheck {
public:
    explicit EntryCheck(const QString& folder)
        : folder_(folder)
    {
    }

    void expect(const QString& relative, std::initializer_list<Entry> expected)
    {
        if (!problem_.isEmpty()) return;
        const QString path = folder_ + relative;
        const Entry found = entryat(path);
        if (std::find(expected.begin(), expected.end(), found) == expected.end()) problem_ = entryerror(path, found);
    }
    void fail(const QString& problem)
    {
        if (problem_.isEmpty()) problem_ = problem;
    }
    const QString& problem() const { return problem_; }

private:
    QString folder_;
    QString problem_;
};

}  // namespace

// A rename into a folder that is gone would look like one already done, and a
// link where a record folder or file belongs would take the change out of the
// mode folder (or fail it there, half way).
QString journalproblem(const QString& folder, const RecordJournal& journal, CopiesChecked copies)
{
    EntryCheck check(folder);
    QSet<QString> folders;
    for (const RecordJournal::Append& a : journal.appends) check.expect(a.path, {Entry::file});
    for (const RecordJournal::Pair& r : journal.rewrites) {
        check.expect(r.second, {Entry::missing, Entry::file});
        check.expect(r.first, {Entry::missing, Entry::file});
        const QString into = folderof(r.second);
        const bool emptied = std::any_of(journal.empties.begin(), journal.empties.end(),
            [&into](const RecordJournal::Pair& e) { return e.first == into + u'/'; });
        if (!emptied) folders.insert(into);
    }
    for (const RecordJournal::Shift& s : journal.shifts) {
        folders.insert(folderof(s.stem));
        check.expect(s.placed, {Entry::missing, Entry::file});
        // The copies it moves, and the one it replaces after the last, must be files:
        // a rename of a folder or onto one would stop the renumbering half way.
        QString notfile;
        if (copies == CopiesChecked::yes) rankspresent(folder + s.stem, s.first, s.last + 1, &notfile);
        if (!notfile.isEmpty()) check.fail(entryerror(notfile, entryat(notfile)));
    }
    for (const RecordJournal::Pair& e : journal.empties) {
        check.expect(e.first.chopped(1), {Entry::missing, Entry::folder});
        check.expect(e.second, {Entry::missing, Entry::folder});
    }
    folders.remove(QString());  // the mode folder itself lies where the player put it
    for (const QString& into : std::as_const(folders)) check.expect(into, {Entry::folder});
    return check.problem();
}

}  // namespace n7v
