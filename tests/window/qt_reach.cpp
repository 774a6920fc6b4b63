// Only what the user can reach acts: boxes, buttons and menu items that a run
// hides change nothing when someone changes them anyway (an assistive tool,
// a program driving the widgets), and a run goes on as it began. And what
// the boxes take from outside or from rolling fingers: the typing limit, a
// key whose release lands in the next box, undo after a refused edit.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "platform/qtcontrols.h"
#include "window_harness.h"

using nl::testing::Harness;
using nl::testing::When;

namespace {

// Steps that run one after the other from inside a run's yields, each as
// soon as its condition holds.
class Script {
public:
    struct Step {
        std::function<bool()> cond;
        std::function<void()> act;
    };
    explicit Script(std::vector<Step> steps) : steps(std::move(steps)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (next >= this->steps.size() || !this->steps[next].cond()) return;
            this->steps[next++].act();
        });
        timer.start(1);
    }
    bool done() const { return next == steps.size(); }

private:
    std::vector<Step> steps;
    size_t next = 0;
    QTimer timer;
};

// What the main page shows, control by control and menu item by menu item
// (an item in a hidden menu is out of sight whatever its own state).
QStringList mainpage(const Harness& h) {
    QStringList page;
    for (QWidget* c : h.w->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* check = qobject_cast<QCheckBox*>(c);
        page << QString("%1 '%2' %3 %4 %5")
                    .arg(c->objectName(), h.text(qPrintable(c->objectName())))
                    .arg(c->isVisible())
                    .arg(c->isEnabled())
                    .arg(check ? check->checkState() : 0);
    }
    for (QAction* a : h.w->findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            page << QString("%1 %2 %3").arg(a->objectName()).arg(nl::reachable(a)).arg(a->isChecked());
    page << h.w->windowTitle();
    return page;
}

QLineEdit* edit(const Harness& h, const char* name) { return qobject_cast<QLineEdit*>(h.widget(name)); }

// A change made from outside the way an assistive tool makes it.
void settext(const Harness& h, const char* box, const QString& text, bool accessible) {
    if (accessible)
        QAccessible::queryAccessibleInterface(edit(h, box))->setText(QAccessible::Value, text);
    else
        edit(h, box)->setText(text);
}

// Everything a run hides, changed all the same. The hidden buttons and check
// box are pressed as an assistive tool presses them.
void meddle(const Harness& h, const QString& what) {
    const bool all = what == "all";
    if (all || what == "size box 2147483647") settext(h, "Text2", "2147483647", false);
    if (all || what == "size box 101") settext(h, "Text2", "101", true);
    if (all || what == "start box 1E+250") settext(h, "text4", "1E+250", false);
    if (all || what == "start box 1E+250, accessible") settext(h, "text4", "1E+250", true);
    if (all || what == "distance box") settext(h, "Text5", "7", true);
    if (all || what == "start box, edited") {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit(h, "text4"));
        if (QAccessibleEditableTextInterface* text = box->editableTextInterface()) {
            text->insertText(0, "9");
            text->replaceText(0, 1, "8E+99");
        }
    }
    if (all || what == "size menu 29 by 29") h.item("sqr29")->trigger();
    if (all || what == "random start box") qobject_cast<QAbstractButton*>(h.widget("Check1"))->click();
    if (all || what == "Done button") qobject_cast<QAbstractButton*>(h.widget("Command6"))->click();
    if (all || what == "properties menu") h.item("chooseproperties")->trigger();
}

void meddling_data() {
    QTest::addColumn<QString>("what");
    for (const char* what :
         {"size box 2147483647", "size box 101", "start box 1E+250", "start box 1E+250, accessible",
          "distance box", "start box, edited", "size menu 29 by 29", "random start box", "Done button",
          "properties menu", "all"})
        QTest::newRow(what) << what;
}

// The order and the first and last number of the square in the grid.
struct Square {
    int order;
    double least, most;
    bool operator==(const Square&) const = default;
};

Square squareof(const nl::State& st) {
    const int n = st.settings.sqrsize;
    Square s{n, 1E+300, -1E+300};
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            s.least = std::min(s.least, st.grids.square(x, y));
            s.most = std::max(s.most, st.grids.square(x, y));
        }
    return s;
}

}  // namespace

