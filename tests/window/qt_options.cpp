// The option menus, each a group with one check mark, and the check boxes of
// the properties page, paired so that at most one box of a pair is ticked.
#include <QAccessible>

#include "window_harness.h"

using nl::testing::Harness;

// Qt Test runs init and cleanup around every data row as well as every plain test, so a row starts
// from a new window and no tick or menu mark carries over.
class OptionsTest : public QObject {
    Q_OBJECT

    Harness h;

    // The names come out in the order of the list given, not the order of choosing, so the
    // expected text is fixed. A group left with two marks or none adds or drops a name and fails
    // the comparison.
    QString markedOf(const QStringList& items) {
        QStringList m;
        for (const QString& i : items)
            if (h.marked(qPrintable(i))) m << i;
        return m.join(",");
    }

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    // The first row chooses nothing and so records the start-up state: level 3, printmode 2,
    // markanswers 1. The later rows show that choosing an item twice keeps its mark and that the
    // last choice in a group wins: ppuzzles sets printmode 1, then panswers sets it to 0.
    void menuGroups_data() {
        QTest::addColumn<QStringList>("chosen");  // items chosen in turn
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("printmode");
        QTest::addColumn<int>("markanswers");
        QTest::addColumn<QString>("marks");  // marked items of the three groups
        QTest::newRow("nothing") << QStringList{} << 3 << 2 << 1 << "challenging,pboth,highlighted";
        QTest::newRow("easy") << QStringList{"easy"} << 1 << 2 << 1 << "easy,pboth,highlighted";
        QTest::newRow("easy twice") << QStringList{"easy", "easy"} << 1 << 2 << 1 << "easy,pboth,highlighted";
        QTest::newRow("easy, challenging")
            << QStringList{"easy", "challenging"} << 3 << 2 << 1 << "challenging,pboth,highlighted";
        QTest::newRow("puzzles, completed")
            << QStringList{"ppuzzles", "panswers"} << 3 << 0 << 1 << "challenging,panswers,highlighted";
        QTest::newRow("puzzles") << QStringList{"ppuzzles"} << 3 << 1 << 1
                                 << "challenging,ppuzzles,highlighted";
        QTest::newRow("no, yes, no") << QStringList{"nhighlighted", "highlighted", "nhighlighted"} << 3 << 2
                                     << 0 << "challenging,pboth,nhighlighted";
    }
    void menuGroups() {
        QFETCH(QStringList, chosen);
        for (const QString& i : chosen) h.choose(qPrintable(i));
        QTEST(h.w->st.settings.level, "level");
        QTEST(h.w->st.settings.printmode, "printmode");
        QTEST(h.w->st.settings.markanswers, "markanswers");
        QTEST(
            markedOf({"easy", "challenging", "panswers", "ppuzzles", "pboth", "highlighted", "nhighlighted"}),
            "marks");
    }

    // A ticked box from the first column stands for setting 1, its partner for 2, and neither for
    // 0. The family number indexes the settings array in pairs(), so both must keep the same
    // order.
    void pairs_data() {
        QTest::addColumn<QString>("only");
        QTest::addColumn<QString>("all");
        QTest::addColumn<int>("family");  // 0 crossdiag, 1 crossline, 2 scatdiag, 3 scatline
        QTest::newRow("Cross-Diagonals") << "Check4"
                                         << "Check5" << 0;
        QTest::newRow("Cross-Lines") << "Check6"
                                     << "Check7" << 1;
        QTest::newRow("Scattered-Cross-Diagonals") << "Check8"
                                                   << "Check9" << 2;
        QTest::newRow("Scattered-Cross-Lines") << "Check10"
                                               << "Check11" << 3;
    }
    // Clicks on a pair: each tick clears the partner; the setting says which.
    void pairs() {
        QFETCH(QString, only);
        QFETCH(QString, all);
        QFETCH(int, family);
        const nl::settings_t& s = h.w->st.settings;
        const int* settings[] = {&s.inclcrossdiag, &s.inclcrossline, &s.inclscatdiag, &s.inclscatline};
        // A reference into the live settings, so the comparisons below read the value after the
        // latest press.
        const int& setting = *settings[family];
        // The byte arrays must outlive o and a, which point into them.
        const QByteArray ob = only.toUtf8(), ab = all.toUtf8();
        const char *o = ob.constData(), *a = ab.constData();
        h.choose("chooseproperties");

        h.press(o);
        QVERIFY(h.ticked(o) && !h.ticked(a));
        QCOMPARE(setting, 1);
        h.press(a);
        QVERIFY(!h.ticked(o) && h.ticked(a));
        QCOMPARE(setting, 2);
        h.press(o);
        QVERIFY(h.ticked(o) && !h.ticked(a));
        QCOMPARE(setting, 1);
        h.press(o);
        QVERIFY(!h.ticked(o) && !h.ticked(a));
        QCOMPARE(setting, 0);
        // Two presses on the second box go through 2 back to 0, so the empty state is reached from
        // either side.
        h.press(a);
        h.press(a);
        QVERIFY(!h.ticked(o) && !h.ticked(a));
        QCOMPARE(setting, 0);
        // No other family moved.
        int others = 0;
        // The settings take 0, 1 or 2 here, with no negative values to cancel out, so a sum of 0
        // means the other three are untouched.
        for (int f = 0; f < 4; ++f)
            if (f != family) others += *settings[f];
        QCOMPARE(others, 0);
    }

