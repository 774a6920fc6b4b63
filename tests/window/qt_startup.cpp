// The window as it opens: its controls, menus, title and settings after the
// first activation, later activations, and the end of the process.
#include <QApplication>
#include <QMenuBar>

#include "window_harness.h"

using nl::testing::Harness;

// Each test gets a fresh window from init and sees it just after its first activation. The
// start-up values are checked in three places, the controls, the check marks and the settings, so
// a changed default can need edits in more than one test.
class StartupTest : public QObject {
    Q_OBJECT

    Harness h;

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    void titleMaximizedAndMenuBar() {
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        QVERIFY(h.w->isMaximized());
        // Hidden entries are left out and the rest keep their order, so the comparison covers the
        // titles, their sequence and the absence of extras. options1 is then checked by itself to
        // be hidden.
        QStringList bar;
        for (QAction* a : h.w->menuBar()->actions())
            if (a->isVisible()) bar << a->text();
        QCOMPARE(bar, QStringList({"Options", "Print Options", "Puzzle-mode", "Size of Square"}));
        QVERIFY(!h.item("options1")->isVisible());
    }

    void checkMarksAtStart() {
        const char* items[] = {"quit",
                               "aprinting",
                               "newsquare",
                               "startover",
                               "qplaying",
                               "panswers",
                               "ppuzzles",
                               "pboth",
                               "highlighted",
                               "nhighlighted",
                               "easy",
                               "challenging",
                               "chooseproperties",
                               "sqr5",
                               "sqr7",
                               "sqr11",
                               "sqr13",
                               "sqr17",
                               "sqr19",
                               "sqr23",
                               "sqr29",
                               "larger"};
        // Filled in the order of the list above, so the expected names must follow it. The marks
        // have to agree with settingsAfterStartUp: challenging with level 3 and sqr5 with order 5.
        QStringList markedItems;
        for (const char* i : items) {
            QVERIFY2(h.item(i)->isEnabled(), i);
            if (h.marked(i)) markedItems << i;
        }
        QCOMPARE(markedItems, QStringList({"pboth", "highlighted", "challenging", "sqr5"}));
    }

    void boxesLabelsAndButtonsAtStart() {
        QCOMPARE(h.text("Text7"), QString("3"));
        QCOMPARE(h.text("Text2"), QString("5"));
        QCOMPARE(h.text("Text1"), QString("25"));
        QCOMPARE(h.text("text4"), QString("1"));
        QCOMPARE(h.text("Text5"), QString("1"));
        QCOMPARE(h.text("Text3"), QString("100"));
        // The 25 numbers begin at 1 and step by 1, so the last is 1 + 24 * 1 = 25 and the total 5
        // * (1 + 25) / 2 = 65.
        QCOMPARE(h.text("Label11"), QString("Magic Total = 65"));
        QCOMPARE(h.text("Label18"), QString("Last number equals: 25"));
        QCOMPARE(h.text("Command1"), QString("Create \"Complete\" Magic Square(s)"));
        // The captions at start-up end in a space. The same sentences written after a change of
        // size have none, so the two forms cannot share one expected text.
        QCOMPARE(h.text("Label4"), QString("How many (5 by 5) \"Complete\" Magic Squares are there?: "));
        QCOMPARE(h.text("Label7"),
                 QString("Therefore, there are exactly 28800 \"Complete\" Magic Squares of (5 by 5). "));
        QVERIFY(h.shown("Command4") && h.on("Command4"));
        QVERIFY(!h.shown("Label19"));
        // Ticked from the start although it belongs to another page and is not shown yet.
        QVERIFY(h.ticked("Check2"));
        for (const char* c : {"Check1", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8", "Check9",
                              "Check10", "Check11"})
            QVERIFY2(!h.ticked(c), c);
    }

    // Each page shows only its own controls; the entry box waits hidden and off.
    void onlyTheMainPageShows() {
        const char* mainpage[] = {"Label20", "Text7",  "Check1",   "Label2",  "Text2",   "Label1",
                                  "Text1",   "Label9", "text4",    "Label10", "Text5",   "Command1",
                                  "Label4",  "Label3", "Label5",   "Label6",  "Label7",  "Label18",
                                  "Label8",  "Text3",  "Command2", "Label11", "Command4"};
        // These must be both visible and enabled. The list below is checked for visibility alone,
        // since a hidden control can still be enabled.
        for (const char* c : mainpage) QVERIFY2(h.shown(c) && h.on(c), c);
        // Label19 is listed here because it appears when the square does not fit the page, and the
        // start-up square of order 5 fits.
        const char* others[] = {"Label19",  "Label12",  "Label13",  "Label14",  "Label15", "Command3",
                                "Label16",  "Picture1", "Label17",  "Picture2", "Label22", "Check2",
                                "Check3",   "Command6", "Label21",  "Check4",   "Check11", "Picture3",
                                "Picture6", "Picture5", "Picture4", "Text6"};
        for (const char* c : others) QVERIFY2(!h.shown(c), c);
        QVERIFY(!h.on("Command3"));
        QVERIFY(!h.on("Text6"));
    }

