// What a practice run does before its first square: the tidied boxes, the
// settings taken from them, the layout, the practice page, the random start,
// and the refusal to start on a square that can't be drawn.
#include <QCheckBox>
#include <QLineEdit>
#include <limits>
#include <set>

#include "qt_pixels.h"
#include "state/numtext.h"

using namespace nltest;

namespace {

// Replace a box's text as the user would, key by key (the key-up handlers run).
void type(nl::Tessary2& w, const char* box, const QString& text) {
    // The cast gives null for a control that is not a line edit. A failed QVERIFY returns from
    // this helper only, so the calling test still runs on after the failure is recorded.
    auto* edit = qobject_cast<QLineEdit*>(w.control(box));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    // With the whole text selected, one Backspace empties the box. The keys then arrive one at a
    // time, so "-5" passes through "-" before it is complete.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void choose(nl::Tessary2& w, const char* item) { w.menuItem(item)->trigger(); }

// Reads labels and entry boxes alike, which lets one list of expected texts hold both "Text5" and
// "Label18".
std::string text(nl::Tessary2& w, const char* name) { return w.caption(name); }

}  // namespace

class PracticeStartTest : public QObject {
    Q_OBJECT

private slots:
    void boxesAreTidiedAndTaken_data() {
        QTest::addColumn<QString>("order");      // size menu item, "" for none
        QTest::addColumn<QStringList>("typed");  // box, text, box, text ...
        QTest::addColumn<QStringList>("shown");  // box, text ... after the start
        QTest::addColumn<double>("startnum");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("blanks");
        QTest::addColumn<double>("printcount");
        QTest::addColumn<int>("entrylength");

        QTest::newRow("defaults")
            << "" << QStringList{}
            << QStringList{"Text7", "3",     "Text2", "5",     "Text1", "25",      "Text3",
                           "100",   "text4", "1",     "Text5", "1",     "Label18", "Last number equals: 25"}
            << 1.0 << 1.0 << 100.0 << 25.0 << 2;
        QTest::newRow("negative start")
            << "" << QStringList{"text4", "-5", "Text5", "2"}
            << QStringList{"text4", "-5", "Text5", "2", "Label18", "Last number equals: 43"} << -5.0 << 2.0
            << 100.0 << 25.0 << 2;
        QTest::newRow("zero distance") << "" << QStringList{"Text5", "0"} << QStringList{"Text5", "1"} << 1.0
                                       << 1.0 << 100.0 << 25.0 << 2;
        QTest::newRow("negative distance in force")
            << "" << QStringList{"Text5", "-3"}
            << QStringList{"Text5", "1", "Label18", "Last number equals: 25"} << 1.0 << 1.0 << 100.0 << 25.0
            << 2;
        QTest::newRow("no blanks") << "" << QStringList{"Text3", "0"} << QStringList{"Text3", "1"} << 1.0
                                   << 1.0 << 1.0 << 25.0 << 2;
        QTest::newRow("negative blanks") << "" << QStringList{"Text3", "-4"} << QStringList{"Text3", "1"}
                                         << 1.0 << 1.0 << 1.0 << 25.0 << 2;
        QTest::newRow("letters for blanks") << "" << QStringList{"Text3", "abc"} << QStringList{"Text3", "1"}
                                            << 1.0 << 1.0 << 1.0 << 25.0 << 2;
        QTest::newRow("no random starts") << "" << QStringList{"Text7", "0"} << QStringList{"Text7", "2"}
                                          << 1.0 << 1.0 << 100.0 << 25.0 << 2;
        QTest::newRow("size box not the order")
            << "sqr7" << QStringList{"Text2", "9"} << QStringList{"Text2", "7"} << 1.0 << 1.0 << 100.0 << 25.0
            << 2;
        QTest::newRow("print count with letters")
            << "" << QStringList{"Text1", " 12x", "text4", " 3.50"}
            << QStringList{"Text1", "12", "text4", "3.5"} << 3.5 << 1.0 << 100.0 << 12.0 << 4;
        QTest::newRow("fifteen digits")
            << "" << QStringList{"text4", "1E+14"} << QStringList{"text4", "100000000000000"} << 1E+14 << 1.0
            << 100.0 << 25.0 << 15;
        // Counts past the range of doubles are as large as a count can be,
        // never a text; the print count is whole squares.
        // The largest double is written rounded toward zero, so that the tidied
        // box still reads as a number: a little below it.
        const double most = 1.79769313486231E+308;
        QTest::newRow("print count past doubles")
            << "" << QStringList{"Text1", "1E309"} << QStringList{"Text1", "1.79769313486231E+308"} << 1.0
            << 1.0 << 100.0 << most << 2;
        QTest::newRow("blanks past doubles")
            << "" << QStringList{"Text3", "1E309"} << QStringList{"Text3", "1.79769313486231E+308"} << 1.0
            << 1.0 << most << 25.0 << 2;
        QTest::newRow("a fraction of a square")
            << "" << QStringList{"Text1", "2.5"} << QStringList{"Text1", "2"} << 1.0 << 1.0 << 100.0 << 2.0
            << 2;
        QTest::newRow("a negative fraction")
            << "" << QStringList{"Text1", "-2.5"} << QStringList{"Text1", "-3"} << 1.0 << 1.0 << 100.0 << -3.0
            << 2;
    }

