// Start, countdown, play, abort and the end of a game in the game window.
#include "ui/game/frmbase.h"

#include "core/common/numbertext.h"
#include "core/game/customwords.h"
#include "core/game/finishgame.h"
#include "core/game/gameround.h"
#include "core/game/modepreparation.h"
#include "core/game/playedgame.h"
#include "core/platform/clock.h"
#include "core/platform/random.h"
#include "ui/common/offthread.h"
#include "ui/records/frmscore.h"

#include <QApplication>

namespace n7v {
namespace {

QString captionof(char16_t character) { return character ? QString(QChar(character)) : QString(); }

}  // namespace

// The mode's records and word lists are read and prepared on another thread, so that
// the window shows (and answers) at once, whatever the number of saved games.
void frmbase::preparemode()
{
    runoffthread<std::shared_ptr<PreparedMode>>(
        this, [state = state_] { return std::make_shared<PreparedMode>(n7v::preparemode(state)); },
        [this](const std::shared_ptr<PreparedMode>& prepared) { showprepared(*prepared); });
}

// A mode that cannot make a game keeps Start disabled and says why.
void frmbase::showprepared(PreparedMode& prepared)
{
    state_ = std::move(prepared.state);
    showtotals();
    lblkeikenhit->setText(Str(state_.records.keiken.keikenhit) + QStringLiteral("打"));
    if (prepared.setup.ok) {
        keylayout_ = state_.nyuuryoku == InputMethod::kana ? KeyLayout::PhysicalJis : KeyLayout::PrintedCharacters;
        game_ = std::move(prepared.game);
        cmdstart->setEnabled(true);
    } else {
        showmessage(prepared.setup.message);
    }
    lblclearmojisuu->setText(QString::number(state_.clearmojisuu));
    if (state_.recordsdamaged) showmessage(state_.recordsmessage);
    ready_ = true;
    emit ready();
}

void frmbase::cmdstart_Click()
{
    if (game_) resetgame();  // no game when the mode could not be set up
}

// Clears the play screen and starts the countdown (and the custom-word music).
void frmbase::resetgame()
{
    for (QuestionLine line : {QuestionLine::Display, QuestionLine::Hiragana, QuestionLine::Romaji})
        if (viewscroll(line)) lines_->drawscrolling(line, QString());
    for (QuestionLine line : allQuestionLines)
        if (viewkotei(line)) lines_->clearrows(line);
    game_->resetgame();
    lblhiraganahit->setText(QStringLiteral("0"));
    lblhits->setText(QStringLiteral("0"));
    lblmiss->setText(QStringLiteral("0"));
    lblhitmiss->clear();
    lblseigoritu->setText(QStringLiteral("-"));
    lblnexttype->clear();
    lblnexttype2->clear();
    lblnexttypen->clear();
    lbltime->setText(QStringLiteral("60"));
    showtotals();

    countdown_ = readtimesetting().starttimekankaku;
    lbltimestart->setText(QString::number(countdown_));
    lbltimestart->show();
    timestart.start();
    startmusic();
}

void frmbase::startmusic()
{
    if (!playsjisakumusic(state_.row, state_.jisaku)) return;
    mediajisakumusic->open(state_.jisaku.jisakumusic);
    mediajisakumusic->play();
}

void frmbase::timestart_Timer()
{
    --countdown_;
    lbltimestart->setText(QString::number(countdown_));
    if (countdown_ > 0) return;
    timestart.stop();
    lbltimestart->hide();
    cmdbreak->setEnabled(true);
    cmdstart->setEnabled(false);
    startround();
}

// The end of the countdown: the records are checked, the question text is built and
// typing starts.
void frmbase::startround()
{
    n7v::startround(state_, apprandom());
    if (state_.fuseiflag == 1) showfusei();
    game_->startgame(gametextof(state_.text), state_.clearmojisuu);
    markstart(state_, game_->statistics().starttime(), game_->clockstart());
    showlines();
    showfigures();
    showkeyguide();
}

void frmbase::Form_KeyDown(int keycode, int shift)
{
    if (!game_ || !game_->inplay()) return;
    const KeyOutcome outcome = game_->keydown(keycode, shift);
    if (!outcome.judged) return;
    if (outcome.miss) QApplication::beep();
    showlines();
    showfigures();
    if (outcome.guidemoved) showkeyguide();
    if (outcome.finished) endgame();
}

void frmbase::cmdbreak_Click()
{
    cmdstart->setEnabled(true);
    cmdbreak->setEnabled(false);
    const qint64 hits = game_->statistics().hits();
    game_->abort();
    const SaveResult saved = abortgame(state_, hits);
    if (!saved.ok) showmessage(saved.message);
    resetgame();
}

// The clear count is reached: the records are written and the result shown.
void frmbase::endgame()
{
    if (playsjisakumusic(state_.row, state_.jisaku)) mediajisakumusic->stop();
    if (keyhairetu_.keyguide == 1) guide_->clear();  // no key is next once the game is over
    FinishPlan plan = planfinish(state_, figuresof(*game_, state_.text));
    if (!plan.writes) {
        showoutcome(completefinish(state_, std::move(plan), true, QString()));
        return;
    }
    // Start and return wait for the records; the window keeps drawing meanwhile.
    cmdbreak->setEnabled(false);
    cmdreturn->setEnabled(false);
    releasesaving();
    saved_ = std::make_shared<SavedGame>();
    saving_ = std::make_unique<RecordSaving>(writing(plan.save, saved_), this);
    pending_ = std::move(plan);
    connect(saving_.get(), &RecordSaving::landed, this, &frmbase::savelanded);
    connect(saving_.get(), &RecordSaving::finished, this, &frmbase::savefinished);
}

// The result is in the files; the copies of the games below it may still be moving.
void frmbase::savelanded(bool written, const QString& error)
{
    cmdreturn->setEnabled(true);
    pending_.after = std::move(*saved_);
    showoutcome(completefinish(state_, std::move(pending_), written, error));
}

void frmbase::savefinished() { saving_.reset(); }

// A save still renumbering copies finishes on its own thread; waiting for it here
// would freeze the window for its whole length.
void frmbase::releasesaving()
{
    if (!saving_) return;
    RecordSaving* saving = saving_.release();
    disconnect(saving, nullptr, this, nullptr);
    connect(saving, &RecordSaving::finished, saving, &QObject::deleteLater);
}

void frmbase::showoutcome(const FinishResult& result)
{
    switch (result.outcome) {
    case FinishResult::saved:
        lblkeikenkaisuu->setText(Str(state_.records.keiken.keikenkaisuu) + QStringLiteral("回"));
        lblkeikensec->setText(Str(state_.records.keiken.keikensec) + QStringLiteral("秒"));
        lblseigoritu->setText(state_.seigoritu);
        showresult();
        break;
    case FinishResult::flagged: showfusei(); break;
    case FinishResult::notsaved: showmessage(result.message); break;
    case FinishResult::notplaying: break;
    }
    cmdstart->setEnabled(true);
    cmdbreak->setEnabled(false);
}

void frmbase::showresult()
{
    frmscore& screen = frmscore::showresult(context_, *this, chosen_);
    resultwindow_ = &screen;
    // The screen gives the frame its own caption; back in this window, the frame
    // shows this window's again.
    connect(&screen, &frmscore::closed, this, &frmbase::showcaptiononframe, Qt::UniqueConnection);
}

// The records were edited: the window becomes the notice and offers no way on.
void frmbase::showfusei()
{
    cmdstart->hide();
    cmdbreak->hide();
    cmdreturn->hide();
    txtfusei->move(0, 0);
    txtfusei->setPlainText(fuseitext(state_.segettime, state_.clocksec, appclock().now()));
    txtfusei->raise();
}

void frmbase::showlines()
{
    if (viewscroll(QuestionLine::Romaji)) lines_->drawscrolling(QuestionLine::Romaji, game_->romalinetext());
    if (viewscroll(QuestionLine::Hiragana)) lines_->drawscrolling(QuestionLine::Hiragana, game_->hiraganalinetext());
    if (viewscroll(QuestionLine::Display)) lines_->drawscrolling(QuestionLine::Display, game_->kanjilinetext());
    if (viewkotei(QuestionLine::Romaji)) showfixedrows(QuestionLine::Romaji, game_->englishrows());
    if (viewkotei(QuestionLine::Hiragana)) showfixedrows(QuestionLine::Hiragana, game_->hiraganarows());
    if (viewkotei(QuestionLine::Display)) showfixedrows(QuestionLine::Display, game_->kanjirows());
}

void frmbase::showfixedrows(QuestionLine line, const FixedRows& rows)
{
    for (int row = 0; row < 2; ++row)
        for (int cell = 1; cell <= FixedRows::cellcount; ++cell)
            lines_->setcell(line, row, cell, captionof(rows.caption(row, cell)), rows.filled(row, cell));
    lines_->setarrowrow(line, rows.arrowrow());
}

void frmbase::showfigures()
{
    const HitStatistics& stats = game_->statistics();
    lblhitmiss->setText(stats.hitmisstext());
    lblhits->setText(QString::number(stats.hits()));
    lblmiss->setText(QString::number(stats.miss()));
    lbltime->setText(stats.timetext());
    lblsokudo->setText(stats.sokudotext());
    lblhitkanbyou->setText(stats.hitkanbyoutext());
    lblsokudohiragana->setText(stats.sokudohiraganatext());
    lblhiraganahit->setText(QString::number(game_->hiraganahit()));
    if (stats.hits() + stats.miss() > 0) lblseigoritu->setText(stats.seigoritu());
    lblnexttype->setText(game_->nexttypetext());
    lblnexttype2->setText(game_->nexttype2text());
    lblnexttypen->setText(game_->nexttypentext());
    lblkeikenhit->setText(Str(state_.records.keiken.keikenhit + stats.hits()) + QStringLiteral("打"));
}

void frmbase::showkeyguide()
{
    if (keyhairetu_.keyguide != 1) return;
    for (int code : KeyboardGuide::typingkeycodes()) guide_->setfilled(code, game_->keyguide().filled(code));
}

}  // namespace n7v
