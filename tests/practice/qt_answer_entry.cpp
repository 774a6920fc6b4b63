// Answering a waiting puzzle with the mouse and the entry box: where a click
// lands, when the box opens, how Enter judges what was typed, and where a
// right answer is drawn.
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>

#include "qt_pixels.h"
#include "state/numtext.h"

using namespace nltest;

namespace {

// A 5 by 5 puzzle drawn and waiting for answers, as the run leaves it after
// drawing: the numbers from `start` by `dist`, laid row by row, with blanks.
struct Puzzle {
    Window win;
    nl::Tessary2& w = win.w;
    nl::State& st = w.st;

    Puzzle(const char* start, const char* dist, std::initializer_list<QPoint> blanks) {
        w.setCaption("text4", start);
        w.setCaption("Text5", dist);
        w.text4_KeyUp();
        w.Text5_KeyUp();
        if (!w.practice.practicestart()) qFatal("the puzzle does not fit");
        draw(blanks);
    }

    void draw(std::initializer_list<QPoint> blanks) {
        w.clear();
        const double s = st.settings.startnum, d = st.settings.distance;
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x)
                st.grids.puzzle(x, y) = st.grids.square(x, y) = s + d * ((y - 1) * 5 + x - 1);
        for (QPoint b : blanks) st.grids.puzzle(b.x(), b.y()) = 1E+201;
        st.layout.showanswers = 0;
        w.drawing.showsquare();
        st.practicestate.blanksleft = int(blanks.size()) + 1;
        st.practicestate.request = 2;
        w.practice.statusline();
    }

    QPoint corner(int x, int y) const { return QPoint(8 + (x - 1) * st.layout.cellwidth, 8 + 18 * (y - 1)); }
    void clickat(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        // Where the open box covers the point, the box gets the click.
        QWidget* target = w.clientArea()->childAt(p);
        if (!target) target = w.clientArea();
        QTest::mouseClick(target, button, {}, target->mapFrom(w.clientArea(), p));
    }
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        clickat(corner(x, y) + QPoint(st.layout.cellwidth / 2, 9), button);
    }
    QLineEdit* box() const { return qobject_cast<QLineEdit*>(w.control("Text6")); }
    bool open() const { return w.visible("Text6") && w.enabled("Text6"); }
    void enter(const QString& text) {
        QTest::keyClicks(box(), text);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    QPoint selection() const { return QPoint(st.practicestate.selcol, st.practicestate.selrow); }
};

}  // namespace

class AnswerEntryTest : public QObject {
    Q_OBJECT

private slots:
    // The left and top edge of a cell belong to it, the right and bottom ones
    // to the next; outside the grid nothing changes.
    void clicksFindTheirCell() {
        Puzzle p("1", "1", {{2, 2}, {3, 3}});
        p.clickat(QPoint(31, 26));  // the given (1, 2), box closed: only selected
        QCOMPARE(p.selection(), QPoint(1, 2));
        QVERIFY(!p.open());

        p.clickat(QPoint(32, 26));  // the blank (2, 2) from its corner
        QCOMPARE(p.selection(), QPoint(2, 2));
        QCOMPARE(p.st.practicestate.selleft, 32);
        QCOMPARE(p.st.practicestate.seltop, 26);
        QVERIFY(p.open());
        QCOMPARE(p.box()->geometry(), QRect(32, 26, 25, 18));
        QVERIFY(p.box()->hasFocus());
        QCOMPARE(p.box()->text(), QString());

        for (QPoint miss :
             {QPoint(129, 30), QPoint(50, 99), QPoint(7, 30), QPoint(50, 7), QPoint(600, 300)}) {
            p.clickat(miss);
            QCOMPARE(p.selection(), QPoint(2, 2));
            QVERIFY(p.open());
        }
        // A right answer typed after the misses is still the selected cell's.
        p.enter("7");
        QCOMPARE(p.st.grids.puzzle(2, 2), 7.0);
        QCOMPARE(p.st.practicestate.rightcount, 1);
        QCOMPARE(p.st.practicestate.blanksleft, 2);
        QVERIFY(!p.open());
        QCOMPARE(p.w.title(),
                 std::string("Number of (5 by 5) Complete Magic Square(s) solved: 0 / Numbers correct: 1 "
                             "/ Numbers incorrect: 0"));
    }

