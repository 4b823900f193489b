#include "ui/title/frmpassword.h"

#include "core/common/settings.h"
#include "core/title/passwordreveal.h"
#include "ui/common/controls.h"
#include "ui/common/labelclick.h"
#include "ui/title/frmending.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace n7v {

namespace {

constexpr int itemLeft = 480;
constexpr int goalLeft = 2760;
constexpr int passwordLeft = 6000;
constexpr int tableLeft = 240;
constexpr int tableWidth = 9435;
constexpr int cellHeight = 210;
constexpr int gridAbove = 30;  // a row's grid line lies this far above its top
constexpr int cellGap = 60;  // between a cell's text and the next column
constexpr int passwordWidth = 2940;  // up to 閉鎖 at the right end of row 9
constexpr int fuseiTop = 2000;  // over the table

using Member = QLabel* frmpassword::*;

struct GoalLabel {
    Member member;
    const char16_t* text;
};

struct RowLayout {
    int top;
    Member item;
    const char16_t* itemText;
    QList<GoalLabel> goals;  // from top to bottom
};

// The twelve rows: the item each password unlocks and the goals that reveal it.
const RowLayout rowLayout[passwordCount] = {
    {2460, &frmpassword::Label2, u"日本語ランダム", {{&frmpassword::Label1, u"日本語１５０文字以上"}}},
    {2700, &frmpassword::Label6, u"アルファベット", {{&frmpassword::Label16, u"英語２２０文字以上"}}},
    {2940, &frmpassword::Label7, u"数字（最上段、テンキー）",
        {{&frmpassword::Label17, u"アルファベット１５０文字以上"}}},
    {3180, &frmpassword::Label8, u"アルファベット数字",
        {{&frmpassword::Label18, u"数字（最上段かテンキー）１５０文字以上"}}},
    {3420, &frmpassword::Label9, u"記号", {{&frmpassword::Label19, u"アルファベット数字１５０文字以上"}}},
    {3660, &frmpassword::Label10, u"大小アルファベット", {{&frmpassword::Label20, u"記号７０文字以上"}}},
    {3900, &frmpassword::Label11, u"自作ワード",
        {{&frmpassword::Label30, u"日本語ランダム１５０文字以上"},
            {&frmpassword::Label3, u"大小アルファベット１２０文字以上"},
            {&frmpassword::Label21, u"日本語２５０文字以上"}}},
    {4860, &frmpassword::Label32, u"日本国地名", {{&frmpassword::Label33, u"日本語３００文字以上"}}},
    {5100, &frmpassword::Label12, u"謎倉庫アドレス", {{&frmpassword::Label22, u"日本語３５０文字以上"}}},
    {5340, &frmpassword::Label14, u"全てのキー", {{&frmpassword::Label23, u"英語７００文字以上"}}},
    {5580, &frmpassword::Label13, u"日本語allランダム",
        {{&frmpassword::Label24, u"日本語４５０文字以上"}, {&frmpassword::Label38, u"日本語ランダム３００文字以上"}}},
    {6000, &frmpassword::lblhatena, u"？",
        {{&frmpassword::Label35, u"日本語６５０文字以上"}, {&frmpassword::Label36, u"日本国地名６５０文字以上"},
            {&frmpassword::Label39, u"アルファベット６００文字以上"}, {&frmpassword::Label37, u"英語８５０文字以上"}}},
};

// The two boxes: rows 1 to 7 and rows 8 to 12 (row indexes, from 0).
struct Box {
    int top;
    int bottom;
    int firstRow;
    int lastRow;
};
constexpr Box boxes[] = {{2160, 4455, 0, 6}, {4800, 6735, 7, 11}};

QFrame* drawnbox(QWidget* parent, const Box& box)
{
    auto* shape = new QFrame(parent);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    placetwips(*shape, tableLeft, box.top, tableWidth, box.bottom - box.top);
    return shape;
}

void gridline(QWidget* parent, int top)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    placetwips(*line, tableLeft, top, tableWidth, 15);
}

