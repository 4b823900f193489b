#include "ui/records/frmscorechoose.h"

#include "core/common/modetable.h"
#include "ui/common/controls.h"
#include "ui/common/frametable.h"
#include "ui/common/windowframe.h"
#include "ui/records/bringtofront.h"

#include <QLabel>
#include <QPushButton>

namespace n7v {

namespace {

constexpr double leftColumn = 2400;
constexpr double rightColumn = 4920;
constexpr double modeButtonWidth = 2535;
constexpr double modeButtonHeight = 375;

struct ModeButtonLayout {
    QPushButton* frmscorechoose::*member;
    const char* name;
    const char16_t* caption;
    const char16_t* folder;
    double top;
    bool right;
};

const ModeButtonLayout modeButtonLayout[] = {
    {&frmscorechoose::cmdtango, "cmdtango", u"日本語ローマ字(&A)", u"data/tango/", 600, false},
    {&frmscorechoose::cmdkanatango, "cmdkanatango", u"日本語かな(&B)", u"data/kanatango/", 600, true},
    {&frmscorechoose::cmdenglish, "cmdenglish", u"英語(&C)", u"data/english/", 960, false},
    {&frmscorechoose::cmdrandom, "cmdrandom", u"日本語ランダムローマ字(&D)", u"data/random/", 1440, false},
    {&frmscorechoose::cmdkanarandom, "cmdkanarandom", u"日本語ランダムかな(&E)", u"data/kanarandom/", 1440, true},
    {&frmscorechoose::cmdalphabet, "cmdalphabet", u"アルファベット(&F)", u"data/alphabet/", 1800, false},
    {&frmscorechoose::cmdnumber, "cmdnumber", u"最上段数字(&G)", u"data/number/", 2160, false},
    {&frmscorechoose::cmdtenkey, "cmdtenkey", u"テンキー数字(&H)", u"data/tenkey/", 2520, false},
    {&frmscorechoose::cmdalphabetsuuji, "cmdalphabetsuuji", u"アルファベット数字(&I)", u"data/alphabetsuuji/", 2880,
        false},
    {&frmscorechoose::cmdkigou, "cmdkigou", u"記号(&J)", u"data/kigou/", 3240, false},
    {&frmscorechoose::cmdalphabet2, "cmdalphabet2", u"大小アルファベット(&K)", u"data/alphabet2/", 3600, false},
    {&frmscorechoose::cmdjisaku, "cmdjisaku", u"自作ワードローマ字(&L)", u"data/jisaku/", 3960, false},
    {&frmscorechoose::cmdkanajisaku, "cmdkanajisaku", u"自作ワードかな(&M)", u"data/kanajisaku/", 3960, true},
    {&frmscorechoose::cmdplace, "cmdplace", u"日本国地名ローマ字(&N)", u"data/place/", 4440, false},
    {&frmscorechoose::cmdkanaplace, "cmdkanaplace", u"日本国地名かな(&O)", u"data/kanaplace/", 4440, true},
    {&frmscorechoose::cmdallkey, "cmdallkey", u"全てのキー(&P)", u"data/allkey/", 4800, false},
    {&frmscorechoose::cmdallrandom, "cmdallrandom", u"日本語allランダムローマ字(&Q)", u"data/allrandom/", 5160, false},
    {&frmscorechoose::cmdkanaallrandom, "cmdkanaallrandom", u"日本語ランダムａｌｌかな(&R)", u"data/kanaallrandom/",
        5160, true},
    {&frmscorechoose::cmdrightalphabet, "cmdrightalphabet", u"右手アルファベット(&S)", u"data/rightalphabet/", 5640,
        false},
    {&frmscorechoose::cmdleftalphabet, "cmdleftalphabet", u"左手アルファベット(&T)", u"data/leftalphabet/", 5640, true},
};

// The mode as the score windows name it: the chooser's caption column of the mode table.
ModeChoice choiceOf(const QString& folder)
{
    const mode* m = findMode(folder);
    if (m) return scorechoice(*m);
    return ModeChoice{folder, makefoldernumber(folder), QString(), InputMethod::roma, QStringLiteral("8k")};
}

}  // namespace

frmscorechoose::frmscorechoose(QWidget* title)
    : RecordWindow(u"frmscorechoose", title)
{
    buildControls();
    setescbutton(cmdreturn);
    Form_Load();
}

void frmscorechoose::buildControls()
{
    imghaikei = new QLabel(this);
    // Esc's button comes first in the tab order, so it holds the focus when the window opens.
    cmdreturn = makebutton(this, QStringLiteral(u"戻る(Esc)"), 8280, 6960, 1335, 375);
    connect(cmdreturn, &QPushButton::clicked, this, &frmscorechoose::cmdreturn_Click);
    for (const ModeButtonLayout& b : modeButtonLayout) {
        QPushButton* button = makebutton(this, QString::fromUtf16(b.caption), b.right ? rightColumn : leftColumn, b.top,
            modeButtonWidth, modeButtonHeight);
        button->setObjectName(QString::fromLatin1(b.name));
        const QString folder = QString::fromUtf16(b.folder);
        connect(button, &QPushButton::clicked, this, [this, folder] { cmdmode_Click(folder); });
        this->*b.member = button;
        modebuttons_.append(button);
    }
    cmdall1rank = makebutton(
        this, QStringLiteral(u"全成績、実績一覧(&Z)"), leftColumn, 6360, modeButtonWidth, modeButtonHeight);
    connect(cmdall1rank, &QPushButton::clicked, this, &frmscorechoose::cmdall1rank_Click);
}

QList<QPushButton*> frmscorechoose::modebuttons() const { return modebuttons_; }

void frmscorechoose::Form_Load()
{
    applyframe(*this, opener(), u"frmscorechoose");
    applyhaikei(*this, *imghaikei);
    enablemodebuttons();
}

// Every mode button is shown: the chooser does not ask which modes are unlocked.
void frmscorechoose::enablemodebuttons()
{
    for (QPushButton* button : modebuttons_) button->setVisible(true);
}

void frmscorechoose::Show() { bringtofront(*this, cmdreturn); }

void frmscorechoose::cmdmode_Click(const QString& folder)
{
    choice = choiceOf(folder);
    emit modeChosen(choice);
}

void frmscorechoose::cmdall1rank_Click() { emit allRequested(); }

void frmscorechoose::cmdreturn_Click()
{
    Form_Unload();
    close();
}

}  // namespace n7v
