// The print job itself: where its pages go, and that it never takes the
// place of a file that is already there.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "../batch/qt_pdf.h"
#include "platform/printjob.h"
#include "qt_environment.h"

using batchtest::pagecount;
using nl::PrintJob;
using nl::testing::Variables;

namespace {

// A job of `pages` pages, each with a box on it.
std::unique_ptr<PrintJob> job(const QString& folder, int pages) {
    auto j = PrintJob::open(folder, true);
    if (!j) return j;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !j->newPage()) return nullptr;
        j->painter().fillRect(QRect(100, 100, 2000, 1000), Qt::black);
    }
    return j;
}

// A print server on 127.0.0.1 that takes every connection (the system
// does, from its backlog) and never says a word; closed, nothing listens
// at its port any more.
class SilentServer {
public:
    SilentServer() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof at;
        if (bind(fd, reinterpret_cast<sockaddr*>(&at), len) != 0 || listen(fd, 16) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&at), &len) != 0)
            return;
        port = ntohs(at.sin_port);
    }
    ~SilentServer() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    QByteArray address() const { return "127.0.0.1:" + QByteArray::number(port); }
    int port = 0;

private:
    int fd = -1;
};

}  // namespace

class PrintJobTest : public QObject {
    Q_OBJECT

private slots:
    // Two runs that end in the same second, with files of the names they
    // would take already there: each run has a whole file of its own, and
    // the files that were there are as they were.
    void noFileIsEverReplaced() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDateTime now = QDateTime::currentDateTime();
        QStringList decoys;
        for (int s = -1; s <= 2; ++s)
            for (const QString& suffix : {QString(), QString(" (2)")}) {
                const QString name =
                    "Numberloom " + now.addSecs(s).toString("yyyy-MM-dd hh-mm-ss") + suffix + ".pdf";
                QFile f(dir.filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("not ours");
                decoys << name;
            }
        auto first = job(dir.path(), 3);
        auto second = job(dir.path(), 2);
        QVERIFY(first && second);
        QVERIFY(first->finish());
        QVERIFY(second->finish());

        QVERIFY(first->file() != second->file());
        QCOMPARE(pagecount(first->file()), 3);
        QCOMPARE(pagecount(second->file()), 2);
        for (const QString& name : decoys) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("not ours"));
        }
        // Nothing else: no temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), decoys.size() + 2);
    }

    // The file is the user's, with the mode their umask gives a new file,
    // not the private one of a temporary file; and setting it changes the
    // umask of nobody else in the process.
    void theFileTakesTheUsersMode() {
        const mode_t mask = umask(0);
        umask(mask);
        QTemporaryDir dir;
        auto j = job(dir.path(), 1);
        QVERIFY(j);
        QCOMPARE(umask(mask), mask);
        QVERIFY(j->finish());
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(j->file()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0666 & ~mask);
    }

    // A job dropped before its end leaves no file.
    void anUnfinishedJobLeavesNothing() {
        QTemporaryDir dir;
        job(dir.path(), 2).reset();
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A printer the user named that the server doesn't know (a typo, or a
    // server that doesn't answer) is no reason to make a file instead.
    void aNamedPrinterThatIsNotThereFails_data() {
        QTest::addColumn<QByteArray>("variable");  // empty: named in lpoptions
        QTest::newRow("PRINTER") << QByteArray("PRINTER");
        QTest::newRow("LPDEST") << QByteArray("LPDEST");
        QTest::newRow("lpoptions") << QByteArray();
    }
    void aNamedPrinterThatIsNotThereFails() {
        QFETCH(QByteArray, variable);
        QTemporaryDir home;
        Variables env;
        QVERIFY(nl::testing::namePrinter(env, home.path(), variable, "Numberloom-NoSuchQueue",
                                         "# saved by lpoptions\nDest Numberloom-NoSuchQueue copies=2\n"
                                         "Default Numberloom-NoSuchQueue/draft media=iso_a5_148x210mm\n"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Numberloom-NoSuchQueue"));
        QVERIFY(!PrintJob::open(QString(), true));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(home.path()));
        QVERIFY(QDir(documents).entryList({"*.pdf"}, QDir::Files).isEmpty());
    }

    // A server that takes the connection and never answers fails the job
    // once it has been silent for the answer limit (shortened here), with
    // the window's events handled all the while; the printer may be named
    // or the server's default. Where no server runs at all, no printer is
    // found, and the pages go to a file.
    void aSilentServerFailsTheJob_data() {
        QTest::addColumn<QByteArray>("printer");  // named by PRINTER; empty: the server's default
        QTest::addColumn<bool>("running");        // the server is there, silent
        QTest::addColumn<int>("stopAfter");       // ms until the user stops the run; 0: never
        QTest::newRow("the server's default") << QByteArray() << true << 0;
        QTest::newRow("a printer named") << QByteArray("Numberloom-Silent") << true << 0;
        QTest::newRow("no server") << QByteArray() << false << 0;
        QTest::newRow("stopped by the user") << QByteArray("Numberloom-Silent") << true << 300;
    }
    void aSilentServerFailsTheJob() {
        QFETCH(QByteArray, printer);
        QFETCH(bool, running);
        QFETCH(int, stopAfter);
        QTemporaryDir home;
        SilentServer server;
        QVERIFY(server.port != 0);
        if (!running) server.close();
        Variables env;
        QVERIFY(nl::testing::namePrinter(env, home.path(), printer.isEmpty() ? "" : "PRINTER", printer, ""));
        env.set("CUPS_SERVER", server.address());
        // A stop must not wait for the limit: it is far off then.
        const int limit = stopAfter ? 20000 : 1000;
        PrintJob::setAnswerLimit(limit);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(50);
        QElapsedTimer clock;
        clock.start();
        if (running)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(stopAfter ? "stopped" : "no answer for 1 s"));
        auto j = PrintJob::open(QString(), true, [&] {
            QTest::qWait(10);
            return !stopAfter || clock.elapsed() < stopAfter;
        });
        PrintJob::setAnswerLimit(30000);
        if (!running) {
            QVERIFY(j);
            QVERIFY(j->finish());
            QVERIFY(j->file().startsWith(home.path()));
            return;
        }
        QVERIFY(!j);
        const int waited = stopAfter ? stopAfter : limit;
        QVERIFY2(clock.elapsed() >= waited, qPrintable(QString::number(clock.elapsed())));
        if (stopAfter) QVERIFY2(clock.elapsed() < limit, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(ticks >= waited / 50 / 2, qPrintable(QString::number(ticks)));
    }
};

QTEST_MAIN(PrintJobTest)
#include "qt_printjob.moc"