// A table cell whose type shrinks where its column cannot hold the text.
QLabel* celllabel(QWidget* parent, const QString& text, int left, int top, int width, int height = cellHeight)
{
    QLabel* label = makelabel(parent, QString(), left, top, width, height);
    setfittedtext(*label, text);
    return label;
}

QLabel* wrappedlabel(QWidget* parent, const QString& text, int top, int height)
{
    QLabel* label = makelabel(parent, text, tableLeft, top, tableWidth, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Where row `index` ends: at the next row's grid line, or above the bottom line of
// its box (drawn inside the box, one pixel high).
int rowbottom(int index)
{
    constexpr int lineTwips = 15;
    for (const Box& box : boxes)
        if (index == box.lastRow) return box.bottom - lineTwips;
    return rowLayout[index + 1].top - gridAbove;
}

}  // namespace

frmpassword::frmpassword(WindowContext& context, QWidget& title)
    : FramedWindow(context, frameof<frmpassword>(), &title, nullptr, Qt::Window)
{
    buildcontrols();
    Form_Load();
}

void frmpassword::buildcontrols()
{
    // cmdok comes before the entry box in the tab order and holds the focus at opening.
    cmdok = makebutton(this, QStringLiteral("ＯＫ(&O)"), 5880, 600, 855, 375);
    setfirstfocus(cmdok);
    Label27 = makelabel(this, QStringLiteral("パスワード入力"), 960, 660);
    txtpassword = new QLineEdit(this);
    txtpassword->setMaxLength(settingsTextLimit);
    placetwips(*txtpassword, 2280, 600, 3495, 375);
    lblpassok = makelabel(this, QString(), 6840, 600, 3000, 360);
    // Wraps, and its type shrinks, so that a message that the entry could not be saved shows whole.
    lblpassok->setWordWrap(true);

    Label28 = wrappedlabel(this,
        QStringLiteral("パスワードを表示させるためには下記の表示条件を満たしてください。"
                       "パスワードを入力することによって項目が出現します。"),
        120, 435);
    Label31 = wrappedlabel(this,
        QStringLiteral("（パスワードは最初から最後まで正確に入力してください。"
                       "なお数字やアルファベットも全角入力してください）"),
        960, 255);
    Label29 = wrappedlabel(this,
        QStringLiteral("条件はその種目のランキング１位の速度（１分あたりの入力文字数）で判定します。"
                       "「出現項目初期化」を押すと入力したパスワードがすべて消え、"
                       "出現した項目は次にパスワードを入力するまで使えなくなります。"),
        1260, 735);

    buildtable();

    lblfusei = makelabel(this, QStringLiteral("成績に不正が見られるため表示できません。成績を元に戻してください。"),
        240, 8160, 9615, 4935);
    QFont fuseiFont = font();
    fuseiFont.setPointSizeF(14.25);
    lblfusei->setFont(fuseiFont);
    lblfusei->setWordWrap(true);
    lblfusei->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblfusei->setAutoFillBackground(true);
    QPalette white = lblfusei->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblfusei->setPalette(white);

    cmdpassderite = makebutton(this, QStringLiteral("出現項目初期化(&D)"), 360, 6960, 2055, 375);
    cmdending = makebutton(this, QStringLiteral("エンディング(&E)"), 6360, 6960);
    cmdreturn = makebutton(this, QStringLiteral("戻る(Esc)"), 8280, 6960, 1455, 375);
    setcancelbutton(cmdreturn);

    connect(cmdok, &QPushButton::clicked, this, &frmpassword::cmdok_Click);
    connect(cmdpassderite, &QPushButton::clicked, this, &frmpassword::cmdpassderite_Click);
    connect(cmdending, &QPushButton::clicked, this, &frmpassword::cmdending_Click);
    connect(cmdreturn, &QPushButton::clicked, this, &FramedWindow::cancel);
}

void frmpassword::buildtable()
{
    Label5 = makelabel(this, QStringLiteral("出現項目"), itemLeft, 2220);
    Label4 = makelabel(this, QStringLiteral("条件"), goalLeft, 2220);
    Label15 = makelabel(this, QStringLiteral("パスワード(↓クリックで入力OK）"), passwordLeft, 2220);
    Shape1 = drawnbox(this, boxes[0]);
    Shape2 = drawnbox(this, boxes[1]);
    for (const Box& box : boxes)
        for (int row = box.firstRow; row <= box.lastRow; ++row) gridline(this, rowLayout[row].top - gridAbove);
    Label26 = makelabel(this, QStringLiteral("初心者の方はここまでを目標に"), 1320, 4560);
    Label25 = makelabel(this, QStringLiteral("ココから上級者用"), 5400, 4560);

    for (int k = 1; k <= passwordCount; ++k) {
        const RowLayout& row = rowLayout[k - 1];
        this->*row.item
            = celllabel(this, QString::fromUtf16(row.itemText), itemLeft, row.top, goalLeft - itemLeft - cellGap);
        // The goals of a row share its height down to the next row's line (or the
        // box), a line each; the type shrinks where a line is lower than the text.
        const int spacing = std::min<int>(cellHeight, (rowbottom(k - 1) - row.top) / row.goals.size());
        int top = row.top;
        for (const GoalLabel& goal : row.goals) {
            this->*goal.member = celllabel(
                this, QString::fromUtf16(goal.text), goalLeft, top, passwordLeft - goalLeft - cellGap, spacing);
            top += spacing;
        }
        lblpassword[k] = celllabel(this, QStringLiteral("PASSLEVEL%1").arg(k), passwordLeft, row.top, passwordWidth);
        lblpassword[k]->setCursor(Qt::PointingHandCursor);
        onlabelclick(lblpassword[k], [this, k] { lblpassword_Click(k); });
    }
    Label34 = makelabel(this, QStringLiteral("閉鎖"), 9000, 5100);
}

void frmpassword::Form_Load()
{
    int problems = 0;
    passentry = readpasswordini(&problems);
    showreadproblem(passwordIniPath, problems);
    const PasswordReveal reveal = readpasswordreveal();
    for (int k = 1; k <= passwordCount; ++k)
        if (reveal.shown[k]) setfittedtext(*lblpassword[k], password(k));
    if (reveal.demonamed()) setfittedtext(*lblhatena, QStringLiteral("ＰＣデモンストレーション"));
    cmdending->setEnabled(reveal.endingopen());
    if (reveal.fuseiflag) movetwips(*lblfusei, 240, fuseiTop);
}

void frmpassword::lblpassword_Click(int index) { txtpassword->setText(lblpassword[index]->text()); }

void frmpassword::cmdok_Click()
{
    setfittedtext(*lblpassok, QStringLiteral("パスワードが違います"));
    const int k = matchingpassword(txtpassword->text());
    if (k == 0) return;
    PasswordEntries entered = passentry;
    entered.passentry[k] = txtpassword->text();
    QString error;
    if (!writepasswordini(entered, &error)) {
        lblpassok->clear();  // the entry was right: "wrong password" would mislead
        showsavefailure(error);
        return;
    }
    passentry = entered;
    if (k == hiddenPagePassword) setfittedtext(*lblpassword[hiddenPagePassword], hiddenpageaddress());
    setfittedtext(*lblpassok, QStringLiteral("項目出現"));
    emit passwordaccepted(k);
}

// The entries held since the load are forgotten as well, so that a password entered
// after the reset stores that one alone, as the title's buttons show it.
void frmpassword::cmdpassderite_Click()
{
    QString error;
    if (!writepasswordini(PasswordEntries{}, &error)) {
        showsavefailure(error);
        return;
    }
    passentry = PasswordEntries{};
    emit passwordsreset();
}

// The result label is too small for a path and a system error, and the window has no
// free room for them, so a failed save says why in a box of its own over the window.
void frmpassword::showsavefailure(const QString& error)
{
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
        QStringLiteral("パスワードを保存できませんでした。") + error, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("savefailure"));
    box->open();
}

void frmpassword::cmdending_Click() { (new frmending(context(), *this))->show(); }

}  // namespace n7v
