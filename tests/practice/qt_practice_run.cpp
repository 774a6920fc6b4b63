// The practice run as the user drives it: the titles, the practice menu and
// the Q key while a square is built and while it waits, solving a whole
// puzzle, and closing the window in the middle of a run. The steps of each
// test are scheduled before the click that starts the run, which holds the
// event loop until it ends.
#include <QLineEdit>
#include <cmath>
#include <cstdlib>

#include "decimal_text.h"
#include "qt_pixels.h"
#include "state/numtext.h"

using namespace nltest;

namespace {

const std::string startup = "Numberloom - by Orrin Vaskel";
const std::string creating5 = "Creating (5 by 5) Complete Magic Square (with blanks)";

std::string status5(int solved, int right, int wrong) {
    return "Number of (5 by 5) Complete Magic Square(s) solved: " + std::to_string(solved) +
           " / Numbers correct: " + std::to_string(right) + " / Numbers incorrect: " + std::to_string(wrong);
}

bool building(nl::Tessary2& w) {
    return w.st.practicestate.practiceon == 1 && w.title() == creating5 && w.st.practicestate.request == 0;
}
bool blanking(nl::Tessary2& w) {
    return w.st.practicestate.practiceon == 1 && w.title() == creating5 && w.st.practicestate.request == 2;
}
// Between two squares there is no yield, so the status title in a yield means
// the run waits for answers.
bool waiting(nl::Tessary2& w) {
    return w.st.practicestate.practiceon == 1 && w.title().rfind("Number of (", 0) == 0;
}

void start(nl::Tessary2& w) { QTest::mouseClick(w.control("Command4"), Qt::LeftButton); }

// Q goes where the keyboard goes: to the control with the focus, else the window.
void pressQ(nl::Tessary2& w) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &w, Qt::Key_Q);
}

void quit(nl::Tessary2& w, bool bykey) {
    if (bykey)
        pressQ(w);
    else
        w.menuItem("qplaying")->trigger();
}

// Opens the entry box on a cell by a click in its middle and types an answer.
void answer(nl::Tessary2& w, int x, int y, const std::string& text) {
    const nl::layout_t& lay = w.st.layout;
    QTest::mouseClick(
        w.clientArea(), Qt::LeftButton, {},
        QPoint(lay.originx + (x - 1) * lay.cellwidth + lay.cellwidth / 2, lay.originy + 18 * (y - 1) + 9));
    auto* box = qobject_cast<QLineEdit*>(w.control("Text6"));
    QTest::keyClicks(box, QString::fromStdString(text));
    QTest::keyClick(box, Qt::Key_Return);
}

// What the end of a run puts back, whatever ended it.
void checkMainPageBack(nl::Tessary2& w) {
    const nl::State& st = w.st;
    QCOMPARE(w.title(), startup);
    QCOMPARE(st.practicestate.practiceon, 0);
    QCOMPARE(st.practicestate.request, -1);
    QCOMPARE(st.settings.printmode, 2);
    QCOMPARE(st.settings.startnum, st.practicestate.basestart);
    for (const char* c : {"Command4", "Command1", "text4", "Text2", "Label11", "options2", "printoptions",
                          "puzzlemode", "size"})
        QVERIFY2(w.visible(c), c);
    QVERIFY(w.enabled("Command4"));
    for (const char* c : {"options1", "Label19", "Text6"}) QVERIFY2(!w.visible(c), c);
    const QRgb face = at(picture(w), 300, 300);
    QVERIFY(ink(picture(w), QRect(0, 0, 792, 403), face).isEmpty());
}

// The counts that earlier squares and answers left: status5(4, 2, 3).
void presetcounts(nl::practicestate_t& ps) {
    ps.squaresdone = 4;
    ps.rightcount = 2;
    ps.wrongcount = 3;
}

int blankcount(const nl::State& st) {
    int blanks = 0;
    for (int y = 1; y <= st.settings.sqrsize; ++y)
        for (int x = 1; x <= st.settings.sqrsize; ++x) blanks += st.grids.puzzle(x, y) >= 1E+200;
    return blanks;
}

// A run in whole units of its last decimal place.
struct Units {
    long long start, step;
    int places;
};

// The number of the run that a cell holds: k from 1.
long long runindex(double value, const Units& u) {
    const double scale = std::pow(10.0, u.places);
    return std::llround((value * scale - u.start) / u.step) + 1;
}

// The decimal meant for the cell's number, as a user types it from the drawing.
std::string meant(double value, const Units& u) {
    return nltest::decimaltext(u.start + (runindex(value, u) - 1) * u.step, u.places);
}