    void clickOnAGivenOrAFilledCellKeepsTheOpenBox() {
        Puzzle p("1", "1", {{2, 2}, {3, 3}});
        p.click(2, 2);
        p.enter("7");
        p.click(3, 3);
        for (QPoint cell : {QPoint(4, 4), QPoint(2, 2)}) {
            p.click(cell.x(), cell.y());
            QVERIFY(p.open());
            QCOMPARE(p.selection(), QPoint(3, 3));
            QCOMPARE(p.box()->pos(), p.corner(3, 3));
        }
        p.enter("13");
        QCOMPARE(p.st.grids.puzzle(3, 3), 13.0);
        QCOMPARE(p.st.practicestate.rightcount, 2);
    }

    void anyButtonOpensTheBox() {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            Puzzle p("1", "1", {{4, 5}});
            p.click(4, 5, button);
            QVERIFY(p.open());
        }
    }

    // Only a puzzle that waits opens the box; while the square is being made
    // a click only selects.
    void noBoxWhileThePuzzleIsMade_data() {
        QTest::addColumn<bool>("creating");
        QTest::addColumn<int>("request");
        QTest::newRow("blanking") << true << 2;
        QTest::newRow("building") << true << 0;
        QTest::newRow("ended square") << false << 0;
    }

    void noBoxWhileThePuzzleIsMade() {
        QFETCH(bool, creating);
        QFETCH(int, request);
        Puzzle p("1", "1", {{2, 2}});
        if (creating) p.w.setTitle(p.w.practice.creatingtitle());
        p.st.practicestate.request = request;
        const int walkx = p.st.walkstate.walkx;
        p.click(2, 2);
        QVERIFY(!p.open());
        QCOMPARE(p.selection(), QPoint(2, 2));
        QCOMPARE(p.st.walkstate.walkx, walkx);
    }

    void noBoxOutsideARun() {
        Puzzle p("1", "1", {{2, 2}});
        p.st.practicestate.practiceon = 0;
        p.click(2, 2);
        QVERIFY(!p.open());
        QCOMPARE(p.selection(), QPoint(0, 0));
    }

    // The selection the last square left, or a click while this one was
    // built, never swallows the click on a blank at that place.
    void aLeftoverSelectionOpensTheBox_data() {
        QTest::addColumn<bool>("whilebuilt");
        QTest::newRow("from the square before") << false;
        QTest::newRow("from a click while it was built") << true;
    }
    void aLeftoverSelectionOpensTheBox() {
        QFETCH(bool, whilebuilt);
        Puzzle p("1", "1", {{2, 2}});
        if (whilebuilt) {
            p.w.setTitle(p.w.practice.creatingtitle());
            p.click(2, 2);
            QVERIFY(!p.open());
            p.w.practice.statusline();
        } else {
            p.click(2, 2);
            p.w.setVisible("Text6", false);  // the end of the square closes the box
            p.w.setEnabled("Text6", false);
            p.draw({{2, 2}, {3, 3}});
        }
        QCOMPARE(p.selection(), QPoint(2, 2));
        p.click(2, 2);
        QVERIFY(p.open());
        QCOMPARE(p.box()->pos(), p.corner(2, 2));
        p.enter("7");
        QCOMPARE(p.st.practicestate.rightcount, 1);
    }

    void enterJudgesTheNumber_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("wrong");  // counted wrong numbers

        QTest::newRow("right") << "1"
                               << "1" << QPoint(2, 3) << "12" << true << 0;
        QTest::newRow("a wrong number") << "1"
                                        << "1" << QPoint(2, 3) << "11" << false << 1;
        QTest::newRow("empty box") << "1"
                                   << "1" << QPoint(2, 3) << "" << false << 0;
        QTest::newRow("empty box, answer 0") << "0"
                                             << "1" << QPoint(1, 1) << "" << true << 0;
        QTest::newRow("0 typed") << "1"
                                 << "1" << QPoint(2, 3) << "0" << false << 1;
        QTest::newRow("two zeros") << "1"
                                   << "1" << QPoint(2, 3) << "00" << false << 0;
        QTest::newRow("letters") << "1"
                                 << "1" << QPoint(2, 3) << "ab" << false << 0;
        QTest::newRow("digits then letters") << "1"
                                             << "1" << QPoint(2, 3) << "12ab" << true << 0;
        QTest::newRow("wrong where the answer is 0") << "0"
                                                     << "1" << QPoint(1, 1) << "5" << false << 1;
        // 3 * 0.1 is a little above .3; the grid shows .3, and that is right.
        QTest::newRow(".3 for 3 x 0.1") << "0"
                                        << ".1" << QPoint(4, 1) << ".3" << true << 0;
        QTest::newRow("0.3 for 3 x 0.1") << "0"
                                         << ".1" << QPoint(4, 1) << "0.3" << true << 0;
        QTest::newRow("negative") << "-5"
                                  << "2" << QPoint(3, 1) << "-1" << true << 0;
        // A comma is the decimal point: 2,5 is no 2.
        QTest::newRow("2,5 for 2") << "1"
                                   << "1" << QPoint(2, 1) << "2,5" << false << 1;
    }

    void enterJudgesTheNumber() {
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(QPoint, cell);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(int, wrong);
        Puzzle p(start.toLatin1().constData(), dist.toLatin1().constData(), {cell, {5, 5}});
        const double answer = p.st.grids.square(cell.x(), cell.y());
        p.click(cell.x(), cell.y());
        QVERIFY(p.open());
        p.enter(typed);

        QCOMPARE(p.st.practicestate.rightcount, right ? 1 : 0);
        QCOMPARE(p.st.practicestate.wrongcount, wrong);
        QCOMPARE(p.st.practicestate.blanksleft, right ? 2 : 3);
        QCOMPARE(p.box()->text(), QString());
        QCOMPARE(p.open(), !right);
        if (right)
            QCOMPARE(p.st.grids.puzzle(cell.x(), cell.y()), answer);
        else
            QVERIFY(p.st.grids.puzzle(cell.x(), cell.y()) >= 1E+200);
        const std::string counts = "solved: 0 / Numbers correct: " + std::to_string(right ? 1 : 0) +
                                   " / Numbers incorrect: " + std::to_string(wrong);
        QVERIFY2(p.w.title().ends_with(counts), p.w.title().c_str());
    }

    // A right answer is drawn where a given of the same number stands: 2
    // pixels into its cell, 3 more for a number that is not negative in a
    // run that holds negative ones.
    void rightAnswersAreDrawnInTheirCell_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("dx");  // from the cell's left edge

        QTest::newRow("run of positives") << "1"
                                          << "1" << QPoint(2, 2) << 2;
        QTest::newRow("mixed signs, 3") << "-5"
                                        << "2" << QPoint(5, 1) << 5;
        QTest::newRow("mixed signs, -1") << "-5"
                                         << "2" << QPoint(3, 1) << 2;
        QTest::newRow("mixed signs, -3") << "-5"
                                         << "2" << QPoint(2, 1) << 2;
        QTest::newRow("mixed signs, 0") << "-12"
                                        << "1" << QPoint(3, 3) << 5;
        QTest::newRow("-.75 of -1 by .25") << "-1"
                                           << ".25" << QPoint(2, 1) << 2;
        QTest::newRow("1.25 of -1 by .25") << "-1"
                                           << ".25" << QPoint(5, 2) << 5;
        QTest::newRow("-28 of -30 by 1") << "-30"
                                         << "1" << QPoint(3, 1) << 2;
    }

    void rightAnswersAreDrawnInTheirCell() {
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(QPoint, cell);
        QFETCH(int, dx);
        Puzzle p(start.toLatin1().constData(), dist.toLatin1().constData(), {cell});
        const std::string text = nl::numtext(p.st.grids.square(cell.x(), cell.y()));
        p.click(cell.x(), cell.y());
        p.enter(QString::fromStdString(text));
        QCOMPARE(p.st.practicestate.rightcount, 1);
        const QImage answered = picture(p.w).copy();

        // The same puzzle drawn with no blank: the given looks the same.
        p.draw({});
        QCOMPARE(answered, picture(p.w));
        p.draw({cell});
        const QPoint at = p.corner(cell.x(), cell.y()) + QPoint(dx, 3);
        p.w.setTextPos(at.x(), at.y());
        p.w.print(text);
        QCOMPARE(answered, picture(p.w));
    }

    // Every number of a decimal run, typed as the grid shows it, is right.
    void everyNumberTypedAsDrawnIsRight_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dist");
        QTest::newRow("0 by .1") << "0"
                                 << ".1";
        QTest::newRow("-1 by .25") << "-1"
                                   << ".25";
        QTest::newRow("1 by .5") << "1"
                                 << ".5";
    }
    void everyNumberTypedAsDrawnIsRight() {
        QFETCH(QString, start);
        QFETCH(QString, dist);
        Puzzle p(start.toLatin1().constData(), dist.toLatin1().constData(), {});
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                p.draw({{x, y}});
                p.click(x, y);
                QVERIFY(p.open());
                const std::string shown = nl::numtext(p.st.grids.square(x, y));
                p.enter(QString::fromStdString(shown));
                QVERIFY2(!p.open(), shown.c_str());
            }
        QCOMPARE(p.st.practicestate.rightcount, 25);
        QCOMPARE(p.st.practicestate.wrongcount, 0);
    }

    // The box takes the longest number of the run with a sign and a leading
    // zero more, so that it cuts no usual spelling of an answer.
    void theBoxTakesTheLongestNumberWrittenInFull() {
        Puzzle p("-1", ".25", {{2, 2}});
        QCOMPARE(int(p.st.layout.answerchars), 4);  // -.75, 1.25 ...
        p.click(2, 2);
        QTest::keyClicks(p.box(), "+1.2555");
        QCOMPARE(p.box()->text(), QString("+1.255"));
        // The Q key in the open box is a letter of the entry, not a stop.
        p.box()->clear();
        QTest::keyClick(p.box(), Qt::Key_Q);
        QCOMPARE(p.box()->text(), QString("q"));
        QCOMPARE(p.st.practicestate.request, 2);
    }

    // However the right answer is written, it is typed in full and right.
    void usualSpellingsAreRight_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("typed");
        for (const char* typed : {"-0.75", "-.75"})
            QTest::newRow(typed) << "-1"
                                 << ".25" << QPoint(2, 1) << typed;
        QTest::newRow("+3.75") << "-1"
                               << ".25" << QPoint(5, 4) << "+3.75";
        for (const char* typed : {"0.25", "+0.25", "+.25"})
            QTest::newRow(typed) << "-1"
                                 << ".25" << QPoint(1, 2) << typed;
        QTest::newRow("4.250") << "-1"
                               << ".25" << QPoint(2, 5) << "4.250";
        QTest::newRow("-03") << "-5"
                             << "2" << QPoint(2, 1) << "-03";
        QTest::newRow("+43") << "-5"
                             << "2" << QPoint(5, 5) << "+43";
        QTest::newRow("+0.3") << "0"
                              << ".1" << QPoint(4, 1) << "+0.3";
        // The keypad's decimal key types a comma where that is the locale's point.
        for (const char* typed : {"-0,75", "-,75"})
            QTest::newRow(typed) << "-1"
                                 << ".25" << QPoint(2, 1) << typed;
        QTest::newRow("0,7") << "0"
                             << ".1" << QPoint(3, 2) << "0,7";
        QTest::newRow("1,3") << "1"
                             << ".1" << QPoint(4, 1) << "1,3";
    }
    void usualSpellingsAreRight() {
        // Whatever the locale: the program writes every number with a point.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(QPoint, cell);
        QFETCH(QString, typed);
        Puzzle p(start.toLatin1().constData(), dist.toLatin1().constData(), {cell, {3, 3}});
        p.click(cell.x(), cell.y());
        QTest::keyClicks(p.box(), typed);
        QCOMPARE(p.box()->text(), typed);
        QTest::keyClick(p.box(), Qt::Key_Return);
        QCOMPARE(p.st.practicestate.rightcount, 1);
        QCOMPARE(p.st.practicestate.wrongcount, 0);
        QVERIFY(!p.open());
    }
};

QTEST_MAIN(AnswerEntryTest)
#include "qt_answer_entry.moc"
