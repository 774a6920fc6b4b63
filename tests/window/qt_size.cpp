// The order of the square: the size menu, the typed size with Up and Down,
// and the labels that count the complete squares.
#include "window_harness.h"

using nl::testing::Harness;

namespace {

// In menu order, with the mark for typed orders last. menuSizes pairs the first eight names with
// its orders by index, so a name added or moved here must be matched there.
const char* const sizeitems[] = {"sqr5",  "sqr7",  "sqr11", "sqr13", "sqr17",
                                 "sqr19", "sqr23", "sqr29", "larger"};

// Joins the names of the marked items with commas, so one comparison proves both which item is
// marked and that no other is: a second mark would read sqr5,sqr7 and no mark an empty string.
QString markedsizes(const Harness& h) {
    QStringList m;
    for (const char* i : sizeitems)
        if (h.marked(i)) m << i;
    return m.join(",");
}

const QString Q = "\"";

// The text expected in Label4 for order n. It ends at the colon, whereas the caption at start-up
// carries a space after it.
QString question(const QString& n) {
    return "How many (" + n + " by " + n + ") " + Q + "Complete" + Q + " Magic Squares are there?:";
}

}  // namespace

// Qt Test calls init and cleanup around each data row as well as each plain test, so a case begins
// with a new window at order 5 and cannot inherit settings from the one before.
class SizeTest : public QObject {
    Q_OBJECT

    Harness h;