    void allFamiliesAtOnce() {
        h.choose("chooseproperties");
        // One box from each pair, two from the first column and two from the second, must stay
        // ticked together, giving 1, 2, 2, 1.
        for (const char* box : {"Check4", "Check7", "Check9", "Check10"}) h.press(box);
        const nl::settings_t& s = h.w->st.settings;
        QCOMPARE(s.inclcrossdiag, 1);
        QCOMPARE(s.inclcrossline, 2);
        QCOMPARE(s.inclscatdiag, 2);
        QCOMPARE(s.inclscatline, 1);
        for (const char* box : {"Check4", "Check7", "Check9", "Check10"}) QVERIFY2(h.ticked(box), box);
    }

    void lineBoxes() {
        h.choose("chooseproperties");
        // Check2 starts ticked, so this first press clears it. Unlike the pairs, Check2 and Check3
        // can both be on at the end.
        h.press("Check2");
        QCOMPARE(h.w->st.settings.inclmain, 0);
        h.press("Check3");
        QCOMPARE(h.w->st.settings.incldiags, 1);
        h.press("Check2");
        QCOMPARE(h.w->st.settings.inclmain, 1);
        QCOMPARE(h.w->st.settings.incldiags, 1);
    }

    // A value the program writes runs the same rule; greyed counts as not
    // ticked, and a click on a greyed box ticks it.
    void valuesWrittenByTheProgram() {
        h.w->setValue("Check8", 1);
        QCOMPARE(h.w->st.settings.inclscatdiag, 1);
        // Value 2 greys Check9. That ticks nothing, so Check8 keeps its tick, yet the handler of
        // Check9 still sets the shared setting to 0.
        h.w->setValue("Check9", 2);
        QCOMPARE(h.w->st.settings.inclscatdiag, 0);
        QVERIFY(h.ticked("Check8"));
        h.choose("chooseproperties");
        h.press("Check9");
        QVERIFY(h.ticked("Check9") && !h.ticked("Check8"));
        QCOMPARE(h.w->st.settings.inclscatdiag, 2);
    }

    // However a box's value changes, its handler runs: the partner is cleared
    // and the setting follows, with the mouse, the space bar, the program or
    // an assistive tool's toggle action.
    void everyWayOfTickingRunsTheHandler_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"mouse", "space bar", "program", "accessibility toggle"})
            QTest::newRow(way) << way;
    }
    void everyWayOfTickingRunsTheHandler() {
        QFETCH(QString, way);
        h.choose("chooseproperties");
        // Three of the ways flip the box and the program writes 1, so they agree only when the box
        // starts unticked.
        auto tick = [&](const char* name) {
            QWidget* box = h.widget(name);
            if (way == "mouse") {
                h.press(name);
            } else if (way == "space bar") {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            } else if (way == "program") {
                h.w->setValue(name, 1);
            } else {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
                // A failed QVERIFY returns from the lambda only, and its bare return needs the
                // lambda to stay void.
                QVERIFY(iface && iface->actionInterface());
                iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            }
        };
        const nl::settings_t& s = h.w->st.settings;
        tick("Check6");
        QVERIFY(h.ticked("Check6"));
        QCOMPARE(s.inclcrossline, 1);
        tick("Check7");
        QVERIFY(h.ticked("Check7") && !h.ticked("Check6"));
        QCOMPARE(s.inclcrossline, 2);
        tick("Check3");
        QCOMPARE(s.incldiags, 1);
    }
};

// Q_OBJECT is used inside a .cpp file, so the moc output has to be included after the class.
QTEST_MAIN(OptionsTest)
#include "qt_options.moc"
