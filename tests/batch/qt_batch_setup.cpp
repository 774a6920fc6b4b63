// The set-up of a batch run on the real window: the progress title it shows,
// the boxes it tidies, the layout of the square for drawing and the printing
// page with "Abort printing" as its only menu item.
#include <QMenuBar>

#include "window/window_harness.h"

using nl::testing::Harness;

class BatchSetupTest : public QObject {
    Q_OBJECT

    Harness h;
    nl::State& st() { return h.w->st; }

    // The menu bar entries and, for each, its visible items.
    QStringList visiblemenus() const {
        QStringList shown;
        for (QAction* bar : h.w->menuBar()->actions()) {
            if (!bar->isVisible()) continue;
            QStringList items;
            if (bar->menu())
                for (QAction* a : bar->menu()->actions())
                    if (a->isVisible()) items << a->text();
            shown << bar->text() + ": " + items.join(", ");
        }
        return shown;
    }

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    // The title shows the job before this one; the counts of this one are
    // read afterwards.
    void title_data() {
        QTest::addColumn<QString>("printitem");
        QTest::addColumn<QString>("sizeitem");
        QTest::addColumn<int>("before");  // previous print count and squares done, -1 leaves start-up's
        QTest::addColumn<QString>("title");
        QTest::newRow("first batch after start-up")
            << "pboth"
            << "sqr5" << -1
            << "Creating (5 by 5) Complete Magic Square(s): 20 out of 20 "
               "puzzles and answers left to print.";
        QTest::newRow("previous job of 25 finished")
            << "pboth"
            << "sqr7" << 25
            << "Creating (7 by 7) Complete Magic Square(s): 0 out of 25 "
               "puzzles and answers left to print.";
        QTest::newRow("only completed squares")
            << "panswers"
            << "sqr5" << -1
            << "Creating (5 by 5) Complete Magic Square(s): 20 out of 20 squares left to print.";
        QTest::newRow("only puzzles")
            << "ppuzzles"
            << "sqr11" << -1
            << "Creating (11 by 11) Complete Magic Square(s): 20 out of 20 puzzles left to print.";
    }
    void title() {
        QFETCH(QString, printitem);
        QFETCH(QString, sizeitem);
        QFETCH(int, before);
        QFETCH(QString, title);
        h.choose(qPrintable(printitem));
        h.choose(qPrintable(sizeitem));
        if (before >= 0) {
            st().settings.printcount = before;
            st().practicestate.squaresdone = before;
        }
        h.w->batch.mainsub1();
        QCOMPARE(h.w->windowTitle(), title);
        // The box beside "Print how many squares?" says 25.
        QCOMPARE(st().settings.printcount, 25.0);
        QCOMPARE(st().practicestate.squaresdone, 0);
    }

    void boxesAreNormalised() {
        h.type("Text5", "-3");  // the distance in force becomes -3
        QCOMPARE(st().settings.distance, -3.0);
        h.type("Text3", "0");
        h.type("Text7", "0");
        h.type("Text1", " 04");
        h.w->batch.mainsub1();
        QCOMPARE(h.text("Text5"), QString("1"));
        QCOMPARE(st().settings.distance, 1.0);
        QCOMPARE(h.text("Text3"), QString("1"));
        QCOMPARE(st().settings.blanks, 1.0);
        QCOMPARE(h.text("Text7"), QString("2"));
        QCOMPARE(h.text("Text1"), QString("4"));
        QCOMPARE(st().settings.printcount, 4.0);
        QCOMPARE(st().practicestate.practiceon, 0);
        QCOMPARE(st().practicestate.request, 0);
        QCOMPARE(st().practicestate.basestart, 1.0);
        QCOMPARE(st().layout.originx, 8);
        QCOMPARE(st().layout.originy, 8);
    }

