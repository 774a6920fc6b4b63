// The drawing of squares and puzzles, read back by the pixels of the window's
// lasting drawing.
#include <QFile>

#include "qt_pixels.h"
#include "state/numtext.h"

using namespace nltest;

namespace {

// Every page the window prints, as the drawing stood at that moment.
class PrintSpy : public nl::Tessary2 {
public:
    std::vector<QImage> pages;
    bool printPage() override {
        pages.push_back(QtForms::drawing().copy());
        return nl::Tessary2::printPage();
    }
};

// A run of n*n numbers from s by d, laid row by row, with no blanks; the
// layout the run would compute for it.
void lay(nl::Tessary2& w, int n, double s, double d) {
    nl::State& st = w.st;
    st.settings.sqrsize = n;
    st.settings.startnum = s;
    st.settings.distance = d;
    st.fitorder();
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            st.grids.square(x, y) = s + d * ((y - 1) * n + (x - 1));
            st.grids.puzzle(x, y) = st.grids.square(x, y);
        }
    w.totals.fitlayout();
    st.layout.originx = 8;
    st.layout.originy = 8;
}

QRect cellbox(const nl::State& st, int x, int y) {
    const int cw = st.layout.cellwidth;
    return QRect(8 + (x - 1) * cw, 8 + 18 * (y - 1), cw, 18);
}

// Inside the grid lines: the cell without its left and top line (the right
// and bottom ones belong to the next cells).
QRect inside(const QRect& cell) { return cell.adjusted(1, 1, 0, 0); }

