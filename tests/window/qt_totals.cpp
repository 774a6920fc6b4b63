// The starting-number and distance boxes: every key release recomputes the
// magic total, the last number and whether the square fits the page.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "window_harness.h"

using nl::testing::Harness;

namespace {

// The window, counting the key releases its boxes report.
class CountingWindow : public nl::Tessary2 {
public:
    int keyups = 0;
    void keyUp(const std::string& textbox, int key) override {
        ++keyups;
        nl::Tessary2::keyUp(textbox, key);
    }
};

// A drop of plain text onto the box, as a drag from another program ends.
void drop(QWidget* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2);
    // The application hands a drop only to the widget that took the drag's entry.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &dropped);
}

// Paste from the box's own context menu, chosen from the keyboard once the
// menu is up.
void pastefrommenu(QLineEdit* box) {
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text().contains("Paste")) menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &event);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

}  // namespace

class TotalsTest : public QObject {
    Q_OBJECT

    Harness h;

private slots:
    void init() { QVERIFY(h.start()); }
    void cleanup() { h.w.reset(); }

    void typedNumbers_data() {
        QTest::addColumn<QString>("order");  // size menu item, "" for 5
        QTest::addColumn<QString>("start");  // typed into text4, "~" leaves the box alone
        QTest::addColumn<QString>("dist");   // typed into Text5, "~" leaves the box alone
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("fits");

        const QString mt = "Magic Total = ", ln = "Last number equals: ";
        const QString bigtotal = "Magic Total is {very large!}", biglast = "Last number is {very large!}";
        QTest::newRow("start 10") << ""
                                  << "10"
                                  << "~" << mt + "110" << ln + "34" << true;
        QTest::newRow("start cleared") << ""
                                       << ""
                                       << "~" << mt + "60" << ln + "24" << true;
        QTest::newRow("distance -2") << ""
                                     << "~"
                                     << "-2" << mt + "-115" << ln + "-47" << true;
        QTest::newRow("fractions") << ""
                                   << "0.5"
                                   << ".25" << mt + "17.5" << ln + "6.5" << true;
        QTest::newRow("total of 11 chars") << ""
                                           << "~"
                                           << "1e9" << mt + "60000000005" << biglast << true;
        QTest::newRow("total of 12 chars") << ""
                                           << "~"
                                           << "1e10" << bigtotal << biglast << true;
        QTest::newRow("last of 7 chars") << ""
                                         << "1000000"
                                         << "~" << mt + "5000060" << ln + "1000024" << true;
        QTest::newRow("last of 8 chars") << ""
                                         << "10000000"
                                         << "~" << mt + "50000060" << biglast << true;
        QTest::newRow("29 fits exactly") << "sqr29"
                                         << "~"
                                         << "~" << mt + "12209" << ln + "841" << true;
        QTest::newRow("29 with distance 2") << "sqr29"
                                            << "~"
                                            << "2" << mt + "24389" << ln + "1681" << false;
        QTest::newRow("13, last 9999831") << "sqr13"
                                          << "9999999"
                                          << "-1" << mt + "129998895" << ln + "9999831" << true;
        QTest::newRow("13, last 10000167") << "sqr13"
                                           << "9999999"
                                           << "1" << mt + "130001079" << biglast << false;
        // Numbers beyond what a cell or a label can hold count as too big.
        QTest::newRow("start 1e308") << ""
                                     << "1e308"
                                     << "~" << bigtotal << biglast << false;
        QTest::newRow("start 1e250") << ""
                                     << "1e250"
                                     << "~" << bigtotal << biglast << false;
        QTest::newRow("distance -1e308") << ""
                                         << "~"
                                         << "-1e308" << bigtotal << biglast << false;
    }
    void typedNumbers() {
        QFETCH(QString, order);
        QFETCH(QString, start);
        QFETCH(QString, dist);
        QFETCH(QString, total);
        QFETCH(QString, last);
        QFETCH(bool, fits);
        if (!order.isEmpty()) h.choose(order.toUtf8().constData());
        if (start != "~") h.type("text4", start);
        if (dist != "~") h.type("Text5", dist);
        QCOMPARE(h.text("Label11"), total);
        QCOMPARE(h.text("Label18"), last);
        QCOMPARE(h.shown("Label19"), !fits);
        QCOMPARE(h.on("Command4"), fits);
    }