namespace QTest {
template <>
char* toString(const Square& s) {
    return qstrdup(qPrintable(QString("order %1, %2 to %3").arg(s.order).arg(s.least).arg(s.most)));
}
}  // namespace QTest

class ReachTest : public QObject {
    Q_OBJECT

    Harness h;
    QTemporaryDir dir;
    nl::State& st() { return h.w->st; }

private slots:
    void init() {
        QVERIFY(h.start());
        h.w->setPrintFolder(dir.path());
        h.type("Text3", "8");  // few blanks keep the placement short
        h.type("Text1", "3");
    }
    void cleanup() {
        h.w.reset();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // A batch goes on with its own order and numbers to the last square, and
    // leaves the main page as it found it.
    void batchGoesOnAsItBegan_data() { meddling_data(); }
    void batchGoesOnAsItBegan() {
        QFETCH(QString, what);
        const QStringList before = mainpage(h);
        QStringList printing, meddled;  // the printing page, before and after the change
        When change([this] { return st().practicestate.squaresdone >= 1; },
                    [&] {
                        printing = mainpage(h);
                        meddle(h, what);
                        meddled = mainpage(h);
                    });
        h.press("Command1");
        QCOMPARE(meddled, printing);
        QCOMPARE(st().practicestate.squaresdone, 3);
        QCOMPARE(squareof(st()), (Square{5, 1, 25}));  // the last square, made after the change
        QCOMPARE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);
        QCOMPARE(mainpage(h), before);
        QCOMPARE(st().settings.sqrsize, 5);
        QCOMPARE(st().settings.startnum, 1.0);
        QCOMPARE(st().settings.distance, 1.0);
    }

    // A practice run keeps its order and numbers from square to square, and
    // the main page comes back as it was.
    void practiceGoesOnAsItBegan_data() { meddling_data(); }
    void practiceGoesOnAsItBegan() {
        QFETCH(QString, what);
        const QStringList before = mainpage(h);
        auto waiting = [this] { return h.w->windowTitle().startsWith("Number of (5 by 5)"); };
        QString title;
        Square first{}, second{};
        std::vector<double> puzzle;       // the first puzzle's cells
        QStringList practising, meddled;  // the practice page, before and after the change
        auto cells = [this] {
            std::vector<double> all;
            for (int y = 1; y <= 5; ++y)
                for (int x = 1; x <= 5; ++x) all.push_back(st().grids.puzzle(x, y));
            return all;
        };
        Script script({
            {waiting,
             [&] {
                 first = squareof(st());
                 puzzle = cells();
                 title = h.w->windowTitle();
                 practising = mainpage(h);
                 meddle(h, what);
                 meddled = mainpage(h);
                 h.choose("newsquare");
             }},
            {[&] { return waiting() && cells() != puzzle; },
             [&] {
                 second = squareof(st());
                 QCOMPARE(h.w->windowTitle(), title);
                 h.choose("qplaying");
             }},
        });
        // Should a step never come, the run still ends, and the test fails.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] { st().practicestate.request = -1; });
        deadline.start(30000);
        h.press("Command4");
        QVERIFY(script.done());
        QCOMPARE(meddled, practising);
        QCOMPARE(first, (Square{5, 1, 25}));
        QCOMPARE(second, (Square{5, 1, 25}));
        QCOMPARE(mainpage(h), before);
    }

    // Should a change get through to the handlers of the size and number
    // boxes or the size menu in the middle of a run all the same, they take
    // nothing: the run's grids are sized for its own order.
    void handlersTakeNothingDuringARun() {
        When change([this] { return st().practicestate.squaresdone >= 1; },
                    [this] {
                        h.w->setCaption("Text2", "2147483647");
                        h.w->setCaption("text4", "1E+250");
                        h.w->keyUp("Text2", nl::KeyNone);
                        h.w->keyUp("text4", nl::KeyNone);
                        h.w->sqr29_Click();
                    });
        h.press("Command1");
        QCOMPARE(st().practicestate.squaresdone, 3);
        QCOMPARE(squareof(st()), (Square{5, 1, 25}));
        QCOMPARE(h.text("Label11"), QString("Magic Total = 65"));
        QVERIFY(h.marked("sqr5"));
    }