    // Adds a row for an order whose count is multiplied by four for rotation. A is the number of
    // fundamental squares, S the shifts (n * n), B = A * S and T = B * 4; for 7 these are 1555200,
    // 49, 76204800 and 304819200. They are passed as text, since the number format of the labels
    // is part of the check.
    void counts_rows(const QString& n, const QString& A, const QString& S, const QString& B,
                     const QString& T) {
        QTest::newRow(qPrintable(n))
            << n << question(n) << "There are " + A + " fundamental squares."
            << "Each Square yields " + S + " other squares by row and column shift: (" + A + " * " + S +
                   " = " + B + ")."
            << "Each Square can also be rotated three times to produce three more squares: (" + B +
                   " * 4 = " + T + ")."
            << "Therefore, there are exactly " + T + " " + Q + "Complete" + Q + " Magic Squares of (" + n +
                   " by " + n + ").";
    }

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    void counts_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("label5");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QString>("label7");
        // Order 5 has its own row because its last factor differs: the sentence speaks of one
        // rotation and doubles the count, where counts_rows writes three rotations and * 4.
        QTest::newRow("5")
            << "5" << question("5") << "There are 576 fundamental squares."
            << "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400)."
            << "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800)."
            << "Therefore, there are exactly 28800 " + Q + "Complete" + Q + " Magic Squares of (5 by 5).";
        counts_rows("7", "1555200", "49", "76204800", "304819200");
        counts_rows("11", "39504568320000", "121", "4.78005276672E+15", "1.912021106688E+16");
        // The products rounded in their own order: the exact count would end in ...214E+59.
        counts_rows("29", "2.78870708040213E+59", "841", "2.34530265461819E+62", "9.38121061847278E+62");
        // Close to the limit of a double, about 1.8E+308: the final 1.1E+305 still fits, so 97
        // gets its full sentences.
        counts_rows("97", "2.95027537952973E+300", "9409", "2.77591410459952E+304", "1.11036564183981E+305");
        // Label3 carries the message and Label5, Label6 and Label7 must be empty, so sentences
        // left over from the earlier order would fail.
        for (const char* n : {"101", "103"})
            QTest::newRow(n) << n << question(n) << "The number of Squares is too large!"
                             << ""
                             << ""
                             << "";
    }
    // Menu sizes from the menu (5 after another size), the others typed.
    void counts() {
        QFETCH(QString, n);
        const QString item = "sqr" + n;
        if (h.w->menuItem(item.toStdString())) {
            // The window opens at 5, so choosing sqr5 at once would test no change; it is reached
            // by way of 7 instead.
            h.choose(n == "5" ? "sqr7" : "sqr5");
            h.choose(qPrintable(item));
        } else {
            h.type("Text2", n);
        }
        QCOMPARE(h.w->st.settings.sqrsize, n.toInt());
        QTEST(h.text("Label4"), "label4");
        QTEST(h.text("Label3"), "label3");
        QTEST(h.text("Label5"), "label5");
        QTEST(h.text("Label6"), "label6");
        QTEST(h.text("Label7"), "label7");
    }

    // Every menu size sets the order, the box and the one check mark, and fits
    // the page with the start-up numbers.
    void menuSizes() {
        const int orders[] = {5, 7, 11, 13, 17, 19, 23, 29};
        // Leaves the menu sizes first, so that even the choice of sqr5 has to move the mark.
        h.type("Text2", "31");
        QCOMPARE(markedsizes(h), QString("larger"));
        for (int i = 0; i < 8; ++i) {
            h.choose(sizeitems[i]);
            QCOMPARE(h.w->st.settings.sqrsize, orders[i]);
            QCOMPARE(h.text("Text2"), QString::number(orders[i]));
            QCOMPARE(markedsizes(h), QString(sizeitems[i]));
            QVERIFY(h.on("Command4"));
            QVERIFY(!h.shown("Label19"));
        }
        // The loop ends at 29, and 29 * (1 + 841) / 2 = 12209 for the numbers 1 to 841.
        QCOMPARE(h.text("Label11"), QString("Magic Total = 12209"));
        h.choose("larger");  // only a mark for typed orders: choosing it does nothing
        QCOMPARE(h.w->st.settings.sqrsize, 29);
        QCOMPARE(markedsizes(h), QString("sqr29"));
    }

    void typedSizes_data() {
        QTest::addColumn<QString>("before");  // size menu item chosen first
        QTest::addColumn<QString>("keys");    // the text of the box
        QTest::addColumn<int>("key");         // then this key, 0 for one that changes nothing
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("marks");
        const int up = Qt::Key_Up, down = Qt::Key_Down;
        // The value counts, not the spelling: 7 is taken as the order while the box keeps its
        // leading zero.
        QTest::newRow("07") << "sqr5"
                            << "07" << 0 << "07" << 7 << "sqr7";
        QTest::newRow("25") << "sqr7"
                            << "25" << 0 << "25" << 7 << "sqr7";
        QTest::newRow("9") << "sqr7"
                           << "9" << 0 << "9" << 7 << "sqr7";
        QTest::newRow("1") << "sqr7"
                           << "1" << 0 << "1" << 7 << "sqr7";
        QTest::newRow("13 Up") << "sqr5"
                               << "13" << up << "17" << 17 << "sqr17";
        QTest::newRow("13 Down") << "sqr5"
                                 << "13" << down << "11" << 11 << "sqr11";
        // Up steps from what the box reads, not from the order in force, which would have led from
        // 7 to 11. A text without a number lands on 5, the smallest order, as do the Up rows with
        // values below 5 that follow.
        QTest::newRow("empty Up") << "sqr7"
                                  << "" << up << "5" << 5 << "sqr5";
        QTest::newRow("word Up") << "sqr7"
                                 << "abc" << up << "5" << 5 << "sqr5";
        QTest::newRow("-3 Up") << "sqr7"
                               << "-3" << up << "5" << 5 << "sqr5";
        QTest::newRow("2 Up") << "sqr7"
                              << "2" << up << "5" << 5 << "sqr5";
        QTest::newRow("4 Up") << "sqr7"
                              << "4" << up << "5" << 5 << "sqr5";
        // A fraction below 5 still moves up to 5, while 5.5 further down is left alone.
        QTest::newRow("4.5 Up") << "sqr7"
                                << "4.5" << up << "5" << 5 << "sqr5";
        QTest::newRow("-1e999 Up") << "sqr7"
                                   << "-1e999" << up << "5" << 5 << "sqr5";
        QTest::newRow("7 Down") << "sqr11"
                                << "7" << down << "5" << 5 << "sqr5";
        // No order lies below 5, so the text stays, but 5 itself is taken in place of 11.
        QTest::newRow("5 Down") << "sqr11"
                                << "5" << down << "5" << 5 << "sqr5";
        // There is nothing to step down to from 3, and 3 is no order either, so the text and the
        // 11 in force both stay.
        QTest::newRow("3 Down") << "sqr11"
                                << "3" << down << "3" << 11 << "sqr11";
        QTest::newRow("29 Up") << "sqr5"
                               << "29" << up << "31" << 31 << "larger";
        QTest::newRow("999999 Up") << "sqr5"
                                   << "999999" << up << "1000003" << 1000003 << "larger";
        // Texts that are no whole order: never taken, and Up and Down leave them.
        QTest::newRow("13.4") << "sqr7"
                              << "13.4" << 0 << "13.4" << 7 << "sqr7";
        QTest::newRow("13.4 Up") << "sqr7"
                                 << "13.4" << up << "13.4" << 7 << "sqr7";
        QTest::newRow("13.4 Down") << "sqr7"
                                   << "13.4" << down << "13.4" << 7 << "sqr7";
        QTest::newRow("5.5 Up") << "sqr7"
                                << "5.5" << up << "5.5" << 7 << "sqr7";
        QTest::newRow("3e9") << "sqr7"
                             << "3e9" << 0 << "3e9" << 7 << "sqr7";
        QTest::newRow("3e9 Up") << "sqr7"
                                << "3e9" << up << "3e9" << 7 << "sqr7";
        QTest::newRow("3e9 Down") << "sqr7"
                                  << "3e9" << down << "3e9" << 7 << "sqr7";
        QTest::newRow("1e300 Up") << "sqr7"
                                  << "1e300" << up << "1e300" << 7 << "sqr7";
        QTest::newRow("1e999 Down") << "sqr7"
                                    << "1e999" << down << "1e999" << 7 << "sqr7";
        // Whole numbers below 2^31 step to the neighbouring prime, however far up.
        QTest::newRow("2.1e9 Up") << "sqr7"
                                  << "2.1e9" << up << "2100000011" << 2100000011 << "larger";
        QTest::newRow("2.1e9 Down") << "sqr7"
                                    << "2.1e9" << down << "2099999999" << 2099999999 << "larger";
    }
    void typedSizes() {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(int, key);
        h.choose(qPrintable(before));
        // The whole text first (typing it would pass through its prefixes),
        // then one key released in the box.
        h.w->setCaption("Text2", keys.toStdString());
        // A key of 0 becomes End, which leaves the text alone but still gives the release that
        // makes the window read the box.
        h.key("Text2", key ? Qt::Key(key) : Qt::Key_End);
        QTEST(h.text("Text2"), "box");
        QTEST(h.w->st.settings.sqrsize, "order");
        QTEST(markedsizes(h), "marks");
        // With starting number 1 and distance 1 the largest order that fits the page is 29; the
        // next prime, 31, turns the button off and shows the label.
        const bool fits = h.w->st.settings.sqrsize <= 29;
        QCOMPARE(h.on("Command4"), fits);
        QCOMPARE(h.shown("Label19"), !fits);
    }

    // Each key release acts on the box as it reads then.
    void typingOneThenThree() {
        h.clearbox("Text2");
        QTest::keyClick(h.widget("Text2"), Qt::Key_1);
        // 1 is no order, so the 5 in force and its total, 5 * 26 / 2 = 65, survive this release.
        QCOMPARE(h.w->st.settings.sqrsize, 5);
        QCOMPARE(markedsizes(h), QString("sqr5"));
        QCOMPARE(h.text("Label11"), QString("Magic Total = 65"));
        QTest::keyClick(h.widget("Text2"), Qt::Key_3);
        QCOMPARE(h.w->st.settings.sqrsize, 13);
        QCOMPARE(markedsizes(h), QString("sqr13"));
        QCOMPARE(h.text("Text2"), QString("13"));
        QCOMPARE(h.text("Label11"), QString("Magic Total = 1105"));
    }

    void sixCharactersAtMost() {
        h.type("Text2", "10000019");
        QCOMPARE(h.text("Text2"), QString("100000"));
    }

    // Above 101 the batch is off, and no size choice turns it on again.
    void batchButtonAboveOrder101() {
        h.type("Text2", "101");
        QVERIFY(h.on("Command1"));
        // 101 and 103 are neighbouring primes, so both sides of the limit are tested.
        h.type("Text2", "103");
        QVERIFY(!h.on("Command1"));
        h.choose("sqr7");
        QVERIFY(!h.on("Command1"));
        h.type("Text2", "13");
        QVERIFY(!h.on("Command1"));
    }

    void primeTest_data() {
        QTest::addColumn<double>("entry");
        QTest::addColumn<bool>("accepted");
        for (double p : {5.0, 7.0, 13.0, 29.0, 31.0, 101.0, 1000003.0, 2147483647.0})
            QTest::newRow(qPrintable(QString::number(p, 'f', 0))) << p << true;
        // 2 and 3 are prime but refused, as orders start at 5. 9 and 25 are squares of primes,
        // which a divisor search that stops short of the root would let through.
        for (double p : {0.0, 1.0, 2.0, 3.0, 4.0, 9.0, 25.0, -7.0, 13.4, 5.5, 2147483648.0, 3e9, 1e300})
            QTest::newRow(qPrintable(QString::number(p, 'g', 10))) << p << false;
    }
    void primeTest() {
        QFETCH(double, entry);
        // isprime takes no argument and judges the value in sizeentry, so that has to be set
        // first.
        h.w->st.sizecalc.sizeentry = entry;
        QTEST(h.w->isprime(), "accepted");
    }

    // Up from the largest prime below 2^31 finds nothing it could take.
    void stepStopsBelowTwoToThe31() {
        // nextprime is called without a key release here, so the box and sizeentry are both filled
        // by hand beforehand. Both must be unchanged afterwards, so neither a wrapped nor a larger
        // value may be written.
        h.w->setCaption("Text2", "2147483647");
        h.w->st.sizecalc.sizeentry = 2147483647.0;
        h.w->nextprime(nl::KeyUp);
        QCOMPARE(h.text("Text2"), QString("2147483647"));
        QCOMPARE(h.w->st.sizecalc.sizeentry, 2147483647.0);
    }
};

QTEST_MAIN(SizeTest)
#include "qt_size.moc"