    void boxesAreTidiedAndTaken() {
        QFETCH(QString, order);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Window win;
        nl::Tessary2& w = win.w;
        // The size is chosen before anything is typed, so that the typed texts are the last input
        // before the start.
        if (!order.isEmpty()) choose(w, order.toLatin1().constData());
        for (int i = 0; i + 1 < typed.size(); i += 2) type(w, typed[i].toLatin1().constData(), typed[i + 1]);

        // Called directly instead of through the button, so only the preparation happens: no
        // square is built, and the page can be examined as the start leaves it.
        QVERIFY(w.practice.practicestart());

        for (int i = 0; i + 1 < shown.size(); i += 2)
            QCOMPARE(QString::fromStdString(text(w, shown[i].toLatin1().constData())), shown[i + 1]);
        const nl::State& st = w.st;
        QTEST(st.settings.startnum, "startnum");
        QTEST(st.settings.distance, "distance");
        QTEST(st.settings.blanks, "blanks");
        QTEST(st.settings.printcount, "printcount");
        QTEST(int(st.layout.entrylength), "entrylength");
        // basestart is the number that random starts are counted from and that the end of a run
        // puts back into startnum.
        QCOMPARE(st.practicestate.basestart, st.settings.startnum);

        // The entry box: a row high, a pixel wider than a cell.
        QCOMPARE(w.control("Text6")->size(), QSize(st.layout.cellwidth + 1, 18));
        QVERIFY(w.control("Text6")->isHidden());
    }

    void practicePageAndItsMenus() {
        Window win;
        nl::Tessary2& w = win.w;
        // Counts other than zero are set first, so that the zeros checked below show a reset and
        // not just the initial values.
        w.st.practicestate.squaresdone = 4;
        w.st.practicestate.rightcount = 9;
        QVERIFY(w.practice.practicestart());
        const nl::State& st = w.st;
        QCOMPARE(st.practicestate.practiceon, 1);
        // The start switches printmode to 1 and keeps the earlier 2 here; after a run printmode is
        // 2 again.
        QCOMPARE(st.practicestate.saveprintmode, 2);
        QCOMPARE(st.settings.printmode, 1);
        QCOMPARE(st.practicestate.squaresdone, 0);
        QCOMPARE(st.practicestate.rightcount, 0);
        // 0 means that nothing has been asked of the run; an ended run leaves -1 here.
        QCOMPARE(st.practicestate.request, 0);
        QCOMPARE(st.layout.originx, 8);
        QCOMPARE(st.layout.originy, 8);

        for (const char* item : {"options1", "newsquare", "qplaying", "startover"})
            QVERIFY2(w.visible(item), item);
        for (const char* item : {"options2", "printoptions", "puzzlemode", "size", "aprinting"})
            QVERIFY2(!w.visible(item), item);
        for (const char* c : {"Command4", "Command1", "Text2", "text4", "Check1", "Label11", "Text6"})
            QVERIFY2(!w.visible(c), c);
        // Hidden and disabled are separate states of the button. The start sets both, so the end
        // of a run has to undo both.
        QVERIFY(!w.enabled("Command4"));
    }

