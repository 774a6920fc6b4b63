// A small batch printed to a real CUPS queue, the system's default printer,
// as the program prints outside the tests, to queues whose answers are not
// "printed", to a queue that isn't there, and with the user's saved options.
// Runs only where the queues have been set up (scripts/ci-cups.sh, as root):
// NL_CUPS_TEST=1, NL_CUPS_OUT the folder that cups-pdf writes its files into,
// and the names of the other queues.
#include <cups/cups.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "platform/printjob.h"
#include "platform/qt_environment.h"
#include "qt_pdf.h"
#include "window/window_harness.h"

using namespace batchtest;
using nl::testing::Harness;
using nl::testing::Variables;

namespace {

// The attributes of the one job the queue holds, as text; empty when it
// holds none or more than one.
std::map<QByteArray, QByteArray> heldjob(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    const int id = count == 1 ? jobs[0].id : 0;
    cupsFreeJobs(count, jobs);
    if (id == 0) return {};
    auto found = nl::printJobAttributes(id);
    found["spool"] = QString("/var/spool/cups/d%1-001").arg(id, 5, 10, QChar('0')).toUtf8();
    return found;
}

}  // namespace

class BatchCupsTest : public QObject {
    Q_OBJECT

    Harness h;

    static QString queue(const char* variable, const char* fallback) {
        return qEnvironmentVariable(variable, QString::fromLatin1(fallback));
    }

    // The queue a run prints to while it lives: LPDEST comes before the
    // system's default.
    struct Destination {
        explicit Destination(const QString& name) { qputenv("LPDEST", name.toUtf8()); }
        ~Destination() { qunsetenv("LPDEST"); }
    };