// What the screen shows of the client area, at the screen's density.
QImage shown(nl::Tessary2& w) {
    return w.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// An area of client pixels in the pixels of a screen of density k.
QRect scaled(const QRect& r, int k) { return QRect(r.x() * k, r.y() * k, r.width() * k, r.height() * k); }

}  // namespace

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void fittingPuzzleIsOneGridWithItsGivens() {
        Window win;
        nl::Tessary2& w = win.w;
        lay(w, 5, 1, 1);
        QCOMPARE(w.st.layout.cellwidth, 24);
        w.st.grids.puzzle(3, 2) = 1E+201;
        w.st.layout.showanswers = 0;
        w.drawing.showsquare();
        const QImage img = picture(w).copy();
        const QRgb face = at(img, 300, 300);

        // The grid spans (8, 8) to (128, 98), a line on every cell edge.
        for (int i = 0; i <= 5; ++i) {
            QCOMPARE(at(img, 8 + 24 * i, 50), black);
            QCOMPARE(at(img, 50, 8 + 18 * i), black);
        }
        QCOMPARE(at(img, 128, 98), black);
        QCOMPARE(at(img, 7, 50), face);
        QCOMPARE(at(img, 50, 7), face);
        QCOMPARE(at(img, 129, 50), face);
        QCOMPARE(at(img, 50, 99), face);
        // No part label beside a square that fits.
        QVERIFY(ink(img, QRect(130, 0, 400, 60), face).isEmpty());

        // The blank stays white inside its lines and shows nothing.
        const QRect blank = inside(cellbox(w.st, 3, 2));
        QVERIFY(ink(img, blank, white).isEmpty());
        QCOMPARE(at(img, blank.left(), blank.top()), white);

        // Every given starts 2 right of and 3 below its cell's corner: the
        // first at (10, 11).
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                if (x == 3 && y == 2) continue;
                const QRect cell = cellbox(w.st, x, y);
                const std::string text = nl::numtext(w.st.grids.square(x, y));
                QCOMPARE(textorigin(w, img, inside(cell), text), cell.topLeft() + QPoint(2, 3));
            }
        QCOMPARE(textorigin(w, img, inside(cellbox(w.st, 1, 1)), "1"), QPoint(10, 11));
        QVERIFY(win.printed().isEmpty());
    }

    // In a run that holds negative numbers the others move 3 pixels right,
    // so that digits line up with the digits after a minus sign.
    void mixedSignRunShiftsNonNegativeNumbers() {
        Window win;
        nl::Tessary2& w = win.w;
        lay(w, 5, -12, 1);
        w.st.grids.puzzle(2, 1) = 1E+205;  // -11, a former blank
        w.st.grids.puzzle(4, 4) = 1E+201;  // 6
        for (int mode : {0, 1}) {
            w.clear();
            w.st.layout.showanswers = mode;
            w.drawing.showsquare();
            const QImage img = picture(w).copy();
            for (int y = 1; y <= 5; ++y)
                for (int x = 1; x <= 5; ++x) {
                    const QRect cell = cellbox(w.st, x, y);
                    const double v = w.st.grids.square(x, y);
                    const bool blank = w.st.grids.puzzle(x, y) >= 1E+200;
                    // In answer mode the former blanks are grey (answers highlighted by default).
                    const QRgb bg = mode == 1 && blank ? grey : white;
                    if (mode == 0 && blank) {
                        QVERIFY(ink(img, inside(cell), white).isEmpty());
                        continue;
                    }
                    const QPoint expected = cell.topLeft() + QPoint(v < 0 ? 2 : 5, 3);
                    QCOMPARE(textorigin(w, img, inside(cell), nl::numtext(v), bg), expected);
                }
        }
    }

    void answerModeGreysFormerBlanksOnlyWhenHighlighted() {
        struct Case {
            int showanswers, printmode, markanswers;
            bool grey;
        };
        const Case cases[] = {
            {1, 2, 1, true}, {1, 1, 1, true}, {1, 2, 0, false}, {1, 0, 1, false}, {0, 2, 1, false},
        };
        for (const Case& c : cases) {
            Window win;
            nl::Tessary2& w = win.w;
            lay(w, 5, 1, 1);
            w.st.grids.puzzle(2, 2) = 1E+203;
            w.st.grids.puzzle(4, 5) = 1E+200;  // a blank without a code is a blank too
            w.st.layout.showanswers = c.showanswers;
            w.st.settings.printmode = c.printmode;
            w.st.settings.markanswers = c.markanswers;
            w.drawing.showsquare();
            const QImage img = picture(w).copy();
            for (QPoint p : {QPoint(2, 2), QPoint(4, 5)}) {
                const QRect in = inside(cellbox(w.st, p.x(), p.y()));
                const QRgb want = c.grey ? grey : white;
                QCOMPARE(at(img, in.left(), in.top()), want);
                QCOMPARE(at(img, in.right(), in.bottom()), want);
                // The grid lines around it stay black.
                QCOMPARE(at(img, in.left() - 1, in.top()), black);
                QCOMPARE(at(img, in.right() + 1, in.bottom()), black);
                const std::string answer = nl::numtext(w.st.grids.square(p.x(), p.y()));
                if (c.showanswers == 1)
                    QCOMPARE(textorigin(w, img, in, answer, want), in.topLeft() + QPoint(1, 2));
                else
                    QVERIFY(ink(img, in, white).isEmpty());
            }
            // A given is never grey.
            QCOMPARE(at(img, inside(cellbox(w.st, 1, 1)).left(), inside(cellbox(w.st, 1, 1)).top()), white);
        }
    }

    // Too wide for the drawing area: printed part by part, each labelled.
    void wideSquareIsPrintedInLabelledParts() {
        std::unique_ptr<PrintSpy> owned = std::make_unique<PrintSpy>();
        PrintSpy& w = *owned;
        QTemporaryDir dir;
        w.setPrintFolder(dir.path());
        w.show();
        if (!QTest::qWaitForWindowActive(&w)) w.activate();

        lay(w, 11, 100000000, 1);
        QCOMPARE(w.st.layout.cellwidth, 72);
        QCOMPARE(w.st.layout.partcols, 10);
        QCOMPARE(w.st.layout.partrows, 11);
        const QRgb face = at(picture(w), 300, 300);
        w.st.layout.showanswers = 0;
        w.drawing.showsquare();

        QCOMPARE(int(w.pages.size()), 2);
        const QImage first = w.pages[0], second = w.pages[1];
        // Columns 1-10, then column 11 alone; all rows in each.
        QCOMPARE(at(first, 8 + 720, 50), black);
        QCOMPARE(at(first, 8 + 720 + 1, 50), face);
        QCOMPARE(at(first, 50, 8 + 198), black);
        QCOMPARE(at(second, 80, 50), black);
        QCOMPARE(at(second, 81, 50), face);
        QCOMPARE(at(second, 50, 8 + 198), black);
        QCOMPARE(textorigin(w, first, QRect(9, 9, 70, 16), "100000000"), QPoint(10, 11));
        QCOMPARE(textorigin(w, second, QRect(9, 9, 70, 16), "100000010"), QPoint(10, 11));
        QCOMPARE(textorigin(w, second, QRect(9, 189, 70, 16), "100000120"), QPoint(10, 191));

        // Both labels stand at (734, 8) on the window's face.
        const QRect label(730, 4, 60, 22);
        QCOMPARE(textorigin(w, first, label, "1,1", face), QPoint(734, 8));
        QCOMPARE(textorigin(w, second, label, "2,1", face), QPoint(734, 8));

        // The window is blank afterwards and the part counts are as before.
        QVERIFY(ink(picture(w), QRect(0, 0, 792, 403), face).isEmpty());
        QCOMPARE(w.st.layout.partcols, 10);
        QCOMPARE(w.st.layout.partrows, 11);

        // Both pages went through the print service into one file.
        QVERIFY(w.endPrintJob());
        const QString file = w.lastPrintFile();
        QVERIFY(file.startsWith(dir.path()));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                 2);
    }

    // The window font leaves a digit at most 7 of the 8 pixels a character
    // has in a cell, so that a number never touches the line after it.
    void digitsKeepAPixelOfTheirCell() {
        Window win;
        const QFontMetricsF metrics(win.w.clientArea()->font());
        for (QChar c : QString("0123456789-."))
            QVERIFY2(metrics.horizontalAdvance(c) <= 7.0, qPrintable(QString(c)));
        // The exponent's "E+" takes no more than the two characters it stands for.
        QVERIFY(metrics.horizontalAdvance("E+") <= 16.0);
    }

    // No number's ink leaves its cell, whatever the run, and a white column
    // of pixels stays after the cell's left line and before its right one,
    // as the screen shows it at its density: each half of a checkerboard of
    // cells is drawn alone, given or filled in, and the other half must stay
    // white inside its lines, the face right of the grid untouched.
    void everyNumberInsideItsCell_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("start");  // as typed
        QTest::addColumn<QString>("dist");
        QTest::addColumn<double>(
            "drawnfrom");  // the start of the square drawn: a random start, or the typed one
        QTest::addColumn<bool>("answered");  // the numbers filled in as answers, not given
        QTest::newRow("1 by .5") << 5 << "1"
                                 << ".5" << 1.0 << false;
        QTest::newRow("0 by .1") << 5 << "0"
                                 << ".1" << 0.0 << false;
        QTest::newRow("-1 by .25") << 5 << "-1"
                                   << ".25" << -1.0 << false;
        QTest::newRow("-2 by .17") << 11 << "-2"
                                   << ".17" << -2.0 << false;
        QTest::newRow("1E+15 by 1E+14") << 5 << "1E+15"
                                        << "1E+14" << 1E+15 << false;
        QTest::newRow("-1E+15 by 1E+14") << 5 << "-1E+15"
                                         << "1E+14" << -1E+15 << false;
        QTest::newRow("-9999 by 500") << 5 << "-9999"
                                      << "500" << -9999.0 << false;
        QTest::newRow("-9999 by 500, random start -100") << 5 << "-9999"
                                                         << "500" << -100.0 << false;
        QTest::newRow("-9999 by 500, random start at the top") << 5 << "-9999"
                                                               << "500" << 87498.0 << false;
        QTest::newRow("1 by .001, random start at the top") << 13 << "1"
                                                            << ".001" << 99998.0 << false;
        // Three digits in cells of 24 pixels.
        QTest::newRow("11 by 11") << 11 << "1"
                                  << "1" << 1.0 << false;
        QTest::newRow("29 by 29") << 29 << "1"
                                  << "1" << 1.0 << false;
        QTest::newRow("-5 by 2, answered") << 5 << "-5"
                                           << "2" << -5.0 << true;
        QTest::newRow("-1 by .25, answered") << 5 << "-1"
                                             << ".25" << -1.0 << true;
        QTest::newRow("-30 by 1, answered") << 5 << "-30"
                                            << "1" << -30.0 << true;
        QTest::newRow(".5 by .25, answered") << 5 << ".5"
                                             << ".25" << 0.5 << true;
        QTest::newRow("11 by 11, answered") << 11 << "1"
                                            << "1" << 1.0 << true;
    }
    void everyNumberInsideItsCell() {
        QFETCH(int, order);
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(double, drawnfrom);
        QFETCH(bool, answered);
        Window win;
        nl::Tessary2& w = win.w;
        nl::State& st = w.st;
        // Room for the largest grid also on a screen of twice the density.
        w.showNormal();
        w.resize(800, 600);
        w.setCaption("Text2", std::to_string(order));
        w.Text2_KeyUp(0);
        w.setCaption("text4", start.toStdString());
        w.setCaption("Text5", dist.toStdString());
        w.text4_KeyUp();
        w.Text5_KeyUp();
        QVERIFY(w.practice.practicestart());
        // What the run does with the start it draws before each square.
        st.settings.startnum = drawnfrom;
        const bool fits = w.practice.layoutsquare();
        if (!fits) {
            // Too wide to play: the square starts where the user asked.
            QCOMPARE(drawnfrom, 99998.0);
            st.settings.startnum = st.practicestate.basestart;
            QVERIFY(w.practice.layoutsquare());
        }
        const int n = order, cw = st.layout.cellwidth;
        const double s = st.settings.startnum, d = st.settings.distance;
        const QRect grid(8, 8, n * cw + 1, 18 * n + 1);
        QVERIFY(w.clientArea()->rect().contains(grid.adjusted(0, 0, 30, 0)));
        for (int half = 0; half < 2; ++half) {
            auto drawn = [&](int x, int y) { return (x + y) % 2 == half; };
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x) {
                    st.grids.square(x, y) = (double((y - 1) * n + x - 1)) * d + s;
                    st.grids.puzzle(x, y) = drawn(x, y) && !answered ? st.grids.square(x, y) : 1E+201;
                }
            w.clear();
            st.layout.showanswers = 0;
            w.drawing.showsquare();
            if (answered) {
                st.practicestate.request = 2;
                st.practicestate.blanksleft = n * n + 1;
                w.practice.statusline();
                for (int y = 1; y <= n; ++y)
                    for (int x = 1; x <= n; ++x) {
                        if (!drawn(x, y)) continue;
                        const QPoint middle = cellbox(st, x, y).center();
                        QTest::mouseClick(w.clientArea(), Qt::LeftButton, {}, middle);
                        auto* box = w.control("Text6");
                        QVERIFY(box->isVisible());
                        QTest::keyClicks(box, QString::fromStdString(nl::numtext(st.grids.square(x, y))));
                        QTest::keyClick(box, Qt::Key_Return);
                        QVERIFY2(!box->isVisible(), qPrintable(QString("cell %1,%2").arg(x).arg(y)));
                    }
            }
            const QImage img = shown(w);
            const int k = int(img.devicePixelRatio());
            const QRgb face = at(img, (grid.right() + 40) * k, 4 * k);
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x) {
                    const QRect cell = cellbox(st, x, y);
                    const QRect inked = ink(img, scaled(inside(cell), k), white);
                    // From the second column after the left line to the last
                    // but one before the right line.
                    const QRect room = scaled(QRect(cell.left() + 2, cell.top() + 1, cw - 3, 17), k);
                    const bool clear =
                        drawn(x, y) ? !inked.isEmpty() && room.contains(inked) : inked.isEmpty();
                    QVERIFY2(clear,
                             qPrintable(QString("cell %1,%2 (%3): ink %4..%5 of %6..%7")
                                            .arg(x)
                                            .arg(y)
                                            .arg(QString::fromStdString(nl::numtext(st.grids.square(x, y))))
                                            .arg(inked.left())
                                            .arg(inked.right())
                                            .arg(room.left())
                                            .arg(room.right())));
                }
            QVERIFY(ink(img, scaled(QRect(grid.right() + 1, 0, 30, grid.bottom() + 1), k), face).isEmpty());
        }
    }
};

QTEST_MAIN(DrawingTest)
#include "qt_drawing.moc"
