// Whole batch runs on the real window, printed into PDF files of a temporary
// folder: the pages of each print mode, the pages themselves (rendered with
// pdftoppm) whatever the window's size, the stop requests in the middle of a
// run, lost pages and files that could not be written, and the main page
// after the run.
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>

#include "qt_pdf.h"
#include "window/window_harness.h"

using namespace batchtest;
using nl::testing::Harness;
using nl::testing::When;

namespace {

const QRgb white = qRgb(255, 255, 255), grey = qRgb(192, 192, 192);

QRgb at(const QImage& img, double x, double y) { return img.pixel(int(x), int(y)) & 0xFFFFFF; }

// Scaled onto the page, a plain area keeps its colour give or take a shade.
bool near(QRgb a, QRgb b) { return std::abs(qGray(a) - qGray(b)) <= 8; }

// Where the printed window image shows the grid of a square of order n whose
// top-left corner is at client (8, 8): found from the black frame.
struct PrintedGrid {
    double left = 0, top = 0, scale = 0;
    bool found = false;

    PrintedGrid(const QImage& page, int n, int cellwidth) {
        const QRect frame = darkbox(page);
        if (frame.isEmpty()) return;
        scale = double(frame.width()) / (n * cellwidth);
        left = frame.left();
        top = frame.top();
        found = std::abs(frame.height() - scale * 18 * n) < 3;
    }
    // A point of the page given in client pixels relative to the grid's corner.
    QPointF point(double dx, double dy) const { return {left + dx * scale, top + dy * scale}; }
};

// While it lives, files of this process can't grow past `bytes`: a write
// beyond fails as on a full disk (the signal that would end the process is
// ignored, as a full disk sends none).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit before{};
};

}  // namespace

class BatchLoopTest : public QObject {
    Q_OBJECT

    Harness h;
    QTemporaryDir dir;
    nl::State& st() { return h.w->st; }

    // The run's PDF, the only file of the print folder.
    QString printed() const {
        const QStringList files = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files);
        return files.size() == 1 ? QDir(dir.path()).filePath(files.first()) : QString();
    }

    // A batch as the user starts it, with the box "Print how many squares?".
    void run(int count) {
        h.type("Text1", QString::number(count));
        h.press("Command1");
    }

