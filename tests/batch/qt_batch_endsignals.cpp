// The end of a session (SIGTERM, SIGHUP at a logout) in the middle of a batch
// run printed to PDF: the program ends as when its window is closed, and the
// squares finished so far are in a whole PDF. The window runs in a child
// process of this test, as the program would, and the signal goes to it.
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "platform/endsignals.h"
#include "qt_pdf.h"
#include "window/window_harness.h"

using batchtest::pagecount;

namespace {

// The child: the window with the program's own end (no test hook), its
// pages into `folder`; with `run`, a long batch run started at once. It says
// on stdout "done N" whenever N squares are finished, "idle" once shown.
int child(int argc, char** argv) {
    QApplication app(argc, argv);
    nl::testing::Harness h;
    if (!h.start()) return 2;
    h.w->setEndProcessHook({});
    nl::closeOnEndSignals(*h.w);
    h.w->setPrintFolder(QString::fromLocal8Bit(argv[2]));
    h.type("Text3", "8");  // few blanks keep the squares quick
    h.type("Text1", "1000");
    int told = -1;
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [&] {
        const int done = h.w->st.practicestate.squaresdone;
        if (done == told) return;
        told = done;
        std::printf("done %d\n", done);
        std::fflush(stdout);
    });
    if (std::strcmp(argv[3], "run") == 0) {
        report.start(5);
        QTimer::singleShot(0, [&] { h.press("Command1"); });
    } else {
        std::printf("idle\n");
        std::fflush(stdout);
    }
    app.exec();
    return 3;  // the close ends the process before this
}

}  // namespace

class EndSignalsTest : public QObject {
    Q_OBJECT

    // Starts the child and waits for a line of its that `ready` accepts.
    static bool startChild(QProcess& p, const QString& folder, const char* mode,
                           const std::function<bool(const QByteArray&)>& ready) {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {"child", folder, mode});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            while (p.canReadLine())
                if (ready(p.readLine().trimmed())) return true;
            if (!p.waitForReadyRead(1000) && p.state() != QProcess::Running) return false;
        }
        return false;
    }

private slots:
    void aRunEndsWithTheFinishedSquaresPrinted_data() {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aRunEndsWithTheFinishedSquaresPrinted() {
        QFETCH(int, sig);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess p;
        int done = 0;
        QVERIFY(startChild(p, dir.path(), "run", [&](const QByteArray& line) {
            if (line.startsWith("done ")) done = line.mid(5).toInt();
            return done >= 3;
        }));
        QCOMPARE(kill(pid_t(p.processId()), sig), 0);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        // One whole file, no temporary one beside it; two pages a square
        // (the puzzle and its answers), none of a square begun but not done.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(".pdf") && !files.first().startsWith('.'));
        const int pages = pagecount(dir.filePath(files.first()));
        QVERIFY2(pages >= 2 * done && pages % 2 == 0 && pages < 2000, qPrintable(QString::number(pages)));
    }

    // Outside a run the program just ends, printing nothing.
    void idleItJustEnds() {
        QTemporaryDir dir;
        QProcess p;
        QVERIFY(startChild(p, dir.path(), "idle", [](const QByteArray& line) { return line == "idle"; }));
        QCOMPARE(kill(pid_t(p.processId()), SIGTERM), 0);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "child") == 0) return child(argc, argv);
    QApplication app(argc, argv);
    EndSignalsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_batch_endsignals.moc"
