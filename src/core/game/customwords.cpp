#include "core/game/customwords.h"

#include "core/common/modetable.h"
#include "core/common/recordfile.h"

namespace n7v {

using namespace Qt::StringLiterals;

namespace {

CustomWordsResult refusal(const QString& message) { return {false, message}; }

}  // namespace

QString jisakureading(const QString& display, const QString& reading)
{
    QString marked = reading;
    marked.replace(u'/', QChar(groupMark));
    if (marked == u"-"_s) marked = display;
    if (marked.size() != display.size() || marked.size() < 2) return marked;
    QString split;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (i > 0) split += QChar(groupMark);
        split += marked.at(i);
    }
    return split;
}

CustomWordsResult readjisaku(const QString& jisakuword, WordLists& words)
{
    words.tangolist.clear();
    words.tangocount = 0;
    RecordReader in(jisakuword);
    if (in.problems() & (RecordReader::missingFile | RecordReader::notCodePage932))
        return refusal(
            u"自作ワードファイル「%1」を読めません。自作ワード設定でファイルを選び直してください。"_s.arg(jisakuword));
    QStringList entries;
    while (true) {
        if (in.atEnd())
            return refusal(
                u"自作ワードファイル「%1」の最後に空の行がありません。最後の単語の後に空の行を入れてください。"_s.arg(
                    jisakuword));
        const QString display = in.readLine();
        if (display.isEmpty()) break;
        if (entries.size() == jisakuwordlimit)
            return refusal(u"自作ワードファイル「%1」の単語が多すぎます。%2語までにしてください。"_s.arg(jisakuword)
                               .arg(jisakuwordlimit));
        if (in.atEnd())
            return refusal(u"自作ワードファイル「%1」の最後の単語に読みの行がありません。"_s.arg(jisakuword));
        const QString reading = in.readLine();
        entries << jisakureading(display, reading) + QChar(entrySpace) + display;
    }
    if (entries.isEmpty()) return refusal(u"自作ワードファイル「%1」に単語がありません。"_s.arg(jisakuword));
    words.tangolist = entries;
    words.tangocount = qint16(entries.size());
    return {true, QString()};
}

bool playsjisakumusic(const QString& folder, const JisakuSettings& jisaku)
{
    return isjisakufolder(folder) && jisaku.jisakumusicsaisei == 1;
}

}  // namespace n7v