private slots:
    void init() {
        QVERIFY(h.start());
        QVERIFY(dir.isValid());
        h.w->setPrintFolder(dir.path());
        h.type("Text3", "8");  // few blanks keep the placement short
    }
    void cleanup() {
        h.w.reset();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // One page per square and print, one per part of an oversize square.
    void pages_data() {
        QTest::addColumn<QString>("printitem");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("5, puzzles and answers") << "pboth"
                                                << "5"
                                                << "1" << 3 << 6;
        QTest::newRow("5, puzzles") << "ppuzzles"
                                    << "5"
                                    << "1" << 3 << 3;
        QTest::newRow("5, completed squares") << "panswers"
                                              << "5"
                                              << "1" << 3 << 3;
        QTest::newRow("11 of wide numbers, two parts across") << "pboth"
                                                              << "11"
                                                              << "100000000" << 1 << 4;
        QTest::newRow("31, two bands") << "ppuzzles"
                                       << "31"
                                       << "1" << 1 << 2;
        QTest::newRow("101, 6 parts across, 4 bands") << "panswers"
                                                      << "101"
                                                      << "1" << 1 << 24;
    }
    void pages() {
        QFETCH(QString, printitem);
        QFETCH(QString, order);
        QFETCH(QString, start);
        QFETCH(int, count);
        QFETCH(int, pages);
        h.choose(qPrintable(printitem));
        h.type("Text2", order);
        h.type("text4", start);
        run(count);
        QCOMPARE(st().practicestate.squaresdone, count);
        QCOMPARE(pagecount(printed()), pages);
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
    }

    // The puzzle page shows the givens and leaves the blanks white; the answer
    // page shows every number and greys the former blanks.
    void puzzleThenGreyedAnswers() {
        run(1);
        const QString pdf = printed();
        QCOMPARE(pagecount(pdf), 2);
        const nl::Grid& puzzle = st().grids.puzzle;
        int blanks = 0;
        for (int page : {1, 2}) {
            const QImage img = renderpage(pdf, page, dir.path());
            QVERIFY(!img.isNull());
            const PrintedGrid grid(img, 5, 24);
            QVERIFY2(grid.found, "no grid on the page");
            for (int y = 1; y <= 5; ++y) {
                for (int x = 1; x <= 5; ++x) {
                    const bool blank = puzzle(x, y) >= 1E+200;
                    blanks += blank && page == 1;
                    const double left = 24 * (x - 1), top = 18 * (y - 1);
                    // Right of the text: the cell's own colour.
                    const QPointF face = grid.point(left + 20.5, top + 9);
                    const QRgb want = page == 2 && blank ? grey : white;
                    QVERIFY2(near(at(img, face.x(), face.y()), want),
                             qPrintable(QString("page %1, cell %2,%3").arg(page).arg(x).arg(y)));
                    // Where the number stands: ink unless the cell is a blank of the puzzle.
                    bool ink = false;
                    for (double dy = 4; dy < 15; dy += 0.5)
                        for (double dx = 3; dx < 14; dx += 0.5) {
                            const QPointF p = grid.point(left + dx, top + dy);
                            ink = ink || dark(at(img, p.x(), p.y()));
                        }
                    QCOMPARE(ink, page == 2 || !blank);
                }
            }
        }
        QCOMPARE(blanks, 8);
    }

    // On paper too white stays between every number and the line after it:
    // three digits in cells of 24 pixels, the widest in the default square of
    // 11 by 11, printed at 300 dpi (a client pixel is some 4 dots).
    void printedNumbersClearOfTheLines() {
        h.choose("panswers");
        h.type("Text2", "11");
        run(1);
        const QImage img = renderpage(printed(), 1, dir.path(), 300);
        const QRect frame = darkbox(img);
        const QList<int> lines = gridlinestarts(img, frame, Qt::Vertical);
        QCOMPARE(lines.size(), 12);
        const double scale = double(frame.height()) / (18 * 11);
        for (int col = 1; col <= 11; ++col)
            for (int row = 0; row < 11; ++row) {
                // A client pixel's worth of dots before the line, between
                // the lines above and below.
                const int top = frame.top() + int(scale * (18 * row + 2)), bottom = top + int(scale * 14);
                for (int x = lines[col] - int(scale); x < lines[col]; ++x)
                    for (int y = top; y <= bottom; ++y)
                        QVERIFY2(near(img.pixel(x, y) & 0xFFFFFF, white),
                                 qPrintable(QString("column %1, row %2").arg(col).arg(row + 1)));
            }
    }

    // A 29 by 29 square fills the drawing area; from a maximized window and
    // from one made small in the middle of the run, every page shows all of
    // its rows and columns, at the same size.
    void wholeSquareAtOneScale() {
        h.choose("panswers");
        h.type("Text2", "29");
        QList<QSize> grids;
        for (const bool small : {false, true}) {
            std::unique_ptr<When> shrink;
            // At the first yield of the run, after its set-up maximized the window.
            if (small)
                shrink = std::make_unique<When>([] { return true; },
                                                [this] {
                                                    h.w->showNormal();
                                                    h.w->resize(400, 300);
                                                });
            run(2);
            QCOMPARE(st().practicestate.squaresdone, 2);
            if (small) QVERIFY(h.w->clientArea()->height() < 300);
            const QString pdf = printed();
            QCOMPARE(pagecount(pdf), 2);
            for (int page : {1, 2}) {
                const QImage img = renderpage(pdf, page, dir.path());
                const QRect frame = darkbox(img);
                QCOMPARE(gridlines(img, frame, Qt::Vertical), 30);
                QCOMPARE(gridlines(img, frame, Qt::Horizontal), 30);
                grids << frame.size();
            }
            QFile::remove(pdf);
        }
        for (const QSize& grid : grids) QCOMPARE(grid, grids.first());
    }

    // A square printed in parts whose labels grow to two digits ("10,1"),
    // on Letter paper: every page draws its grid at the same pitch.
    void partsAtOneScale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        h.choose("panswers");
        h.type("Text2", "101");
        h.type("text4", "100000");
        h.type("Text5", ".01");  // 9 characters a number: ten columns a part
        run(1);
        QLocale::setDefault(before);
        QCOMPARE(st().practicestate.squaresdone, 1);
        const QString pdf = printed();
        QCOMPARE(pagecount(pdf), 11 * 4);
        double pitch = 0;  // page pixels to a client pixel, from the first page
        for (int page = 1; page <= 44; ++page) {
            const QImage img = renderpage(pdf, page, dir.path());
            // The last row of parts holds 14 rows, the others 29; rows are
            // 18 client pixels high whatever the numbers.
            const int rows = page > 33 ? 14 : 29;
            const int height = darkbox(img).height();
            if (page == 1) pitch = height / (18.0 * rows);
            QVERIFY2(std::abs(height - pitch * 18 * rows) <= 1.5,
                     qPrintable(QString("page %1: %2 pixels for %3 rows").arg(page).arg(height).arg(rows)));
        }
    }

    // Both stop requests end the run at the next yield after the first square.
    void stopInTheMiddle_data() {
        QTest::addColumn<bool>("qkey");
        QTest::newRow("Abort printing") << false;
        QTest::newRow("Q key") << true;
    }
    void stopInTheMiddle() {
        QFETCH(bool, qkey);
        QString progress;
        When stop([this] { return st().practicestate.squaresdone >= 1; },
                  [this, qkey, &progress] {
                      progress = h.w->windowTitle();
                      if (qkey)
                          QTest::keyClick(h.w.get(), Qt::Key_Q);
                      else
                          h.choose("aprinting");
                  });
        run(5);
        // The title of the job under way, from its first square on.
        QCOMPARE(
            progress,
            QString(
                "Creating (5 by 5) Complete Magic Square(s): 4 out of 5 puzzles and answers left to print."));
        QCOMPARE(st().practicestate.request, -1);
        QCOMPARE(st().practicestate.squaresdone, 1);
        QCOMPARE(pagecount(printed()), 2);
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        QVERIFY(h.shown("Command1"));
    }

    // The main page comes back with the entered starting number and a page
    // fit for the order of the run.
    void mainPageAfterTheRun() {
        h.w->setValue("Check1", 1);  // a random starting number for every square
        h.type("Text7", "3");
        h.type("Text2", "31");
        run(2);
        QCOMPARE(st().practicestate.squaresdone, 2);
        // The last square started at 1, 2 or 3.
        double least = 1E+300;
        for (int y = 1; y <= 31; ++y)
            for (int x = 1; x <= 31; ++x) least = std::min(least, st().grids.square(x, y));
        QVERIFY2(least >= 1 && least <= 3, qPrintable(QString::number(least)));
        QCOMPARE(st().settings.startnum, 1.0);

        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        for (const char* name : {"Command1", "Command2", "Command4", "Text1", "Text2", "Text3", "text4",
                                 "Text5", "Text7", "Check1", "Label11"})
            QVERIFY2(h.shown(name), name);
        for (const char* name : {"Command1", "Command2", "Label1", "Text1", "Label8", "Text3", "Text2"})
            QVERIFY2(h.on(name), name);
        // 31 rows are too many for practice.
        QVERIFY(!h.on("Command4"));
        QVERIFY(h.shown("Label19"));
        QVERIFY(!h.item("options1")->isVisible());
        for (const char* menu : {"options2", "printoptions", "puzzlemode", "size"})
            QVERIFY2(h.item(menu)->isVisible(), menu);
    }

    // A printer that refuses the pages: nothing is counted and the title says
    // so, for a page of a square that fits and for the parts of one that
    // doesn't.
    void lostPage_data() {
        QTest::addColumn<QString>("order");
        QTest::newRow("5") << "5";
        QTest::newRow("31, printed in parts") << "31";
    }
    void lostPage() {
        QFETCH(QString, order);
        h.type("Text2", order);
        QTemporaryFile file;
        QVERIFY(file.open());
        h.w->setPrintFolder(file.fileName() + "/sub");  // a folder that can't be made
        run(3);
        QCOMPARE(st().practicestate.squaresdone, 0);
        QCOMPARE(h.w->windowTitle(), QString("Printing failed: 0 out of 3 squares printed."));
        QVERIFY(h.shown("Command1"));
        QVERIFY(h.on("Command1"));
    }

    // A file that can't be written whole is no print: the run says it
    // failed, counts nothing, and leaves no PDF under a final name.
    void fileNotWritten_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("full disk") << true;
        QTest::newRow("folder removed during the run") << false;
    }
    void fileNotWritten() {
        QFETCH(bool, full);
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<When> remove;
        if (full)
            limit = std::make_unique<FileSizeLimit>(8 * 1024);
        else
            remove = std::make_unique<When>([this] { return st().practicestate.squaresdone >= 1; },
                                            [this] { QDir(dir.path()).removeRecursively(); });
        run(3);
        limit.reset();
        QCOMPARE(st().practicestate.squaresdone, 0);
        QCOMPARE(h.w->windowTitle(), QString("Printing failed: 0 out of 3 squares printed."));
        QVERIFY(h.w->lastPrintFile().isEmpty());
        QVERIFY2(QDir(dir.path()).isEmpty(), qPrintable(QDir(dir.path()).entryList().join(", ")));
        QVERIFY(h.on("Command1"));
    }

    // A count of 0 prints nothing and opens no print job.
    void noSquares() {
        run(0);
        QCOMPARE(st().practicestate.squaresdone, 0);
        QVERIFY(QDir(dir.path()).isEmpty());
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        QVERIFY(h.on("Command1"));
    }

    // A run that can't start says why in the title and prints nothing. Only
    // numbers that go into cells count: a total of 1.1E+200 is never stored.
    void runsThatCannotStart_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<QString>("how");    // how the starting number gets into its box
        QTest::addColumn<QString>("title");  // empty: the run prints
        const QString huge = "Numbers of 1E+200 or more cannot be printed.";
        QTest::newRow("order above 101") << "103"
                                         << "1"
                                         << "1"
                                         << "typed"
                                         << "Squares larger than 101 by 101 cannot be printed.";
        // The largest order the size box takes: nothing is set up for it.
        QTest::newRow("order 999983") << "999983"
                                      << "1"
                                      << "1"
                                      << "typed"
                                      << "Squares larger than 101 by 101 cannot be printed.";
        QTest::newRow("first number 1E+200") << "5"
                                             << "1E+200"
                                             << "1"
                                             << "typed" << huge;
        QTest::newRow("last number past 1E+200") << "5"
                                                 << "1"
                                                 << "1E+199"
                                                 << "typed" << huge;
        // The set-up makes a negative distance 1 before the guard looks.
        QTest::newRow("distance -1E+199, tidied to 1") << "5"
                                                       << "1"
                                                       << "-1E+199"
                                                       << "typed" << QString();
        QTest::newRow("only the total past 1E+200") << "11"
                                                    << "1E+199"
                                                    << "1"
                                                    << "typed" << QString();
        // Without a key release: set as a paste or an assistive tool sets
        // it, and written without any handler, as only the program writes.
        // The run reads the box and refuses what it read.
        QTest::newRow("first number 1E+250 set without keys") << "5"
                                                              << "1E+250"
                                                              << "1"
                                                              << "set" << huge;
        QTest::newRow("first number 1E+250 unheard") << "5"
                                                     << "1E+250"
                                                     << "1"
                                                     << "unheard" << huge;
    }
    void runsThatCannotStart() {
        QFETCH(QString, order);
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(QString, how);
        QFETCH(QString, title);
        h.type("Text2", order);
        if (how == "typed")
            h.type("text4", start);
        else if (how == "set")
            qobject_cast<QLineEdit*>(h.widget("text4"))->setText(start);
        else
            h.w->setCaption("text4", start.toStdString());
        h.type("Text5", dist);
        run(1);
        if (title.isEmpty()) {
            QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
            QCOMPARE(st().practicestate.squaresdone, 1);
            QCOMPARE(pagecount(printed()), 2);
        } else {
            // Above 101 the button is off; a press that gets through all the same starts nothing.
            if (!h.on("Command1")) h.w->batch.Command1_Click();
            QCOMPARE(h.w->windowTitle(), title);
            QVERIFY(QDir(dir.path()).isEmpty());
            QCOMPARE(st().practicestate.squaresdone, 0);
            // Back on the main page, the box as it was read.
            QVERIFY(h.shown("Command1"));
            QVERIFY(h.shown("text4"));
            QVERIFY(h.item("size")->isVisible());
            QVERIFY(!h.item("options1")->isVisible());
        }
    }

    // Whole squares only: "2.5" prints two, and the title counts two.
    void aFractionOfASquareIsNotPrinted() {
        QStringList titles;
        When watch([this] { return st().practicestate.squaresdone == 1; },
                   [this, &titles] { titles << h.w->windowTitle(); });
        h.type("Text1", "2.5");
        h.press("Command1");
        QCOMPARE(h.text("Text1"), QString("2"));
        QCOMPARE(st().practicestate.squaresdone, 2);
        QCOMPARE(pagecount(printed()), 4);
        QCOMPARE(titles, QStringList{"Creating (5 by 5) Complete Magic Square(s): 1 out of 2 puzzles and "
                                     "answers left to print."});
    }
};

QTEST_MAIN(BatchLoopTest)
#include "qt_batch_loop.moc"