    // Orders too big for the page are laid out in parts; entrylength bounds
    // the random starting numbers of the run.
    void layout_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cellwidth");
        QTest::addColumn<int>("partcols");
        QTest::addColumn<int>("partrows");
        QTest::addColumn<int>("entrylength");
        QTest::newRow("5, fits") << "5"
                                 << "1" << 24 << 5 << 5 << 2;
        QTest::newRow("31, too tall only") << "31"
                                           << "1" << 24 << 31 << 29 << 3;
        QTest::newRow("101") << "101"
                             << "1" << 40 << 18 << 29 << 5;
        QTest::newRow("11 of wide numbers") << "11"
                                            << "100000000" << 72 << 10 << 11 << 9;
    }
    void layout() {
        QFETCH(QString, order);
        QFETCH(QString, start);
        QFETCH(int, cellwidth);
        QFETCH(int, partcols);
        QFETCH(int, partrows);
        QFETCH(int, entrylength);
        h.type("Text2", order);
        h.type("text4", start);
        h.w->batch.mainsub1();
        QCOMPARE(st().layout.cellwidth, cellwidth);
        QCOMPARE(st().layout.partcols, partcols);
        QCOMPARE(st().layout.partrows, partrows);
        QCOMPARE(int(st().layout.entrylength), entrylength);
        // Room for every cell of the order, whatever it is.
        QVERIFY(st().grids.square.dim() > st().settings.sqrsize);
        QVERIFY(st().worklists.queuex.size() > size_t(st().settings.sqrsize) * st().settings.sqrsize);
    }

    // Cross patterns exist for 5 by 5 squares only, whatever the boxes say.
    void crossfamilies_data() {
        QTest::addColumn<QString>("sizeitem");
        QTest::addColumn<int>("crossdiag");
        QTest::addColumn<int>("scatline");
        QTest::newRow("5 by 5") << "sqr5" << 2 << 1;
        QTest::newRow("7 by 7") << "sqr7" << 0 << 0;
    }
    void crossfamilies() {
        QFETCH(QString, sizeitem);
        QFETCH(int, crossdiag);
        QFETCH(int, scatline);
        h.w->setValue("Check5", 1);   // "Include All Cross-Diagonals"
        h.w->setValue("Check10", 1);  // "Include Only Main Scattered-Cross-Lines"
        h.choose(qPrintable(sizeitem));
        st().settings.inclcrossline = 1;  // left over from an earlier run, no box ticked
        h.w->batch.mainsub1();
        QCOMPARE(st().settings.inclcrossdiag, crossdiag);
        QCOMPARE(st().settings.inclscatline, scatline);
        QCOMPARE(st().settings.inclcrossline, 0);
        QCOMPARE(st().settings.inclscatdiag, 0);
    }

    void printingPage() {
        QCOMPARE(visiblemenus(),
                 QStringList({"Options: Quit",
                              "Print Options: Print only completed Squares, Print "
                              "only Puzzles, Print both Puzzles and Answers, "
                              "Highlight Answers?",
                              "Puzzle-mode: Difficulty, Choose Magic Square Properties",
                              "Size of Square: 5 by 5, 7 by 7, 11 by 11, 13 by 13, 17 by 17, 19 by "
                              "19, 23 by 23, 29 by 29, Larger Size"}));
        h.w->batch.mainsub1();
        QCOMPARE(visiblemenus(), QStringList({"Options: Abort printing"}));
        for (const char* name : {"Command1", "Command2", "Command4", "Text1", "Text2", "Text3", "text4",
                                 "Text5", "Text7", "Check1", "Label11", "Label19"})
            QVERIFY2(!h.shown(name), name);
        for (const char* name :
             {"Command1", "Command2", "Command4", "Label1", "Text1", "Label8", "Text3", "Text2"})
            QVERIFY2(!h.on(name), name);
        QVERIFY(h.w->isMaximized());

        // The stop request waits for the loop's next yield.
        h.choose("aprinting");
        QCOMPARE(st().practicestate.request, -1);
    }
};

QTEST_MAIN(BatchSetupTest)
#include "qt_batch_setup.moc"
