#include "platform/dialogs.h"
#include "platform/qttranslations.h"
#include "platform/scripteddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

namespace n7v {
namespace {

using namespace Qt::StringLiterals;

const QString pictureFilter
    = QStringLiteral("JPEG ｲﾒｰｼﾞ(*.jpg)|*.jpg|GIF ｲﾒｰｼﾞ (*.gif)|*.gif|ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp *.dib)|*.bmp;*.dib|"
                     "ﾒﾀﾌｧｲﾙ (*.wmf *.emf)|*.wmf;*.emf|ｱｲｺﾝ (*.ico *.cur)|*.ico;*.cur|すべてのファイル (*.*)|*.*|");

TEST(QtFileFilter, EveryEntryKeepsItsTextAndMatchesItsPatternsInAnyCase)
{
    // Each text/pattern pair becomes "text (patterns)", with ";" between patterns turned into a
    // space and every letter widened to a bracket pair, so "*.jpg" becomes "*.[jJ][pP][gG]". "*.*"
    // has no letters and stays as it is, and the trailing "|" adds no empty entry.
    EXPECT_EQ(qtfilefilter(pictureFilter),
        QStringLiteral("JPEG ｲﾒｰｼﾞ(*.jpg) (*.[jJ][pP][gG]);;GIF ｲﾒｰｼﾞ (*.gif) (*.[gG][iI][fF]);;"
                       "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp *.dib) (*.[bB][mM][pP] *.[dD][iI][bB]);;"
                       "ﾒﾀﾌｧｲﾙ (*.wmf *.emf) (*.[wW][mM][fF] *.[eE][mM][fF]);;"
                       "ｱｲｺﾝ (*.ico *.cur) (*.[iI][cC][oO] *.[cC][uU][rR]);;すべてのファイル (*.*) (*.*)"));
}

// Runs `answer` on the dialog once it is open; a dialog the answer left open (a
// failed assertion) is cancelled so that the test goes on.
template <typename Dialog> void whendialogopens(std::function<void(Dialog&)> answer)
{
    // A zero-delay timer runs on the next turn of the event loop, which here is the loop of the
    // dialog's modal exec.
    QTimer::singleShot(0, [answer] {
        Dialog* dialog = nullptr;
        (void)QTest::qWaitFor([&] {
            dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
        // Rejecting ends exec, so the blocking call in the test returns instead of hanging.
        if (dialog->isVisible()) dialog->reject();
    });
}

class QtOpenFile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousDir = QDir::currentPath();
        // The file names below are relative, so they land in the temporary folder; TearDown
        // restores the previous folder.
        QDir::setCurrent(folder.path());
        // The mixed case checks matching in any case, and d.jpg and e.txt must stay out of the
        // bitmap listing.
        for (const char* name : {"a.bmp", "B.BMP", "c.Dib", "d.jpg", "e.txt"}) {
            QFile file(QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    QTemporaryDir folder;
    QString previousDir;
    QtDialogs dialogs;
};

TEST_F(QtOpenFile, ListsTheFilesOfTheChosenFilterInAnyCaseAndGivesTheFullPath)
{
    QStringList listed;
    whendialogopens<QFileDialog>([&](QFileDialog& dialog) {
        // Entry 2 of the converted filter is the one for the *.bmp and *.dib patterns.
        dialog.selectNameFilter(qtfilefilter(pictureFilter).split(QStringLiteral(";;"))[2]);
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex root = model->index(folder.path());
        // QFileSystemModel fills in rows asynchronously, so the listing is read only once every
        // row has arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) >= 3 && !model->canFetchMore(root); }));
        for (int row = 0; row < model->rowCount(root); ++row) listed << model->index(row, 0, root).data().toString();
        // Typed as the player would (selectFile leaves a focused name box alone).
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("B.BMP"));
        static_cast<QDialog&>(dialog).accept();
    });
    const QString chosen = dialogs.openfile(nullptr, pictureFilter, QString());
    listed.sort();
    // After sorting, "B.BMP" comes before "a.bmp" because QString compares by code point and upper
    // case sorts first.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("B.BMP"), QStringLiteral("a.bmp"), QStringLiteral("c.Dib")}));
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("B.BMP")));
    // Choosing a file must not leave the process in another folder; the canonical path is compared
    // so that a resolved form of the temporary path still matches.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
}

TEST_F(QtOpenFile, CancelGivesBackThePathItWasShown)
{
    whendialogopens<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    // On cancel, openfile returns its third argument unchanged.
    EXPECT_EQ(
        dialogs.openfile(nullptr, pictureFilter, QStringLiteral("typed path.jpg")), QStringLiteral("typed path.jpg"));
}

TEST(QtColourAndFont, OkGivesTheChoiceAndCancelGivesNothing)
{
    QtDialogs dialogs;
    whendialogopens<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(255, 0, 0));
        static_cast<QDialog&>(dialog).accept();
    });
    // Pure red comes back as 255, which shows that red is held in the low byte of the returned
    // value.
    EXPECT_EQ(dialogs.choosecolour(nullptr, 8404992), std::optional<qint64>(255));
    whendialogopens<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.choosecolour(nullptr, 8404992), std::nullopt);

    QString shownFirst;
    whendialogopens<QFontDialog>([&](QFontDialog& dialog) {
        // Records the family the dialog opened with, to check that choosefont starts from the
        // family it was given.
        shownFirst = dialog.currentFont().family();
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(dialogs.choosefont(nullptr, QFont().family()), std::optional<QString>(QFont().family()));
    EXPECT_EQ(shownFirst, QFont().family());
    whendialogopens<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.choosefont(nullptr, QFont().family()), std::nullopt);
}

