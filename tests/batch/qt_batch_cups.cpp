// A small batch printed to a real CUPS queue, the system's default printer,
// as the program prints outside the tests. Runs only where a cups-pdf queue
// has been set up (scripts/ci-cups.sh): NL_CUPS_TEST=1, and NL_CUPS_OUT the
// folder that cups-pdf writes its files into.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "qt_pdf.h"
#include "window/window_harness.h"

using namespace batchtest;
using nl::testing::Harness;

class BatchCupsTest : public QObject {
    Q_OBJECT

    Harness h;

    // The first PDF of the folder written after `since` that poppler can read
    // whole; cups-pdf converts the job after it is queued.
    static QString newpdf(const QString& folder, const QDateTime& since, int waitms) {
        QElapsedTimer clock;
        clock.start();
        do {
            for (const QFileInfo& f : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time))
                if (f.lastModified() >= since && pagecount(f.filePath()) > 0) return f.filePath();
            QTest::qWait(200);
        } while (clock.elapsed() < waitms);
        return {};
    }

private slots:
    void initTestCase() {
        if (qgetenv("NL_CUPS_TEST") != "1")
            QSKIP("no CUPS queue set up (NL_CUPS_TEST=1 with scripts/ci-cups.sh)");
        QVERIFY2(QProcess::execute("lpstat", {"-d"}) == 0, "NL_CUPS_TEST=1 but there is no default printer");
        QVERIFY2(QDir(qEnvironmentVariable("NL_CUPS_OUT")).exists(), "NL_CUPS_OUT names no folder");
    }

    void batchReachesThePrinter() {
        QVERIFY(h.start());
        // A second's margin: file times may be kept in whole seconds.
        const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
        h.type("Text3", "6");
        h.type("Text1", "2");
        h.press("Command1");
        QCOMPARE(h.w->st.practicestate.squaresdone, 2);
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        // Nothing went to a file of the program's own.
        QVERIFY(h.w->lastPrintFile().isEmpty());

        const QString pdf = newpdf(qEnvironmentVariable("NL_CUPS_OUT"), since, 60000);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        // Two puzzles, each followed by its answers.
        QCOMPARE(pagecount(pdf), 4);
        QTemporaryDir dir;
        for (int page = 1; page <= 4; ++page) {
            const QImage img = renderpage(pdf, page, dir.path());
            QVERIFY(!img.isNull());
            // The grid of a 5 by 5 square: 120 by 90 window pixels, whatever
            // the scale; the queue may turn a landscape page on its side.
            const QRect grid = darkbox(img);
            QVERIFY2(!grid.isEmpty(), "a blank page");
            const int longer = std::max(grid.width(), grid.height()),
                      shorter = std::min(grid.width(), grid.height());
            QVERIFY2(
                std::abs(longer * 90.0 / 120.0 - shorter) < 4,
                qPrintable(
                    QString("page %1: dark box %2 x %3").arg(page).arg(grid.width()).arg(grid.height())));
        }
    }
};

QTEST_MAIN(BatchCupsTest)
#include "qt_batch_cups.moc"