// Empty when the square holds each number of the run once, each exactly the
// nearest double of its decimal, with one total in whole units on every row,
// column and broken diagonal; else what is wrong.
std::string completeof(const nl::Grid& g, const Units& u) {
    const int n = 5;
    std::vector<long long> units(n * n);
    std::vector<bool> seen(n * n + 1, false);
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const long long k = runindex(g(x, y), u);
            if (k < 1 || k > n * n || seen[k])
                return "number " + std::to_string(k) + " at " + std::to_string(x);
            seen[k] = true;
            const std::string text = meant(g(x, y), u);
            if (g(x, y) != std::strtod(text.c_str(), nullptr) || nl::numtext(g(x, y)) != text)
                return "cell holds " + nl::numtext(g(x, y)) + ", not " + text;
            units[(y - 1) * n + x - 1] = u.start + (k - 1) * u.step;
        }
    const long long total = n * u.start + u.step * n * (n * n - 1) / 2;
    auto cell = [&](int x, int y) { return units[((y % n + n) % n) * n + (x % n + n) % n]; };
    for (int k = 0; k < n; ++k) {
        long long row = 0, col = 0, up = 0, down = 0;
        for (int i = 0; i < n; ++i) {
            row += cell(i, k);
            col += cell(k, i);
            up += cell(i, k - i);
            down += cell(i, k + i);
        }
        if (row != total || col != total || up != total || down != total)
            return "a line of " + std::to_string(k);
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Units)

class PracticeRunTest : public QObject {
    Q_OBJECT

private slots:
    void titlesWhileBuildingAndWaiting() {
        Window win;
        nl::Tessary2& w = win.w;
        std::string creatingseen, statusseen;
        Script script(w, {{[&] { return building(w); }, [&] { creatingseen = w.title(); }},
                          {[&] { return waiting(w); },
                           [&] {
                               statusseen = w.title();
                               quit(w, false);
                           }}});
        start(w);
        QVERIFY(script.done());
        QCOMPARE(creatingseen, creating5);
        QCOMPARE(statusseen, status5(0, 0, 0));
        checkMainPageBack(w);
    }

    void quitBeforeThePuzzleIsDrawn_data() {
        QTest::addColumn<bool>("bykey");
        QTest::addColumn<bool>("whileblanking");
        QTest::newRow("menu, building") << false << false;
        QTest::newRow("Q, building") << true << false;
        QTest::newRow("menu, blanking") << false << true;
        QTest::newRow("Q, blanking") << true << true;
    }

    // The square being made is never drawn and never counted, and the
    // entered starting number comes back in place of the random one.
    void quitBeforeThePuzzleIsDrawn() {
        QFETCH(bool, bykey);
        QFETCH(bool, whileblanking);
        Window win;
        nl::Tessary2& w = win.w;
        w.setValue("Check1", 1);
        w.setCaption("Text7", "50");
        w.randomize(11);
        w.st.practicestate.blanksleft = -99;  // the run sets it only once a puzzle is drawn
        double randomstart = 0;
        Script script(w, {{[&] { return whileblanking ? blanking(w) : building(w); },
                           [&] {
                               randomstart = w.st.settings.startnum;
                               quit(w, bykey);
                           }}});
        start(w);
        QVERIFY(script.done());
        QVERIFY(!script.timedout);
        QVERIFY(randomstart != 1);
        QCOMPARE(w.st.practicestate.blanksleft, -99);
        QCOMPARE(w.st.practicestate.squaresdone, 0);
        QCOMPARE(w.st.settings.startnum, 1.0);
        QCOMPARE(w.caption("text4"), std::string("1"));
        checkMainPageBack(w);
    }

    void quitWhileWaiting_data() {
        QTest::addColumn<bool>("bykey");
        QTest::newRow("menu") << false;
        QTest::newRow("Q") << true;
    }

    void quitWhileWaiting() {
        QFETCH(bool, bykey);
        Window win;
        nl::Tessary2& w = win.w;
        bool drawn = false;
        Script script(w, {{[&] { return waiting(w); },
                           [&] {
                               drawn = at(picture(w), 8, 8) == black;
                               quit(w, bykey);
                           }}});
        start(w);
        QVERIFY(script.done());
        QVERIFY(drawn);
        QCOMPARE(w.st.practicestate.squaresdone, 0);
        QCOMPARE(w.st.practicestate.rightcount, 0);
        QCOMPARE(w.st.practicestate.wrongcount, 0);
        checkMainPageBack(w);
    }