    // A distance box that reads 0 keeps the distance in force, and its text.
    void zeroDistanceKeepsTheLastOne() {
        h.type("Text5", "-2");
        for (QString keys : {"", "0", "-", "abc"}) {
            h.type("Text5", keys);
            QCOMPARE(h.w->st.settings.distance, -2.0);
            QCOMPARE(h.text("Text5"), keys);
            QCOMPARE(h.text("Label11"), QString("Magic Total = -115"));
            QCOMPARE(h.text("Label18"), QString("Last number equals: -47"));
        }
    }

    // The cell is as wide as the widest number of the run, which may lie
    // between its ends (1.25 between .5 and 6.5).
    void cellWidthFromTheWidestNumber() {
        h.type("text4", "0.5");
        h.type("Text5", ".25");
        QCOMPARE(h.w->st.settings.startnum, 0.5);
        QCOMPARE(h.w->st.layout.cellchars, 4);
        QCOMPARE(h.w->st.layout.cellwidth, 32);
    }

    // A box changed without a key release (pasted by the menu or the middle
    // button, dropped on, set by an assistive tool) recomputes the labels as
    // typing would.
    void changesWithoutAKeyRelease_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("box");
        for (const char* how : {"paste", "context menu", "middle button", "drop", "accessibility"})
            for (const char* box : {"text4", "Text5"})
                QTest::newRow(qPrintable(QString("%1 into %2").arg(how, box))) << how << box;
    }
    void changesWithoutAKeyRelease() {
        QFETCH(QString, how);
        QFETCH(QString, box);
        const bool start = box == "text4";
        auto* edit = qobject_cast<QLineEdit*>(h.widget(qPrintable(box)));
        edit->selectAll();
        const QString text = start ? "1E+250" : "-2";
        if (how == "paste") {
            QApplication::clipboard()->setText(text);
            edit->paste();
        } else if (how == "context menu") {
            edit->clear();
            QApplication::clipboard()->setText(text);
            pastefrommenu(edit);
        } else if (how == "middle button") {
            if (!QApplication::clipboard()->supportsSelection()) QSKIP("no selection clipboard here");
            edit->clear();
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton);
        } else if (how == "drop") {
            edit->clear();
            drop(edit, text);
        } else {
            QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, text);
        }
        QCOMPARE(edit->text(), text);
        if (start) {
            QCOMPARE(h.w->st.settings.startnum, 1E+250);
            QCOMPARE(h.text("Label11"), QString("Magic Total is {very large!}"));
            QCOMPARE(h.text("Label18"), QString("Last number is {very large!}"));
            QVERIFY(h.shown("Label19"));
            QVERIFY(!h.on("Command4"));
        } else {
            QCOMPARE(h.w->st.settings.distance, -2.0);
            QCOMPARE(h.text("Label11"), QString("Magic Total = -115"));
            QCOMPARE(h.text("Label18"), QString("Last number equals: -47"));
        }
    }

    // A paste longer than the box takes is taken back whole, and nothing
    // is heard of it.
    void anOverlongPasteChangesNothing() {
        auto* edit = qobject_cast<QLineEdit*>(h.widget("text4"));
        h.type("text4", "7");
        QApplication::clipboard()->setText("123456789");  // ten characters with the 7
        pastefrommenu(edit);
        QCOMPARE(edit->text(), QString("7"));
        QCOMPARE(h.w->st.settings.startnum, 7.0);
        QCOMPARE(h.text("Label11"), QString("Magic Total = 95"));
        QCOMPARE(h.text("Label18"), QString("Last number equals: 31"));
    }

    // Each key release runs its box's handler once, the change of the text
    // by the key press among it; a program's writing runs none.
    void typingRunsTheHandlerOncePerKey() {
        CountingWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* edit = qobject_cast<QLineEdit*>(w.control("text4"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "-12");
        QCOMPARE(w.keyups, 3);
        QCOMPARE(w.st.settings.startnum, -12.0);
        // A paste from the keyboard is typing too: the Control key and the V
        // are released, nothing else runs the handler.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.keyups, 5);
        w.setCaption("text4", "7");
        QCOMPARE(w.keyups, 5);
        QCOMPARE(w.st.settings.startnum, -12.0);
    }

    // Nine characters is the most the boxes take from the keyboard.
    void boxesTakeNineCharacters() {
        h.type("text4", "12345678901");
        QCOMPARE(h.text("text4"), QString("123456789"));
        QCOMPARE(h.w->st.settings.startnum, 123456789.0);
    }
};

QTEST_MAIN(TotalsTest)
#include "qt_totals.moc"