    // Only 5 by 5 squares use the cross patterns, each family from its pair of
    // boxes; a greyed box counts as clear.
    void crossFamiliesFromTheirBoxes_data() {
        // Check4 and Check5 set inclcrossdiag, Check6 and Check7 set inclcrossline. The second box
        // of a pair gives 2, the first gives 1, and a family without a tick gives 0.
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("crossdiag");
        QTest::addColumn<int>("crossline");
        QTest::addColumn<QString>("cleared");  // the partner box unticked by the start, "" for none

        QTest::newRow("5, all cross-diagonals") << "sqr5"
                                                << "Check5" << 1 << 2 << 0 << "Check4";
        QTest::newRow("5, only main cross-lines") << "sqr5"
                                                  << "Check6" << 1 << 0 << 1 << "Check7";
        QTest::newRow("5, greyed") << "sqr5"
                                   << "Check4" << 2 << 0 << 0 << "";
        QTest::newRow("7, all cross-diagonals") << "sqr7"
                                                << "Check5" << 1 << 0 << 0 << "";
    }

    void crossFamiliesFromTheirBoxes() {
        QFETCH(QString, order);
        QFETCH(QString, box);
        QFETCH(int, value);
        QFETCH(QString, cleared);
        Window win;
        nl::Tessary2& w = win.w;
        choose(w, order.toLatin1().constData());
        w.setValue(box.toStdString(), value);
        // Unless the start overwrites it, this 2 would survive into the new run; the check below
        // expects 0.
        w.st.settings.inclscatline = 2;  // left over from an earlier run
        QVERIFY(w.practice.practicestart());
        QTEST(w.st.settings.inclcrossdiag, "crossdiag");
        QTEST(w.st.settings.inclcrossline, "crossline");
        QCOMPARE(w.st.settings.inclscatdiag, 0);
        QCOMPARE(w.st.settings.inclscatline, 0);
        // The box under test keeps its state even where it has no effect: a greyed box stays 2,
        // and the tick stays 1 on a 7 by 7 square.
        QCOMPARE(w.value(box.toStdString()), value);
        if (!cleared.isEmpty()) QCOMPARE(w.value(cleared.toStdString()), 0);
    }

    // Each square starts at basestart plus a whole number: below the count
    // when the count leaves room, else anywhere that keeps the last number
    // below 10 to the power of the entry length.
    void randomStartingNumber_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<QString>("count");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<bool>("everyone");  // each start from lowest to highest comes up

        QTest::newRow("count 3") << "1"
                                 << "1"
                                 << "3" << 1.0 << 3.0 << true;
        // The highest start allowed, 73, ends at 73 + 24 = 97, still two digits. 400 draws can
        // easily miss one of 73 values, so this row checks only the range.
        QTest::newRow("count beyond the room") << "1"
                                               << "1"
                                               << "500" << 1.0 << 73.0 << false;
        // The last number is already 1 + 24 * 4 = 97, too close to 100 for the start to move, so
        // every draw must give 1.
        QTest::newRow("no room: the entered start") << "1"
                                                    << "4"
                                                    << "3" << 1.0 << 1.0 << true;
        QTest::newRow("fifteen digits") << "1E+14"
                                        << "1"
                                        << "3" << 1E+14 << 1E+14 + 2 << true;
        // The whole numbers below 1.5 are 0 and 1, which gives the starts 1 and 2.
        QTest::newRow("fractional count") << "1"
                                          << "1"
                                          << "1.5" << 1.0 << 2.0 << true;
    }

