// Leaving the main page for the information and properties pages and coming
// back: what each page shows, the menus it offers, and what the return puts back.
#include <QApplication>
#include <QMenuBar>

#include "window_harness.h"

using nl::testing::Harness;

namespace {

// The controls visible on the main page with the start-up settings. Label19 is absent because it
// is expected only when the square does not fit.
const char* const mainshown[] = {"Label20", "Text7",  "Check1",   "Label2",  "Text2",   "Label1",
                                 "Text1",   "Label9", "text4",    "Label10", "Text5",   "Command1",
                                 "Label4",  "Label3", "Label5",   "Label6",  "Label7",  "Label18",
                                 "Label8",  "Text3",  "Command2", "Label11", "Command4"};
// A side page disables these as well as hiding them, so the return has to enable them again.
// Command1 and Command4 may still stay off, for an order above 101 or a square that does not fit.
const char* const maindisabled[] = {"Command1", "Command2", "Command4", "Label1",
                                    "Text1",    "Label8",   "Text3",    "Text2"};
const char* const infoshown[] = {"Label12", "Label13",  "Label14",  "Label15", "Label16",
                                 "Label17", "Picture1", "Picture2", "Command3"};
const char* const propshown[] = {"Label21",  "Label22",  "Check2",   "Check3",   "Check4",  "Check5",
                                 "Check6",   "Check7",   "Check8",   "Check9",   "Check10", "Check11",
                                 "Picture3", "Picture4", "Picture5", "Picture6", "Command6"};

}  // namespace

// The helpers must stay outside the private slots section, where Qt Test would run one without
// arguments as a test of its own.
class PagesTest : public QObject {
    Q_OBJECT

    Harness h;

    // Exactly the given controls are visible, and the menus of a side page.
    // Tab from the first name walks the page's Tab stops round to it again.
    void tabWalk(const QStringList& stops) {
        h.widget(qPrintable(stops.first()))->setFocus();
        QStringList walked;
        for (int i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        // Expected is the list rotated by one: from Picture1, the stops Picture1, Picture2,
        // Command3 are walked as Picture2, Command3, Picture1. An extra or missing stop shifts the
        // names and fails.
        QCOMPARE(walked, stops.mid(1) << stops.first());
    }

    void onlyShown(const char* const* names, int count) {
        QSet<QString> expect;
        for (int i = 0; i < count; ++i) expect << names[i];
        // Works both ways: a listed control that is hidden fails, and so does an unlisted one that
        // is visible. Only named direct children of the client area are looked at.
        for (QWidget* c : h.w->clientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c->objectName().isEmpty()) continue;
            QVERIFY2(c->isVisible() == expect.contains(c->objectName()), qPrintable(c->objectName()));
        }
    }
    void sidePageMenus() {
        QVERIFY(!h.item("options2")->isVisible());
        QVERIFY(!h.item("options1")->isVisible());
        QVERIFY(!h.item("chooseproperties")->isEnabled());
        for (const char* m : {"printoptions", "puzzlemode", "size"}) QVERIFY2(h.item(m)->isVisible(), m);
        for (const char* c : maindisabled) QVERIFY2(!h.on(c), c);
    }
    // Needs the start-up order and numbers, since it expects Command1 and Command4 to be on. Tests
    // that pick another order check single controls instead.
    void backOnMain() {
        onlyShown(mainshown, std::size(mainshown));
        for (const char* c : mainshown) QVERIFY2(h.on(c), c);
        QVERIFY(h.item("options2")->isVisible());
        QVERIFY(h.item("chooseproperties")->isEnabled());
        QVERIFY(!h.on("Command3"));
    }

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    void informationPage() {
        h.press("Command2");
        onlyShown(infoshown, std::size(infoshown));
        sidePageMenus();
        QVERIFY(h.on("Command3"));
        QCOMPARE(h.text("Label12"), QString("What is a Magic Square?"));
        // The length and the ending together pin a long text without repeating it; the double
        // space and the trailing space in Label15 count.
        QCOMPARE(h.text("Label13").size(), 144);
        QVERIFY(h.text("Label13").endsWith("main diagonal is the same."));
        QCOMPARE(h.text("Label14"), QString("What is a \"Complete\" Magic Square?"));
        QCOMPARE(h.text("Label15").size(), 555);
        QVERIFY(h.text("Label15").contains("creates),  has all"));
        QVERIFY(h.text("Label15").endsWith("random \"complete\" magic squares. "));
        QCOMPARE(h.text("Label16"), QString("         Major Diagonal"));
        QCOMPARE(h.text("Label17"), QString("         Minor Diagonal"));
        QCOMPARE(h.text("Command3"), QString("Back to Main Page"));
        tabWalk({"Picture1", "Picture2", "Command3"});
        h.press("Command3");
        backOnMain();
    }