    // "New Square" abandons the waiting puzzle uncounted and keeps the counts
    // of numbers; "Start Over" zeroes all three counts at once.
    void abandonWhileWaiting_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("after");  // the next status title
        QTest::newRow("New Square") << "newsquare" << QString::fromStdString(status5(4, 2, 3));
        QTest::newRow("Start Over") << "startover" << QString::fromStdString(status5(0, 0, 0));
    }

    void abandonWhileWaiting() {
        QFETCH(QString, item);
        QFETCH(QString, after);
        Window win;
        nl::Tessary2& w = win.w;
        nl::practicestate_t& ps = w.st.practicestate;
        bool rebuilt = false;
        std::string next;
        int zeroed = -1;
        Script script(w, {{[&] { return waiting(w) && blankcount(w.st) > 0; },
                           [&] {
                               presetcounts(ps);
                               w.menuItem(item.toStdString())->trigger();
                               zeroed = ps.squaresdone + ps.rightcount + ps.wrongcount;
                           }},
                          {[&] { return w.title() == creating5; }, [&] { rebuilt = true; }},
                          {[&] { return waiting(w); },
                           [&] {
                               next = w.title();
                               quit(w, false);
                           }}});
        start(w);
        QVERIFY(script.done());
        QVERIFY(rebuilt);
        QCOMPARE(QString::fromStdString(next), after);
        QCOMPARE(zeroed, item == "startover" ? 0 : 9);
        checkMainPageBack(w);
    }

    // While a square is being built, "New Square" and "Start Over" do not cut
    // it short: the same square is finished, drawn and shown with the status
    // title; "Start Over" has zeroed the counts all the same.
    void abandonWhileBuilding_data() { abandonWhileWaiting_data(); }

    void abandonWhileBuilding() {
        QFETCH(QString, item);
        QFETCH(QString, after);
        Window win;
        nl::Tessary2& w = win.w;
        int startx = 0, starty = 0;
        bool drawn = false;
        std::string first;
        int samestart = -1;
        Script script(w, {{[&] { return building(w); },
                           [&] {
                               presetcounts(w.st.practicestate);
                               startx = w.st.buildstate.pathx[1];
                               starty = w.st.buildstate.pathy[1];
                               w.menuItem(item.toStdString())->trigger();
                           }},
                          {[&] { return waiting(w); },
                           [&] {
                               first = w.title();
                               drawn = at(picture(w), 8, 8) == black;
                               samestart =
                                   w.st.buildstate.pathx[1] == startx && w.st.buildstate.pathy[1] == starty;
                               quit(w, false);
                           }}});
        start(w);
        QVERIFY(script.done());
        QVERIFY(drawn);
        QCOMPARE(samestart, 1);
        QCOMPARE(QString::fromStdString(first), after);
        checkMainPageBack(w);
    }

    // Every blank answered through clicks and Enter: the square ends at the
    // wait's next turn and counts, unless "New Square" came in the same turn.
    // Decimal runs too: each answer typed as the grid shows it.
    // The run as typed, and as it plays in whole units of its last place
    // (a distance of 0 or less plays as 1).
    void solvingAPuzzle_data() {
        QTest::addColumn<bool>("newsquare");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<Units>("units");
        QTest::newRow("solved") << false << "1"
                                << "1" << Units{1, 1, 0};
        QTest::newRow("New Square with the last answer") << true << "1"
                                                         << "1" << Units{1, 1, 0};
        QTest::newRow("0 by .1") << false << "0"
                                 << ".1" << Units{0, 1, 1};
        QTest::newRow("-1 by .25") << false << "-1"
                                   << ".25" << Units{-100, 25, 2};
        // Runs through 0, where (k - 1)·d + s leaves rounding residue.
        QTest::newRow("-.3 by .1") << false << "-.3"
                                   << ".1" << Units{-3, 1, 1};
        QTest::newRow("-.7 by .1") << false << "-.7"
                                   << ".1" << Units{-7, 1, 1};
        QTest::newRow("-2.3 by .1") << false << "-2.3"
                                    << ".1" << Units{-23, 1, 1};
        QTest::newRow("-5 by .3") << false << "-5"
                                  << ".3" << Units{-50, 3, 1};
        QTest::newRow(".3 by -.1") << false << ".3"
                                   << "-.1" << Units{3, 10, 1};
        QTest::newRow("-12 by 1") << false << "-12"
                                  << "1" << Units{-12, 1, 0};
    }

    void solvingAPuzzle() {
        QFETCH(bool, newsquare);
        QFETCH(QString, first);
        QFETCH(QString, dist);
        QFETCH(Units, units);
        Window win;
        nl::Tessary2& w = win.w;
        const nl::State& st = w.st;
        for (auto [box, text] : {std::pair{"text4", first}, std::pair{"Text5", dist}}) {
            auto* edit = qobject_cast<QLineEdit*>(w.control(box));
            edit->setText(text);
            QTest::keyClick(edit, Qt::Key_End);  // a key release reads the box
        }
        int blanks = 0, left = 0;
        bool filledin = true, closed = false;
        std::string afteranswers, next, built;
        Script script(w, {{[&] { return waiting(w) && blankcount(st) > 0; },
                           [&] {
                               built = completeof(st.grids.square, units);
                               blanks = blankcount(st);
                               QCOMPARE(st.practicestate.blanksleft, blanks + 1);
                               for (int y = 1; y <= 5; ++y)
                                   for (int x = 1; x <= 5; ++x) {
                                       if (st.grids.puzzle(x, y) < 1E+200) continue;
                                       answer(w, x, y, meant(st.grids.square(x, y), units));
                                       const int cw = st.layout.cellwidth;
                                       const QRect cell(8 + (x - 1) * cw + 1, 8 + 18 * (y - 1) + 1, cw - 1,
                                                        17);
                                       filledin = filledin && !ink(picture(w), cell, white).isEmpty();
                                   }
                               left = st.practicestate.blanksleft;
                               closed = !w.visible("Text6");
                               afteranswers = w.title();
                               if (newsquare) w.menuItem("newsquare")->trigger();
                           }},
                          {[&] { return w.title() == creating5; }, [] {}},
                          {[&] { return waiting(w); },
                           [&] {
                               next = w.title();
                               quit(w, false);
                           }}});
        start(w);
        QVERIFY(script.done());
        QCOMPARE(built, std::string());
        QVERIFY(blanks > 0);
        QCOMPARE(left, 1);
        QVERIFY(filledin);
        QVERIFY(closed);
        QCOMPARE(afteranswers, status5(0, blanks, 0));
        QCOMPARE(next, status5(newsquare ? 0 : 1, blanks, 0));
        checkMainPageBack(w);
    }

    // A random start makes the numbers of 1 by .001 far wider than the first
    // square's (99998.001 beside 1.024): each square is laid out for its own
    // numbers, and no given runs into the blank beside it.
    void randomStartsKeepNumbersInTheirCells() {
        Window win;
        nl::Tessary2& w = win.w;
        const nl::State& st = w.st;
        for (auto [box, text] : {std::pair{"text4", "1"}, std::pair{"Text5", ".001"},
                                 std::pair{"Text3", "12"}, std::pair{"Text7", "100000"}}) {
            auto* edit = qobject_cast<QLineEdit*>(w.control(box));
            edit->setText(text);
            QTest::keyClick(edit, Qt::Key_End);
        }
        w.setValue("Check1", 1);
        QStringList faults;
        std::vector<double> starts;
        auto check = [&] {
            const double s = st.settings.startnum;
            starts.push_back(s);
            const int cw = st.layout.cellwidth;
            if (cw < 8 * int(nl::numtext(s + 24 * st.settings.distance).size()))
                faults << QString("cell of %1 pixels for %2").arg(cw).arg(s);
            for (int y = 1; y <= 5; ++y)
                for (int x = 1; x <= 5; ++x) {
                    if (st.grids.puzzle(x, y) < 1E+200) continue;
                    const QRect inner(8 + (x - 1) * cw + 1, 8 + 18 * (y - 1) + 1, cw - 1, 17);
                    if (!ink(picture(w), inner, white).isEmpty())
                        faults << QString("ink in blank %1,%2").arg(x).arg(y);
                }
        };
        Script script(w, {{[&] { return waiting(w) && blankcount(st) > 0; },
                           [&] {
                               check();
                               w.menuItem("newsquare")->trigger();
                           }},
                          {[&] { return w.title() == creating5; }, [] {}},
                          {[&] { return waiting(w) && blankcount(st) > 0; },
                           [&] {
                               check();
                               quit(w, false);
                           }}});
        start(w);
        QVERIFY(script.done());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QCOMPARE(starts.size(), size_t(2));
        QVERIFY(starts[0] != 1 || starts[1] != 1);
        checkMainPageBack(w);
    }

    // Closing the window ends the process at once, from inside the run's
    // wait. A test can't let it die: its end hook returns, and the run must
    // then stop by itself without a crash and without counting anything more.
    void closingTheWindowDuringARun() {
        Window win;
        nl::Tessary2& w = win.w;
        w.setEndProcessHook([&] { ++win.ends; });
        int endsatclose = 0;
        Script script(w,
                      {{[&] { return waiting(w); },
                        [&] {
                            w.close();
                            endsatclose = win.ends;
                        }}},
                      10000);
        start(w);
        QVERIFY(script.done());
        QVERIFY(!script.timedout);
        QCOMPARE(endsatclose, 1);
        QCOMPARE(win.ends, 1);
        QCOMPARE(w.st.practicestate.squaresdone, 0);
        QCOMPARE(w.st.practicestate.practiceon, 0);
    }
};

QTEST_MAIN(PracticeRunTest)
#include "qt_practice_run.moc"
