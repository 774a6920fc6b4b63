// A run holds the event loop while it works: clicks that would start a second
// run from inside it are ignored.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "window_harness.h"

using nl::testing::Harness;

class DispatchTest : public QObject {
    Q_OBJECT

    Harness h;

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    void noSecondRunInsideARun() {
        nl::Tessary2& w = *h.w;
        std::string titleinside, titleafter;
        int practiceinside = -1;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        bool tried = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (tried) {
                // Ends whatever is still running, a wrongly nested run included.
                if (w.st.practicestate.practiceon) w.menuItem("qplaying")->trigger();
                return;
            }
            const bool waiting = w.st.practicestate.practiceon == 1 && w.title().rfind("Number of (", 0) == 0;
            if (!waiting && clock.elapsed() < 30000) return;
            tried = true;
            titleinside = w.title();
            w.click("Command1");
            w.click("Command4");
            titleafter = w.title();
            practiceinside = w.st.practicestate.practiceon;
            w.menuItem("qplaying")->trigger();
        });
        QTemporaryDir pages;  // a wrongly started batch prints here, not in the documents folder
        w.setPrintFolder(pages.path());
        poll.start(10);
        h.press("Command4");
        QVERIFY(!titleinside.empty());
        QCOMPARE(titleafter, titleinside);
        QCOMPARE(practiceinside, 1);
        QCOMPARE(w.title(), std::string("Numberloom - by Orrin Vaskel"));
        QCOMPARE(w.st.practicestate.practiceon, 0);
        // Once the run is over, the buttons start runs again.
        QVERIFY(h.on("Command4"));
    }
};

QTEST_MAIN(DispatchTest)
#include "qt_dispatch.moc"
