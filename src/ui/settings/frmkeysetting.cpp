/*
 * Builds one white group box per entry of keyviewgroups() and fills each with radio buttons from
 * keyviewoptions(), laid left to right within their group. Each button is stored in its named
 * member through optionMembers and in optionbuttons_, both by its index in keyviewoptions().
 * Form_Load checks the buttons that selectedkeyviewoptions reports for the stored flags, each
 * click passes its option index to clickkeyviewoption to edit keyviewflags, and OK writes those
 * flags.
 */
#include "ui/settings/frmkeysetting.h"

#include "core/common/settings.h"
#include "platform/twips.h"
#include "ui/common/controls.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace n7v {

namespace {

// Frames stand in two columns, one row per 600 twips from 720: column 1, row 2 goes at left 3840,
// top 1920, 5520 wide.
constexpr int frameTop = 720;
constexpr int frameRowStep = 600;
constexpr int frameHeight = 495;
constexpr int columnLeft[] = {480, 3840};
constexpr int columnWidth[] = {3240, 5520};

// Members in the order of keyviewoptions().
QRadioButton* frmkeysetting::*const optionMembers[] = {&frmkeysetting::opka, &frmkeysetting::opca, &frmkeysetting::opsi,
    &frmkeysetting::opshi, &frmkeysetting::opci, &frmkeysetting::opse, &frmkeysetting::opce, &frmkeysetting::opti,
    &frmkeysetting::opchi, &frmkeysetting::optu, &frmkeysetting::optsu, &frmkeysetting::opfu, &frmkeysetting::ophu,
    &frmkeysetting::opn, &frmkeysetting::opnn, &frmkeysetting::opnnxn, &frmkeysetting::opxn, &frmkeysetting::opji,
    &frmkeysetting::opzi, &frmkeysetting::opsha, &frmkeysetting::opsya, &frmkeysetting::opja, &frmkeysetting::opzya,
    &frmkeysetting::opjya, &frmkeysetting::optya, &frmkeysetting::opcya, &frmkeysetting::opcha, &frmkeysetting::opfa,
    &frmkeysetting::opfwa, &frmkeysetting::opwi, &frmkeysetting::opwhi, &frmkeysetting::opqa, &frmkeysetting::opqwa,
    &frmkeysetting::opkwa, &frmkeysetting::opqi, &frmkeysetting::opqwi, &frmkeysetting::opxa, &frmkeysetting::opla,
    &frmkeysetting::optt, &frmkeysetting::opxtu, &frmkeysetting::opltu};

// Each note is one label, 240 twips below the last, from 6120.
const char16_t* const noteTexts[] = {
    u"「っ」以外の全てのキーはリアルタイムで変更可能です。",
    u"例えば「し」をsiと設定すると「し」のローマ字表示がsiとなりますが、shi、でもciでも打てます。",
    (u"「っ」は「次子音」と設定すると「xtu」と「ltu」では打てません。逆に「xtu」か「ltu」と設定すると「次子音」では打て"
     u"ません。"),
    u"「xtu」と「ltu」はリアルタイムで変更可能です。",
};

}  // namespace

frmkeysetting::frmkeysetting(WindowContext& context, QWidget* parent)
    : FramedWindow(context, frameof<frmkeysetting>(), parent, nullptr, Qt::Window)
{
    // OK comes first in the tab order, so it holds the focus when the window opens.
    cmddesire = makebutton(this, QStringLiteral("決定(&O)"), 6000, 7140);
    cmdreturn = makebutton(this, QStringLiteral("キャンセル(&C)"), 7920, 7140);
    Label1 = makelabel(this, QStringLiteral("初期ローマ字表示の設定"), 480, 240);
    // A copy of the window font, enlarged and bolded, then adjustSize so the label grows to fit
    // it.
    QFont heading = font();
    heading.setPointSize(12);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->adjustSize();
    buildframes();
    for (int i = 0; i < static_cast<int>(std::size(noteTexts)); ++i)
        notes << makelabel(this, QString::fromUtf16(noteTexts[i]), 480, 6120 + 240 * i);
    setcancelbutton(cmdreturn);
    connect(cmdreturn, &QPushButton::clicked, this, &FramedWindow::cancel);
    connect(cmddesire, &QPushButton::clicked, this, &frmkeysetting::cmddesire_Click);
    // Runs after buildframes, since it checks buttons through optionbuttons_.
    Form_Load();
    setfirstfocus(cmddesire);
}

void frmkeysetting::buildframes()
{
    // The white Window role with autoFillBackground makes each frame paint white.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    for (const KeyviewGroup& group : keyviewgroups()) {
        auto* frame = new QGroupBox(QString::fromUtf16(group.caption), this);
        frame->setPalette(white);
        frame->setAutoFillBackground(true);
        placetwips(*frame, columnLeft[group.column], frameTop + frameRowStep * group.row, columnWidth[group.column],
            frameHeight);
        frames << frame;
    }
    // Next free left edge per frame, starting 120 twips in; option.group indexes it as it does
    // frames.
    std::vector<int> nextLeft(frames.size(), 120);
    const auto options = keyviewoptions();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const KeyviewOption& option = options[i];
        auto* button = new QRadioButton(QString::fromUtf16(option.caption), frames[option.group]);
        button->setObjectName(QString::fromLatin1(option.name));
        // Width is the size hint in twips plus 60, and the next button starts 120 further on: a
        // 900-twip hint gives 960 wide and moves the next left from 120 to 1200.
        const int width = twips(button->sizeHint().width()) + 60;
        placetwips(*button, nextLeft[option.group], 210, width, 255);
        nextLeft[option.group] += width + 120;
        // optionMembers must list its members in the order of keyviewoptions(), or a button lands
        // in the wrong member.
        this->*optionMembers[i] = button;
        optionbuttons_ << button;
        // The index is captured, so op_Click receives the option's place in keyviewoptions().
        connect(button, &QRadioButton::clicked, this, [this, i] { op_Click(i); });
    }
}

void frmkeysetting::Form_Load()
{
    int problems = 0;
    keyviewflags = readkeyview(&problems).keyviewflags;
    showreadproblem(settingsPath::keyview, problems);
    // Negative entries check nothing; each other entry indexes optionbuttons_, and buttons in one
    // frame share a parent, so checking one unchecks the rest.
    for (const int option : selectedkeyviewoptions(keyviewflags))
        if (option >= 0) optionbuttons_[option]->setChecked(true);
}

// Only the flags change; the radio button already shows the click.
void frmkeysetting::op_Click(int option) { clickkeyviewoption(keyviewflags, option); }

void frmkeysetting::cmddesire_Click()
{
    QString error;
    // Only keyviewflags is written; a failed write shows the error and keeps the window open.
    if (!writekeyview(KeyviewSettings{keyviewflags}, &error)) return showwriteerror(error);
    closesaved();
}

}  // namespace n7v
