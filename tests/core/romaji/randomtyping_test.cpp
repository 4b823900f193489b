// Random kana text from the kana drills, typed by choosing at random, at each
// step, the expected or the alternative key: every game completes with no
// miss, and the romaji line stays in step with the key line.
#include "core/romaji/keyline.h"
#include "core/wordlists/wordlists.h"
#include "typingtestsupport.h"

#include <gtest/gtest.h>

#include <QHash>

#include <random>

namespace n7v {
namespace {

using S = Spelling;

// The readings of a drill list, without the group marks.
QStringList readingsof(void (*builder)(QStringList&, qint16&))
{
    QStringList tangolist;
    qint16 tangocount = 0;
    // The builder fills the list and its count, and only the first tangocount entries are read.
    builder(tangolist, tangocount);
    QStringList readings;
    // Each entry is cut at the first ideographic space (0x3000), and ・ is removed from what is
    // left.
    for (int i = 0; i < tangocount; ++i) readings << tangolist[i].section(QChar(0x3000), 0, 0).remove(u'・');
    return readings;
}

QString randomtext(const QStringList& units, int count, std::mt19937& random)
{
    std::uniform_int_distribution<qsizetype> pick(0, units.size() - 1);
    QString text;
    for (int i = 0; i < count; ++i) text += units[pick(random)];
    return text;
}

// Picks one spelling at random from each group of more than one, and turns xn on or off by a coin
// flip.
KeyViewFlags randomflags(std::mt19937& random)
{
    KeyViewFlags flags;
    for (const QList<Spelling>& group : spellinggroups())
        if (group.size() > 1)
            flags.prefer(group.at(std::uniform_int_distribution<qsizetype>(0, group.size() - 1)(random)));
    flags.set(S::xn, random() % 2);
    return flags;
}

// Where the key line stands when the simulated player reaches each kana.
QHash<int, int> keylinepositions(const QString& kana, const KeyViewFlags& flags, InputMethod input)
{
    KeyEngine engine(flags, input);
    engine.start(kana);
    engine.adjustforkeyline();
    // Maps each kana position the engine reaches to the number of presses made by then, starting
    // with position 0 at press 0.
    QHash<int, int> positions{{engine.kanapos(), 0}};
    for (int keys = 1; keys <= keylinepresses && engine.kanapos() <= kana.size(); ++keys) {
        engine.settypedkey(engine.nextkey());
        engine.acceptkey();
        // A position is recorded only when advanceunit() reports progress, so presses inside a
        // unit add no entries.
        if (engine.advanceunit() > 0) positions[engine.kanapos()] = keys;
        engine.adjustforkeyline();
    }
    return positions;
}

void playrandomly(const QString& kana, const KeyViewFlags& flags, InputMethod input, std::mt19937& random)
{
    EngineSettings settings;
    settings.keyviewflags = flags;
    settings.nyuuryoku = input;
    testing::TypingDriver driver(settings);
    driver.start(kana);
    const QHash<int, int> linepositions = keylinepositions(kana, flags, input);
    // Four keys per kana bound the loop, so a game that stalls fails instead of looping forever.
    const int keylimit = int(kana.size()) * 4;
    int keys = 0;
    while (driver.game.inplay() && keys++ < keylimit) {
        const char16_t alternative = driver.game.nextkey2();
        // When an alternative key exists, a coin flip chooses between it and the expected key.
        const char16_t key = alternative && random() % 2 ? alternative : driver.game.nextkey();
        const KeyOutcome outcome = driver.type(key, 50);
        ASSERT_TRUE(outcome.hit) << "key " << keys << " at kana " << driver.game.kanapos();
        const int kanapos = driver.game.kanapos();
        // romapos is compared only just after a kana is passed, with no pending n and a position
        // recorded for that kana, because a pending n can still change how many keys ん takes.
        if (outcome.kanapassed && !driver.game.engine().pendingn() && linepositions.contains(kanapos)) {
            ASSERT_EQ(driver.game.romapos(), linepositions[kanapos]) << "at kana " << kanapos;
        }
    }
    EXPECT_FALSE(driver.game.inplay()) << "the game did not complete";
    EXPECT_EQ(driver.game.statistics().miss(), 0);
}

TEST(RandomTyping, RomajiUnderRandomPreferencesAlwaysCompletes)
{
    QStringList units = readingsof(makeallrandom);
    // っ, ー and ん are added so that doubling, the long vowel and the n rules come up in the random
    // text.
    units << QString::fromUtf16(u"っ") << QString::fromUtf16(u"ー") << QString::fromUtf16(u"ん");
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const KeyViewFlags flags = randomflags(random);
        const QString kana = randomtext(units, 120, random);
        SCOPED_TRACE(QString("seed %1: %2").arg(seed).arg(kana).toStdString());
        playrandomly(kana, flags, InputMethod::roma, random);
        // Stops at the first fatal failure, so the failing seed is the last one traced.
        if (HasFatalFailure()) return;
    }
}

TEST(RandomTyping, KanaInputAlwaysCompletes)
{
    const QStringList units = readingsof(makekanaallrandom) + readingsof(makeallrandom);
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        const QString kana = randomtext(units, 150, random);
        SCOPED_TRACE(QString("seed %1: %2").arg(seed).arg(kana).toStdString());
        // Kana input is played with default-constructed flags and draws its text from both drill
        // lists.
        playrandomly(kana, KeyViewFlags{}, InputMethod::kana, random);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace n7v