    struct Child {
        bool passed = false;
        QByteArray said;  // its output and its errors
    };
    // printInAChild in a process of its own, with HOME at home, no printer
    // named but by `variables`, and those set; with `terminal`, on a
    // terminal of its own as a program started from a shell is, where
    // libcups would ask for a password (and be answered with an empty line).
    static Child inAChild(const QString& home, const QList<std::pair<QString, QString>>& variables,
                          bool terminal = false) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("NL_CUPS_CHILD", "1");
        env.remove("LPDEST");
        env.remove("PRINTER");
        for (const auto& [name, value] : variables) env.insert(name, value);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        if (terminal) {
            child.start("script", {"-qec", "'" + QCoreApplication::applicationFilePath() + "' printInAChild",
                                   "/dev/null"});
            child.write("\n\n\n");
        } else {
            child.start(QCoreApplication::applicationFilePath(), {"printInAChild"});
        }
        Child c;
        if (!child.waitForFinished(120000)) return c;
        c.said = child.readAll();
        c.passed = child.exitCode() == 0 && c.said.contains("PASS   : BatchCupsTest::printInAChild()");
        return c;
    }

    // Two puzzles and their answers.
    void run() {
        h.type("Text3", "6");
        h.type("Text1", "2");
        h.press("Command1");
    }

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
        run();
        QCOMPARE(h.w->st.practicestate.squaresdone, 2);
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        // Nothing went to a file of the program's own.
        QVERIFY(h.w->lastPrintFile().isEmpty());

        const QString pdf = newpdf(qEnvironmentVariable("NL_CUPS_OUT"), since, 60000);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        // One job for the run.
        QTest::qWait(2000);
        int files = 0;
        for (const QFileInfo& f :
             QDir(qEnvironmentVariable("NL_CUPS_OUT")).entryInfoList({"*.pdf"}, QDir::Files))
            files += f.lastModified() >= since;
        QCOMPARE(files, 1);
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

    // What the server answers decides: a queue that refuses the job, or one
    // removed during the run, is a failed print with nothing counted; a
    // paused queue holds the job, which is no failure. A job the server
    // takes and then throws away fails once the run has ended.
    void serverAnswers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("later");  // the failure comes after the run
        QTest::newRow("refuses jobs")
            << queue("NL_CUPS_REJECT", "NumberloomReject") << false << false << false;
        QTest::newRow("removed during the run")
            << queue("NL_CUPS_GONE", "NumberloomGone") << true << false << false;
        QTest::newRow("paused") << queue("NL_CUPS_PAUSED", "NumberloomPaused") << false << true << false;
        // Accepted, and then thrown away by the device once it has read it.
        QTest::newRow("cancels every job")
            << queue("NL_CUPS_CANCEL", "NumberloomCancel") << false << false << true;
    }
    void serverAnswers() {
        QFETCH(QString, name);
        QFETCH(bool, remove);
        QFETCH(bool, printed);
        QFETCH(bool, later);
        // The queue that goes away is made again when a run before took it.
        if (remove && QProcess::execute("lpstat", {"-p", name}) != 0)
            QProcess::execute("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/"});
        QVERIFY2(QProcess::execute("lpstat", {"-p", name}) == 0, qPrintable(name + " is not set up"));
        // Jobs an earlier run left held would be counted with this one's.
        QProcess::execute("cancel", {"-a", name});
        QVERIFY(h.start());
        const Destination to(name);
        // Once the job holds a square's pages.
        std::unique_ptr<QTimer> removal;
        if (remove) {
            removal = std::make_unique<QTimer>();
            connect(removal.get(), &QTimer::timeout, [&] {
                if (h.w->st.practicestate.squaresdone < 1) return;
                removal->stop();
                QVERIFY(QProcess::execute("lpadmin", {"-x", name}) == 0);
            });
            removal->start(1);
        }
        run();
        if (printed) {
            QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
            QCOMPARE(h.w->st.practicestate.squaresdone, 2);
            QProcess jobs;
            jobs.start("lpstat", {"-o", name});
            QVERIFY(jobs.waitForFinished());
            QCOMPARE(QString::fromUtf8(jobs.readAllStandardOutput()).count('\n'), 1);
            // The held job is the user's to release or cancel: once the
            // watch has seen it held, cancelling it is no failed print.
            QTest::qWait(1500);
            QProcess::execute("cancel", {"-a", name});
            QTest::qWait(1000);
            QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        } else if (later) {
            QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
            QTRY_COMPARE_WITH_TIMEOUT(h.w->windowTitle(),
                                      QString("Printing failed: 0 out of 2 squares printed."), 30000);
        } else {
            QCOMPARE(h.w->windowTitle(), QString("Printing failed: 0 out of 2 squares printed."));
            QCOMPARE(h.w->st.practicestate.squaresdone, 0);
        }
        QVERIFY(h.w->lastPrintFile().isEmpty());
    }

    // A printer the user named that the server doesn't know: the run fails,
    // though the server has a default printer, and no file is made instead.
    void aNamedPrinterThatIsNotThereFailsTheRun_data() {
        QTest::addColumn<QByteArray>("variable");  // empty: the Default of the user's lpoptions
        QTest::newRow("PRINTER") << QByteArray("PRINTER");
        QTest::newRow("lpoptions") << QByteArray();
    }
    void aNamedPrinterThatIsNotThereFailsTheRun() {
        QFETCH(QByteArray, variable);
        QTemporaryDir home;
        Variables env;
        // A typo for NumberloomPDF.
        QVERIFY(
            nl::testing::namePrinter(env, home.path(), variable, "NumberloomPFD", "Default NumberloomPFD\n"));
        QVERIFY(h.start());
        run();
        QCOMPARE(h.w->windowTitle(), QString("Printing failed: 0 out of 2 squares printed."));
        QVERIFY(h.w->lastPrintFile().isEmpty());
        QVERIFY(QDir(home.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
        QVERIFY(!QDir(home.path()).exists("Documents") ||
                QDir(home.path() + "/Documents").entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // The options the user saved for the printer go with the job, and the
    // pages are laid out for the paper chosen there, however it was saved:
    // as media, or as a PPD queue's PageSize or PageRegion, the way
    // `lpoptions -p Q -o PageSize=Letter` saves it. Copies and sides are the
    // printer's to make. The paused queue is an A4 one.
    void theUsersSavedOptionsGoWithTheJob_data() {
        QTest::addColumn<QByteArray>("lpoptions");  // "%1": the paused queue
        QTest::addColumn<bool>("lpdest");           // the queue named by LPDEST
        QTest::addColumn<QByteArrayList>("attributes");
        QTest::addColumn<QSize>("paper");  // in points, portrait
        QTest::newRow("media, in the default")
            << QByteArray("Default %1 copies=2 media=iso_a5_148x210mm sides=two-sided-long-edge\n") << false
            << QByteArrayList{"copies=2", "sides=two-sided-long-edge"} << QSize(420, 595);
        QTest::newRow("PageSize") << QByteArray("Dest %1 PageSize=Letter\n") << true << QByteArrayList{}
                                  << QSize(612, 792);
        QTest::newRow("PageSize, in the default")
            << QByteArray("Default %1 PageSize=Letter\n") << false << QByteArrayList{} << QSize(612, 792);
        QTest::newRow("PageRegion") << QByteArray("Dest %1 PageRegion=Legal\n") << true << QByteArrayList{}
                                    << QSize(612, 1008);
        QTest::newRow("PageSize, on an instance")
            << QByteArray("Dest %1/letter PageSize=Letter copies=2\nDefault %1/letter\n") << false
            << QByteArrayList{"copies=2"} << QSize(612, 792);
    }
    void theUsersSavedOptionsGoWithTheJob() {
        QFETCH(QByteArray, lpoptions);
        QFETCH(bool, lpdest);
        QFETCH(QByteArrayList, attributes);
        QFETCH(QSize, paper);
        const QString paused = queue("NL_CUPS_PAUSED", "NumberloomPaused");
        QProcess::execute("cancel", {"-a", paused});
        QTemporaryDir home;
        QVERIFY(nl::testing::writeLpoptions(home.path(), QString(lpoptions).arg(paused).toUtf8()));
        QList<std::pair<QString, QString>> variables;
        if (lpdest) variables.append({"LPDEST", paused});
        const Child child = inAChild(home.path(), variables);
        QVERIFY2(child.passed, child.said.constData());

        const auto job = heldjob(paused);
        QVERIFY2(job.count("spool"), "the queue holds no job");
        for (const QByteArray& attribute : attributes) {
            const QByteArray name = attribute.left(attribute.indexOf('='));
            QCOMPARE(job.count(name) ? name + "=" + job.at(name) : QByteArray(), attribute);
        }
        // Each page once: copies are the printer's.
        const QString spool = QString::fromUtf8(job.at("spool"));
        QCOMPARE(pagecount(spool), 4);
        QProcess info;
        info.start("pdfinfo", {spool});
        QVERIFY(info.waitForFinished());
        // The paper, turned or not for the wide window image.
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch size =
            QRegularExpression(R"(Page size:\s+(\d+)(\.\d+)? x (\d+)(\.\d+)?)").match(out);
        QVERIFY2(size.hasMatch(), qPrintable(out));
        const int w = size.captured(1).toInt(), l = size.captured(3).toInt();
        QVERIFY2(
            std::abs(std::min(w, l) - paper.width()) <= 1 && std::abs(std::max(w, l) - paper.height()) <= 1,
            qPrintable(out));
        QProcess::execute("cancel", {"-a", paused});
    }

    // A job that the server throws away after the run has ended, here once
    // the device has read the whole of a long document and thought about it,
    // is still a failed print: the main page's title says so when it happens.
    void aJobThrownAwayLaterIsReported() {
        const QString name = queue("NL_CUPS_CANCEL", "NumberloomCancel");
        QProcess::execute("cancel", {"-a", name});
        QVERIFY(h.start());
        const Destination to(name);
        h.choose("panswers");
        h.type("Text2", "29");
        h.type("Text1", "200");
        h.press("Command1");
        QVERIFY(h.shown("Command1"));
        QTRY_COMPARE_WITH_TIMEOUT(h.w->windowTitle(),
                                  QString("Printing failed: 0 out of 200 squares printed."), 120000);
    }

    // A job thrown away while another run goes on leaves that run's title
    // alone; its end says what happened to the job.
    void aJobLostDuringAnotherRunIsToldWhenItEnds() {
        const QString name = queue("NL_CUPS_CANCEL", "NumberloomCancel");
        QProcess::execute("cancel", {"-a", name});
        QVERIFY(h.start());
        const Destination to(name);
        run();
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        // Once the server has thrown the job away, and the watch has seen it.
        QString during;
        bool gone = false;
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            if (gone || !heldjob(name).empty()) return;
            gone = true;
            QTimer::singleShot(1500, [&] {
                during = h.w->windowTitle();
                h.choose("qplaying");
            });
        });
        look.start(200);
        h.press("Command4");  // a practice run, until "Quit playing"
        QVERIFY(gone);
        QVERIFY2(during.startsWith("Number of (5 by 5) Complete Magic Square(s) solved"), qPrintable(during));
        QCOMPARE(h.w->windowTitle(), QString("Printing failed: 0 out of 2 squares printed."));
    }

    // The window is the user's again once the pages are with the server,
    // not once they are printed; and a job that then prints is no failure.
    void theWindowIsBackBeforeTheJobIsDone() {
        const QString name = queue("NL_CUPS_QUEUE", "NumberloomPDF");
        QProcess::execute("cancel", {"-a", name});
        QVERIFY(h.start());
        const Destination to(name);
        run();
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
        QVERIFY(h.shown("Command1"));
        const auto job = heldjob(name);
        QVERIFY2(job.count("job-state") && job.at("job-state") != "completed", "the job was done already");
        QTRY_VERIFY_WITH_TIMEOUT(heldjob(name).empty(), 30000);
        QTest::qWait(1000);
        QCOMPARE(h.w->windowTitle(), QString("Numberloom - by Orrin Vaskel"));
    }

    // A queue that takes jobs only with a password, reached over the
    // network: nobody is asked for one, on the terminal or anywhere, and the
    // run fails, saying why in the log.
    void aPrinterThatWantsAPasswordFailsTheRun() {
        const QString name = queue("NL_CUPS_AUTH", "NumberloomAuth");
        QTemporaryDir home;
        const Child child = inAChild(home.path(),
                                     {{"LPDEST", name},
                                      {"CUPS_SERVER", "127.0.0.1"},
                                      {"NL_CUPS_TITLE", "Printing failed: 0 out of 2 squares printed."}},
                                     QStandardPaths::findExecutable("script").size() > 0);
        QVERIFY2(child.passed, child.said.constData());
        QVERIFY2(!child.said.contains("Password"), child.said.constData());
        QVERIFY2(child.said.contains("asked for a password"), child.said.constData());
    }

    // The run of the tests above that need a process of their own: libcups
    // reads HOME and the server's address once a process. Its title at the
    // end is NL_CUPS_TITLE, else the start-up title.
    void printInAChild() {
        if (qgetenv("NL_CUPS_CHILD") != "1") QSKIP("run by the tests above in a process of their own");
        QVERIFY(h.start());
        run();
        QCOMPARE(h.w->windowTitle(), qEnvironmentVariable("NL_CUPS_TITLE", "Numberloom - by Orrin Vaskel"));
        QVERIFY(h.w->lastPrintFile().isEmpty());
    }
};

QTEST_MAIN(BatchCupsTest)
#include "qt_batch_cups.moc"