    void propertiesPage() {
        h.choose("chooseproperties");
        onlyShown(propshown, std::size(propshown));
        sidePageMenus();
        QCOMPARE(h.text("Label21"), QString("Properties for \"5 by 5\" Magic Squares:"));
        // The Tab order is not the order of propshown: the pair boxes come first, then Check2 and
        // Check3, and after the button the pictures run backwards from 6 to 3.
        tabWalk({"Check4", "Check5", "Check6", "Check7", "Check8", "Check9", "Check10", "Check11", "Check2",
                 "Check3", "Command6", "Picture6", "Picture5", "Picture4", "Picture3"});
        h.press("Command6");
        backOnMain();
    }

    // The controls that leaving only hides come back in the state they had.
    void hiddenOnlyControlsKeepTheirState() {
        // Text7 is not in maindisabled. If the return enabled everything it shows, this box would
        // come back on and the check below would fail.
        h.w->setEnabled("Text7", false);
        h.press("Check1");
        QVERIFY(h.ticked("Check1"));
        h.press("Command2");
        h.press("Command3");
        QVERIFY(h.shown("Text7") && !h.on("Text7"));
        QVERIFY(h.ticked("Check1"));
    }

    void menusStayUsableOnSidePages() {
        h.press("Command2");
        h.choose("easy");
        h.choose("ppuzzles");
        h.choose("sqr7");
        QCOMPARE(h.w->st.settings.level, 1);
        QCOMPARE(h.w->st.settings.printmode, 1);
        QCOMPARE(h.w->st.settings.sqrsize, 7);
        // Label3 is hidden at this point, yet its text already follows the new order.
        QCOMPARE(h.text("Label3"), QString("There are 1555200 fundamental squares."));
        h.press("Command3");
        QCOMPARE(h.text("Text2"), QString("7"));
    }

    // A size chosen away from the main page shows its fit only on the return.
    void sizeChosenOnTheInformationPage_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<bool>("fits");
        // At order 29 the last number is start + 840 x distance: 841, 1681 or 100840. With the 8
        // units a character and the page width of 753 in the totals tests, three characters need
        // 29 x 24 = 696 and fit, while four need 29 x 32 = 928 and do not.
        QTest::newRow("1, 1") << "1"
                              << "1" << true;
        QTest::newRow("distance 2") << "1"
                                    << "2" << false;
        QTest::newRow("start 100000") << "100000"
                                      << "1" << false;
    }
    void sizeChosenOnTheInformationPage() {
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(bool, fits);
        h.type("text4", start);
        h.type("Text5", dist);
        h.press("Command2");
        h.choose("sqr29");
        // Choosing the size settles Command4 at once, although opening the page had switched it
        // off; Label19 waits for the return.
        QCOMPARE(h.on("Command4"), fits);
        QVERIFY(!h.shown("Label19"));
        h.press("Command3");
        QCOMPARE(h.on("Command4"), fits);
        QCOMPARE(h.shown("Label19"), !fits);
    }

    // The batch button stays off after a return while the order is above 101.
    void returnKeepsBatchOffAbove101() {
        h.type("Text2", "103");
        QVERIFY(!h.on("Command1"));
        h.press("Command2");
        h.press("Command3");
        QVERIFY(!h.on("Command1"));
        h.choose("chooseproperties");
        h.press("Command6");
        QVERIFY(!h.on("Command1"));
        // Only the button is held back; Label1 and Text1 are enabled again as usual.
        QVERIFY(h.on("Label1") && h.on("Text1"));
        h.choose("sqr7");
        h.press("Command2");
        h.press("Command3");
        QVERIFY(h.on("Command1"));
    }

    void doneTicksMainLinesWhenNoLineBoxIs() {
        h.choose("chooseproperties");
        // Check5 is ticked so that some box is on, yet it does not count as a line box: with
        // Check2 and Check3 both off, Command6 ticks Check2 and the setting follows.
        h.press("Check5");
        h.press("Check2");
        QCOMPARE(h.w->st.settings.inclmain, 0);
        h.press("Command6");
        QVERIFY(h.ticked("Check2"));
        QCOMPARE(h.w->st.settings.inclmain, 1);
        QVERIFY(h.ticked("Check5"));
        QCOMPARE(h.w->st.settings.inclcrossdiag, 2);
        // The page opens again with the ticks as they were left.
        h.choose("chooseproperties");
        QVERIFY(h.ticked("Check2") && !h.ticked("Check3") && h.ticked("Check5") && !h.ticked("Check4"));
    }

    void doneLeavesAllDiagonalsAlone() {
        h.choose("chooseproperties");
        // Check3 goes on before Check2 goes off, and one line box is enough, so Command6 changes
        // neither.
        h.press("Check3");
        h.press("Check2");
        h.press("Command6");
        QVERIFY(!h.ticked("Check2"));
        QVERIFY(h.ticked("Check3"));
        QCOMPARE(h.w->st.settings.inclmain, 0);
        QCOMPARE(h.w->st.settings.incldiags, 1);
    }
};

QTEST_MAIN(PagesTest)
#include "qt_pages.moc"