// The texts of a dialog's buttons, and its caption, as the player reads them.
QStringList dialogtexts(QDialog& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons()) texts << button->text();
    return texts;
}

// With Qt's translations installed as the program installs them at start, the
// dialogs the settings windows open read in Japanese.
TEST(QtTranslations, TheDialogsOfTheSettingsWindowsReadInJapanese)
{
    // The caller owns the returned translator, so it is removed and deleted at the end of the
    // test.
    QTranslator* translator = installqttranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "Qt's Japanese translations are not installed";
    QtDialogs dialogs;
    QStringList colour, font, file;
    whendialogopens<QColorDialog>([&](QColorDialog& dialog) { colour = dialogtexts(dialog); });
    dialogs.choosecolour(nullptr, 0);
    whendialogopens<QFontDialog>([&](QFontDialog& dialog) { font = dialogtexts(dialog); });
    dialogs.choosefont(nullptr, QFont().family());
    whendialogopens<QFileDialog>([&](QFileDialog& dialog) { file = dialogtexts(dialog); });
    dialogs.openfile(nullptr, QStringLiteral("f|*.gif|"), QString());
    QCoreApplication::removeTranslator(translator);
    delete translator;

    EXPECT_EQ(colour, QStringList({u"色を選択"_s, u"OK"_s, u"キャンセル"_s}));
    EXPECT_EQ(font.value(0), u"フォントの選択"_s);
    EXPECT_TRUE(font.contains(u"キャンセル"_s)) << font.join(u' ').toStdString();
    // Either form of the open-button text is accepted, with or without the mnemonic marker.
    EXPECT_TRUE(file.contains(u"開く(&O)"_s) || file.contains(u"開く"_s)) << file.join(u' ').toStdString();
    EXPECT_TRUE(file.contains(u"キャンセル"_s)) << file.join(u' ').toStdString();
}

TEST(ScriptedDialogsTest, AnswersInOrderThenCancelsAndRestoresQtDialogsWhenGone)
{
    Dialogs* before = &appdialogs();
    {
        ScriptedDialogs scripted;
        // Constructing ScriptedDialogs installs it as the dialogs object the whole application
        // uses.
        EXPECT_EQ(&appdialogs(), &scripted);
        scripted.files << QStringLiteral("/p/x.gif");
        scripted.colours << 255;
        scripted.fonts << QStringLiteral("IPAGothic");
        EXPECT_EQ(appdialogs().openfile(nullptr, QStringLiteral("f|*.gif|"), QStringLiteral("old")),
            QStringLiteral("/p/x.gif"));
        // Once the file queue is empty, openfile answers like a cancel and returns the path it was
        // given.
        EXPECT_EQ(
            appdialogs().openfile(nullptr, QStringLiteral("f|*.gif|"), QStringLiteral("old")), QStringLiteral("old"));
        EXPECT_EQ(appdialogs().choosecolour(nullptr, 1), std::optional<qint64>(255));
        EXPECT_EQ(appdialogs().choosecolour(nullptr, 1), std::nullopt);
        EXPECT_EQ(
            appdialogs().choosefont(nullptr, QStringLiteral("a")), std::optional<QString>(QStringLiteral("IPAGothic")));
        // The log counts all five calls, including the two that found their queue empty.
        EXPECT_EQ(scripted.log.size(), 5);
    }
    // Destroying the scripted dialogs puts back the dialogs object that was there before.
    EXPECT_EQ(&appdialogs(), before);
}

}  // namespace
}  // namespace n7v
