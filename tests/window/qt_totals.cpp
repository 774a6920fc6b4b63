// The starting-number and distance boxes: every key release recomputes the
// magic total, the last number and whether the square fits the page.
#include "window_harness.h"

using nl::testing::Harness;

class TotalsTest : public QObject {
    Q_OBJECT

    Harness h;

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    void typedNumbers_data() {
        QTest::addColumn<QString>("order");  // size menu item, "" for 5
        QTest::addColumn<QString>("start");  // typed into text4, "~" leaves the box alone
        QTest::addColumn<QString>("dist");   // typed into Text5, "~" leaves the box alone
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("fits");

        const QString mt = "Magic Total = ", ln = "Last number equals: ";
        const QString bigtotal = "Magic Total is {very large!}", biglast = "Last number is {very large!}";
        QTest::newRow("start 10") << ""
                                  << "10"
                                  << "~" << mt + "110" << ln + "34" << true;
        QTest::newRow("start cleared") << ""
                                       << ""
                                       << "~" << mt + "60" << ln + "24" << true;
        QTest::newRow("distance -2") << ""
                                     << "~"
                                     << "-2" << mt + "-115" << ln + "-47" << true;
        QTest::newRow("fractions") << ""
                                   << "0.5"
                                   << ".25" << mt + "17.5" << ln + "6.5" << true;
        QTest::newRow("total of 11 chars") << ""
                                           << "~"
                                           << "1e9" << mt + "60000000005" << biglast << true;
        QTest::newRow("total of 12 chars") << ""
                                           << "~"
                                           << "1e10" << bigtotal << biglast << true;
        QTest::newRow("last of 7 chars") << ""
                                         << "1000000"
                                         << "~" << mt + "5000060" << ln + "1000024" << true;
        QTest::newRow("last of 8 chars") << ""
                                         << "10000000"
                                         << "~" << mt + "50000060" << biglast << true;
        QTest::newRow("29 fits exactly") << "sqr29"
                                         << "~"
                                         << "~" << mt + "12209" << ln + "841" << true;
        QTest::newRow("29 with distance 2") << "sqr29"
                                            << "~"
                                            << "2" << mt + "24389" << ln + "1681" << false;
        QTest::newRow("13, last 9999831") << "sqr13"
                                          << "9999999"
                                          << "-1" << mt + "129998895" << ln + "9999831" << true;
        QTest::newRow("13, last 10000167") << "sqr13"
                                           << "9999999"
                                           << "1" << mt + "130001079" << biglast << false;
        // Numbers beyond what a cell or a label can hold count as too big.
        QTest::newRow("start 1e308") << ""
                                     << "1e308"
                                     << "~" << bigtotal << biglast << false;
        QTest::newRow("start 1e250") << ""
                                     << "1e250"
                                     << "~" << bigtotal << biglast << false;
        QTest::newRow("distance -1e308") << ""
                                         << "~"
                                         << "-1e308" << bigtotal << biglast << false;
    }
    void typedNumbers() {
        QFETCH(QString, order);
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(QString, total);
        QFETCH(QString, last);
        QFETCH(bool, fits);
        if (!order.isEmpty()) h.choose(order.toUtf8().constData());
        if (start != "~") h.type("text4", start);
        if (dist != "~") h.type("Text5", dist);
        QCOMPARE(h.text("Label11"), total);
        QCOMPARE(h.text("Label18"), last);
        QCOMPARE(h.shown("Label19"), !fits);
        QCOMPARE(h.on("Command4"), fits);
    }

    // A distance box that reads 0 keeps the distance in force, and its text.
    void zeroDistanceKeepsTheLastOne() {
        h.type("Text5", "-2");
        for (QString keys : {"", "0", "-", "abc"}) {
            h.type("Text5", keys);
            QCOMPARE(h.w->st.settings.distance, -2.0);
            QCOMPARE(h.text("Text5"), keys);
            QCOMPARE(h.text("Label11"), QString("Magic Total = -115"));
            QCOMPARE(h.text("Label18"), QString("Last number equals: -47"));
        }
    }

    // The cell is as wide as the widest number of the run, which may lie
    // between its ends (1.25 between .5 and 6.5).
    void cellWidthFromTheWidestNumber() {
        h.type("text4", "0.5");
        h.type("Text5", ".25");
        QCOMPARE(h.w->st.settings.startnum, 0.5);
        QCOMPARE(h.w->st.layout.cellchars, 4);
        QCOMPARE(h.w->st.layout.cellwidth, 32);
    }

    // Nine characters is the most the boxes take from the keyboard.
    void boxesTakeNineCharacters() {
        h.type("text4", "12345678901");
        QCOMPARE(h.text("text4"), QString("123456789"));
        QCOMPARE(h.w->st.settings.startnum, 123456789.0);
    }
};

QTEST_MAIN(TotalsTest)
#include "qt_totals.moc"
