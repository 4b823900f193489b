/*
 * Reads and validates a custom word file. readbytes opens only a regular file and enforces the
 * size limit, and decodewordfile chooses UTF-8 or code page 932. linesof splits the text, and
 * readcustomwordfile pairs display and reading lines while applying the word and line limits. Each
 * failure becomes a refusal carrying a Japanese message for the window. readjisaku and
 * customwordkanacount consume the resulting word list.
 */
#include "core/game/customwords.h"

#include "core/common/codepage.h"
#include "core/common/fileops.h"
#include "core/common/modetable.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>
#include <utility>

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

// A refusal always carries no words, so a caller never sees a partial list.
CustomWordFile refusal(const QString& message) { return {false, message, {}}; }

QString cannotread(const QString& path)
{
    return u"自作ワードファイル「%1」を読めません。自作ワード設定でファイルを選び直してください。"_s.arg(path);
}

// At most one byte beyond the limit is read.
bool readbytes(const QString& path, QByteArray& bytes, QString& message)
{
    QFile file(path);
    switch (openregularfile(file)) {
    case FileOpened::yes: break;
    case FileOpened::cannotOpen: message = cannotread(path); return false;
    case FileOpened::notRegular:
        message
            = u"「%1」はフォルダーか装置で、自作ワードファイルとして読めません。自作ワード設定でファイルを選び直してください。"_s
                  .arg(path);
        return false;
    }
    // Any empty result from readwithin is reported as a file too large.
    std::optional<QByteArray> read = readwithin(file, jisakufilelimit);
    if (read) {
        bytes = *std::move(read);
        return true;
    }
    message = u"自作ワードファイル「%1」が大きすぎます。%2MBまでのファイルにしてください。"_s.arg(path).arg(
        jisakufilelimit / (qint64(1024) * 1024));
    return false;
}

// A file with the UTF-8 byte order mark is UTF-8; otherwise a file that is
// valid UTF-8 is taken as UTF-8 (what editors on this system write), and any
// other as code page 932 (what Windows editors write).
bool decodewordfile(const QByteArray& bytes, QString& text)
{
    static const QByteArray utf8mark("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(utf8mark);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The BOM is stripped before decoding so it does not become the first character of the first
    // display line.
    text = utf8.decode(marked ? bytes.mid(utf8mark.size()) : bytes);
    if (!utf8.hasError()) return true;
    // A file marked as UTF-8 that fails to decode is refused rather than retried as code page 932.
    if (marked) return false;
    bool valid = false;
    text = decodecp932(bytes, &valid);
    return valid;
}

// The lines of the text; a line end at the very end of the file closes the last
// line and does not begin another.
QStringList linesof(QString text)
{
    // CR LF must be replaced before lone CR; otherwise each CR LF would become two breaks, and the
    // resulting empty line would end the word list early.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b", "" and the trailing empty entry is removed.
    if (text.endsWith(u'\n')) lines.removeLast();
    return lines;
}

}  // namespace

QString jisakureading(const QString& display, const QString& reading)
{
    QString marked = reading;
    marked.replace(u'/', QChar(groupMark));
    // The "-" test runs after the "/" replacement, so only a bare "-" means the display text.
    if (marked == u"-"_s) marked = display;
    // A reading with group marks is usually longer than its display text and is kept as is. For
    // example, display "漢字" with reading "かん/じ" gives "かん・じ", of size 4 against 2. One-character
    // readings are kept too.
    if (marked.size() != display.size() || marked.size() < 2) return marked;
    QString split;
    // Equal lengths mean one reading character per display character, so each character becomes
    // its own group: "かな" read as "かな" gives "か・な".
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (i > 0) split += QChar(groupMark);
        split += marked.at(i);
    }
    return split;
}

CustomWordFile readcustomwordfile(const QString& path)
{
    QByteArray bytes;
    QString message;
    if (!readbytes(path, bytes, message)) return refusal(message);
    QString text;
    if (!decodewordfile(bytes, text))
        return refusal(
            u"自作ワードファイル「%1」の文字コードを読めません。UTF-8 かシフトJIS（コードページ932）で保存してください。"_s
                .arg(path));
    const QStringList lines = linesof(text);
    CustomWordFile file;
    // The first empty display line, or the end of the file, ends the list.
    for (qsizetype i = 0; i < lines.size() && !lines.at(i).isEmpty(); i += 2) {
        // The check runs before appending, so exactly jisakuwordlimit words are accepted and one
        // more pair is refused.
        if (file.words.size() == jisakuwordlimit)
            return refusal(u"自作ワードファイル「%1」の単語が多すぎます。%2語までにしてください。"_s.arg(path).arg(
                jisakuwordlimit));
        // A non-empty display line on the last line has no reading line to pair with.
        if (i + 1 == lines.size())
            return refusal(u"自作ワードファイル「%1」の最後の単語に読みの行がありません。"_s.arg(path));
        // Both lines of the pair are checked; line + 1 turns the 0-based index into the line
        // number shown to the user.
        for (qsizetype line = i; line <= i + 1; ++line)
            if (lines.at(line).size() > jisakulinelimit)
                return refusal(
                    u"自作ワードファイル「%1」の%2行目が長すぎます。1行は%3文字までにしてください。"_s.arg(path)
                        .arg(line + 1)
                        .arg(jisakulinelimit));
        file.words.append({lines.at(i), jisakureading(lines.at(i), lines.at(i + 1))});
    }
    // A file whose first line is empty yields no words and is refused.
    if (file.words.isEmpty()) return refusal(u"自作ワードファイル「%1」に単語がありません。"_s.arg(path));
    file.ok = true;
    return file;
}

qint64 customwordkanacount(const QList<CustomWord>& words, bool separated)
{
    qint64 count = 0;
    // Group marks are not typed, so "か・な" counts 3 - 1 = 2.
    for (const CustomWord& word : words) count += word.reading.size() - word.reading.count(QChar(groupMark));
    // With separators, n words add n - 1 separators; an empty list adds none.
    if (separated && !words.isEmpty()) count += words.size() - 1;
    return count;
}

CustomWordsResult readjisaku(const QString& jisakuword, WordLists& words)
{
    // Cleared before reading, so a refusal leaves an empty list and a zero count.
    words.tangolist.clear();
    words.tangocount = 0;
    const CustomWordFile file = readcustomwordfile(jisakuword);
    if (!file.ok) return {false, file.message};
    for (const CustomWord& word : file.words) words.tangolist << word.reading + QChar(entrySpace) + word.display;
    // The count fits qint16 because readcustomwordfile refuses more than jisakuwordlimit words.
    words.tangocount = qint16(file.words.size());
    return {true, QString()};
}

bool playsjisakumusic(const mode* row, const JisakuSettings& jisaku)
{
    // Music plays only for a custom-word mode whose setting is exactly 1.
    return playscustomwords(row) && jisaku.jisakumusicsaisei == 1;
}

}  // namespace n7v