    void placesAndColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Colours are compared as text with QColor::name(), which gives #rrggbb in lower case, so
        // the rows must be written that way. An empty text skips the check and does not assert the
        // default.
        QTest::addColumn<QString>("back");  // "" for the default
        QTest::addColumn<QString>("fore");
        QTest::newRow("Label20") << "Label20" << QRect(48, 24, 209, 17) << "#ff8000"
                                 << "";
        QTest::newRow("Text2") << "Text2" << QRect(400, 56, 33, 19) << ""
                               << "";
        QTest::newRow("Label2") << "Label2" << QRect(248, 56, 153, 17) << "#80ffff"
                                << "";
        QTest::newRow("Command1") << "Command1" << QRect(272, 128, 113, 49) << ""
                                  << "";
        QTest::newRow("Label3") << "Label3" << QRect(400, 144, 353, 17) << "#ffffff"
                                << "#000000";
        QTest::newRow("Label18") << "Label18" << QRect(48, 176, 145, 17) << "#80ff80"
                                 << "";
        QTest::newRow("Label19") << "Label19" << QRect(208, 352, 121, 17) << ""
                                 << "#0000ff";
        QTest::newRow("Label22") << "Label22" << QRect(16, 8, 145, 17) << "#ff00ff"
                                 << "";
        QTest::newRow("Check10") << "Check10" << QRect(504, 240, 145, 25) << "#00ff00"
                                 << "";
        QTest::newRow("Picture4") << "Picture4" << QRect(504, 352, 129, 97) << ""
                                  << "";
        QTest::newRow("Text6") << "Text6" << QRect(208, 8, 25, 19) << ""
                               << "";
    }
    void placesAndColours() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, back);
        QFETCH(QString, fore);
        QWidget* c = h.widget(name.toUtf8().constData());
        QCOMPARE(c->geometry(), geometry);
        // geometry() is relative to the parent, so the expected places hold only if that parent is
        // the client area.
        QCOMPARE(c->parentWidget(), h.w->clientArea());
        if (!back.isEmpty()) {
            // Without this flag a plain widget such as a label would hold the colour in its
            // palette and not paint it.
            QVERIFY(c->autoFillBackground());
            QCOMPARE(c->palette().color(c->backgroundRole()).name(), back);
        }
        if (!fore.isEmpty()) QCOMPARE(c->palette().color(c->foregroundRole()).name(), fore);
    }

    // Tab walks the visible, enabled controls of the main page in the window's order.
    void tabOrderOnTheMainPage() {
        h.widget("Command1")->setFocus();
        QStringList walked;
        // Ten steps from Command1 make the full round and end on Command1 again, which shows that
        // no other control takes the focus by Tab. The focus widget is looked up anew for each key
        // because the previous Tab has moved it.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, QStringList({"Command2", "Command4", "Text2", "Text1", "Text3", "text4", "Text5",
                                      "Check1", "Text7", "Command1"}));
    }

    void settingsAfterStartUp() {
        const nl::State& st = h.w->st;
        QCOMPARE(st.settings.sqrsize, 5);
        QCOMPARE(st.settings.startnum, 1.0);
        QCOMPARE(st.settings.distance, 1.0);
        QCOMPARE(st.settings.blanks, 100.0);
        QCOMPARE(st.settings.level, 3);
        QCOMPARE(st.settings.inclmain, 1);
        QCOMPARE(st.settings.incldiags, 0);
        // Summed to test four flags at once: a single one set to 1 makes the result nonzero.
        QCOMPARE(st.settings.inclcrossdiag + st.settings.inclscatdiag + st.settings.inclcrossline +
                     st.settings.inclscatline,
                 0);
        QCOMPARE(st.settings.printmode, 2);
        QCOMPARE(st.settings.markanswers, 1);
        // The print count starts at 20 while its box shows 25: runs read the box.
        QCOMPARE(st.settings.printcount, 20.0);
        QCOMPARE(st.layout.pagewidth, 753);
        QCOMPARE(st.layout.pageheight, 530);
        QCOMPARE(st.practicestate.practiceon, 0);
        QCOMPARE(st.practicestate.request, 0);
    }

    // Only the first activation sets the defaults.
    void laterActivationChangesNothing() {
        // Values other than the defaults 1, 3 and 5 are put in first, so that a second round of
        // defaults would show in the checks below.
        h.type("text4", "7");
        h.choose("easy");
        h.choose("sqr11");
        // The first activation maximizes the window, so it is brought back to normal size before
        // activate is called; were the start-up steps run again, it would be maximized once more.
        h.w->showNormal();
        h.w->activate();
        QCOMPARE(h.w->st.settings.startnum, 7.0);
        QCOMPARE(h.w->st.settings.level, 1);
        QCOMPARE(h.w->st.settings.sqrsize, 11);
        QCOMPARE(h.text("text4"), QString("7"));
        QVERIFY(h.marked("sqr11"));
        QVERIFY(!h.w->isMaximized());
        QVERIFY(!h.item("options1")->isVisible());
    }

    // Two windows opened within the same second draw different random numbers.
    void seededFinerThanSeconds() {
        Harness other;
        QVERIFY(other.start());
        // Different seeds can still give one equal draw by chance, so a second pair is drawn when
        // the first agrees. With equal seeds both pairs would match and the check would fail.
        QVERIFY(h.w->rnd() != other.w->rnd() || h.w->rnd() != other.w->rnd());
    }

    void quitEndsTheProcess() {
        // Shows that the 1 below comes from the menu choice and not from opening the window.
        QCOMPARE(h.ended, 0);
        h.choose("quit");
        QCOMPARE(h.ended, 1);
    }

    void closingEndsTheProcess() {
        // Closing the window has to count as exactly one end, the same as choosing quit.
        h.w->close();
        QCOMPARE(h.ended, 1);
    }
};

QTEST_MAIN(StartupTest)
#include "qt_startup.moc"