    // Outside a run too: a hidden box takes nothing, a disabled one neither.
    void hiddenAndDisabledBoxesTakeNothing() {
        const QStringList before = mainpage(h);
        settext(h, "Text6", "12", false);  // the answer box, hidden until a cell is clicked
        h.w->setEnabled("text4", false);
        settext(h, "text4", "9", true);
        QCOMPARE(h.text("text4"), QString("1"));
        h.w->setEnabled("text4", true);
        QCOMPARE(mainpage(h), before);
        // The program still writes a hidden box, and no handler hears it.
        h.w->setCaption("Text6", "34");
        QCOMPARE(h.text("Text6"), QString("34"));
    }

    // However a box is set from outside, it never holds more than it takes
    // from the keyboard; a refused change runs nothing.
    void setTextKeepsTheTypingLimit_data() {
        QTest::addColumn<bool>("accessible");
        QTest::newRow("assistive set_text") << true;
        QTest::newRow("setText") << false;
    }
    void setTextKeepsTheTypingLimit() {
        QFETCH(bool, accessible);
        h.type("text4", "7");
        settext(h, "text4", QString(10000, '1'), accessible);
        QVERIFY2(h.text("text4").size() <= 9, qPrintable(QString::number(h.text("text4").size())));
        QCOMPARE(st().settings.startnum, 7.0);
        QCOMPARE(h.text("Label11"), QString("Magic Total = 95"));
        // Within the limit it is taken, and heard.
        settext(h, "text4", "123456789", accessible);
        QCOMPARE(h.text("text4"), QString("123456789"));
        QCOMPARE(st().settings.startnum, 123456789.0);
    }
    void accessibleEditsKeepTheTypingLimit() {
        QAccessibleEditableTextInterface* text =
            QAccessible::queryAccessibleInterface(edit(h, "text4"))->editableTextInterface();
        if (!text) QSKIP("line edits offer no editable text here");
        h.type("text4", "7");
        text->insertText(1, QString(20, '1'));
        QVERIFY(h.text("text4").size() <= 9);
        text->replaceText(0, 1, QString(20, '2'));
        QVERIFY(h.text("text4").size() <= 9);
    }

    // Rolling typing: 5 goes down in the starting-number box, Tab moves on
    // before 5 comes up, in the distance box. The starting number is 5.
    void keyReleasedInTheNextBox() {
        h.clearbox("text4");
        QTest::keyPress(h.widget("text4"), Qt::Key_5);
        QTest::keyPress(h.widget("text4"), Qt::Key_Tab);
        QVERIFY(h.widget("Text5")->hasFocus());
        QTest::keyRelease(h.widget("Text5"), Qt::Key_5);
        QTest::keyRelease(h.widget("Text5"), Qt::Key_Tab);
        QCOMPARE(h.text("text4"), QString("5"));
        QCOMPARE(st().settings.startnum, 5.0);
        QCOMPARE(h.text("Label11"), QString("Magic Total = 85"));
        QCOMPARE(h.text("Label18"), QString("Last number equals: 29"));
        // Leaving a box whose handler has heard every change runs it no more.
        h.w->setCaption("Label11", "");
        h.widget("text4")->setFocus();
        h.widget("Text5")->setFocus();
        QCOMPARE(h.text("Label11"), QString(""));
    }

    // A key refused for the limit leaves the box's undo history: Ctrl+Z
    // takes back the typing as ever, and its handler hears of it.
    void undoAfterARefusedKey() {
        QLineEdit* box = edit(h, "text4");
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, "234567890");
        QCOMPARE(box->text(), QString("123456789"));
        QCOMPARE(st().settings.startnum, 123456789.0);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("1"));
        QCOMPARE(st().settings.startnum, 1.0);
        QCOMPARE(h.text("Label11"), QString("Magic Total = 65"));
    }
};

QTEST_MAIN(ReachTest)
#include "qt_reach.moc"
