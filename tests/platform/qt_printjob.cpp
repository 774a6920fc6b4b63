// The print job itself: where its pages go, and that it never takes the
// place of a file that is already there.
#include <sys/stat.h>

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
};

QTEST_MAIN(PrintJobTest)
#include "qt_printjob.moc"