    void randomStartingNumber() {
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(QString, count);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(bool, everyone);
        Window win;
        nl::Tessary2& w = win.w;
        type(w, "text4", start);
        type(w, "Text5", dist);
        type(w, "Text7", count);
        // A click toggles the box, so the value 1 afterwards also shows that it was clear before.
        QTest::mouseClick(w.control("Check1"), Qt::LeftButton);
        QCOMPARE(w.value("Check1"), 1);
        // Must come before the draws: it takes the boxes over into the settings, basestart and the
        // entry length that randomstart works from.
        QVERIFY(w.practice.practicestart());

        std::set<double> seen;
        for (int i = 0; i < 400; ++i) {
            w.practice.randomstart();
            const double s = w.st.settings.startnum;
            QVERIFY2(s >= lowest && s <= highest, nl::numtext(s).c_str());
            QCOMPARE(s, std::floor(s));
            seen.insert(s);
        }
        // The draws are already known to be whole and within the limits, so this many different
        // values means that each one came up.
        if (everyone) QCOMPARE(double(seen.size()), highest - lowest + 1);
        // After 400 draws the base has not moved: each draw counts from the entered start, not
        // from the draw before.
        QCOMPARE(w.st.practicestate.basestart, lowest);
    }

    // Tidying turns the distance -1 into 1, which makes the 13 by 13 square
    // from 9999999 one digit wider than the drawing area: no run starts.
    void squareTooBigAfterTidyingDoesNotStart() {
        Window win;
        nl::Tessary2& w = win.w;
        // With the distance -1 the 169 numbers run from 9999999 down to 9999831, seven digits at
        // most. With 1 they run up to 10000167, which has eight.
        choose(w, "sqr13");
        type(w, "text4", "9999999");
        type(w, "Text5", "-1");
        QVERIFY(w.enabled("Command4"));
        QVERIFY(!w.visible("Label19"));

        // No Script is set up here, because a refused start returns from the click without waiting
        // for answers.
        QTest::mouseClick(w.control("Command4"), Qt::LeftButton);

        const nl::State& st = w.st;
        QCOMPARE(st.practicestate.practiceon, 0);
        QCOMPARE(st.settings.printmode, 2);
        QCOMPARE(w.title(), std::string("Numberloom - by Orrin Vaskel"));
        QVERIFY(w.visible("Command4"));
        // The button was enabled before the click. The refusal leaves it visible but disabled and
        // brings up Label19.
        QVERIFY(!w.enabled("Command4"));
        QVERIFY(w.visible("Label19"));
        QVERIFY(w.visible("options2"));
        QVERIFY(!w.visible("options1"));
        QVERIFY(w.visible("text4"));
        // The tidied distance stays after the refusal, in the box and in the settings alike, so
        // the two agree with the message on the page.
        QCOMPARE(text(w, "Text5"), std::string("1"));
        QCOMPARE(st.settings.distance, 1.0);
        QVERIFY(win.printed().isEmpty());
        // One pixel serves as the background colour for the whole area. If that pixel were itself
        // part of a drawing, the pixels around it would differ and the check would still fail.
        const QRgb face = at(picture(w), 300, 300);
        QVERIFY(ink(picture(w), QRect(0, 0, 792, 403), face).isEmpty());
    }

    // The button is off for an order no page holds, but the handler itself
    // must not size the grids for it either (a million by a million).
    void orderPastAnyDrawnDoesNotStart() {
        Window win;
        nl::Tessary2& w = win.w;
        type(w, "Text2", "999983");
        QCOMPARE(w.st.settings.sqrsize, 999983);
        QVERIFY(!w.enabled("Command4"));

        w.practice.Command4_Click();

        QCOMPARE(w.st.practicestate.practiceon, 0);
        QCOMPARE(w.st.settings.printmode, 2);
        QCOMPARE(w.title(), std::string("Numberloom - by Orrin Vaskel"));
        QVERIFY(w.visible("text4"));
        QVERIFY(w.st.grids.square.dim() < 1000);
        QVERIFY(win.printed().isEmpty());
    }
};

QTEST_MAIN(PracticeStartTest)
#include "qt_practice_start.moc"
