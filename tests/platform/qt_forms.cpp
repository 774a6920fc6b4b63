// QtForms on real widgets: what the window's handlers hear of keys, mouse,
// check boxes and menus, what the drawing holds, and what printing writes.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/nullforms.h"
#include "platform/qtforms.h"

using namespace nl;

namespace {

struct Recorder : FormEvents {
    QStringList log;
    void click(const std::string& name) override { log << "click " + QString::fromStdString(name); }
    void keyUp(const std::string& box, int key) override {
        log << QString("up %1 %2").arg(QString::fromStdString(box)).arg(key);
    }
    void keyDown(const std::string& box, int key) override {
        log << QString("down %1 %2").arg(QString::fromStdString(box)).arg(key);
    }
    void formKeyDown(int key) override { log << QString("form %1").arg(key); }
    void mouseDown(int button, int shift, int x, int y) override {
        log << QString("mouse %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
    }
    void activate() override { log << "activate"; }
    void unload() override { log << "unload"; }
};

const std::vector<ControlSpec> controlspecs = {
    {Kind::Label, "Label1", "Print how many squares?", 10, 10, 100, 17, true, true, 0, 0, 0x00FF00},
    {Kind::TextBox, "Text2", "5", 200, 10, 33, 19, true, true, 0, 6},
    {Kind::TextBox, "Text6", "", 300, 10, 25, 19, true, true, 0, 3},
    {Kind::Button, "Command1", "Create \"Complete\" Magic Square(s)", 10, 40, 113, 49},
    {Kind::CheckBox, "Check1", "Choose Random Starting Number", 10, 100, 145, 25},
    {Kind::CheckBox, "Check2", "Include Main Diagonals and Lines", 200, 100, 121, 25, true, true, 1},
    {Kind::Picture, "Picture1", "", 400, 10, 129, 97},
};

const std::vector<MenuSpec> menuspecs = {
    {"options2", "Options", nullptr},
    {"quit", "Quit", "options2"},
    {"printoptions", "Print Options", nullptr},
    {"ppuzzles", "Print only Puzzles", "printoptions"},
    {"pboth", "Print both Puzzles and Answers", "printoptions", true},
    {"answers", "Highlight Answers?", "printoptions"},
    {"highlighted", "Yes", "answers", true},
};

const std::vector<std::string> tabs = {"Command1", "Picture1", "Text2", "Text6", "Check1", "Check2"};

// A shown window with the controls above, active, with an empty log.
struct Window {
    Recorder events;
    QtForms forms{events};
    QStringList shown;  // what the handlers heard while the window was shown

    Window() {
        forms.build(controlspecs, menuspecs, tabs);
        forms.show();
        if (!QTest::qWaitForWindowActive(&forms)) qFatal("window never became active");
        shown = events.log;
        events.log.clear();
    }
    QLineEdit* box(const char* name) { return qobject_cast<QLineEdit*>(forms.control(name)); }
    QRgb pixel(int x, int y) { return forms.drawing().pixel(x, y); }
    QRgb face() { return forms.palette().color(QPalette::Window).rgb(); }
};

// Where the dark pixels of the drawing lie, as a bounding box.
QRect ink(const QImage& image, const QRect& within) {
    QRect found;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) found |= QRect(x, y, 1, 1);
    return found;
}

int pdfPages(const QString& file) {
    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        QProcess info;
        info.start("pdfinfo", {file});
        info.waitForFinished();
        const QRegularExpressionMatch m =
            QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromUtf8(info.readAllStandardOutput()));
        if (m.hasMatch()) return m.captured(1).toInt();
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return QString::fromLatin1(f.readAll()).count(QRegularExpression(R"(/Type\s*/Page\b(?!s))"));
}

}  // namespace

class QtFormsTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndControls();
    void keysInTextBoxReachOnlyTheirBox();
    void formKeyDownOnlyWithoutFocus();
    void typingLimitBindsOnlyTheUser();
    void checkBoxValuesAndClicks();
    void menuItemsKeepTheirMarks();
    void outOfReachTakesNothing();
    void boxesAndColours();
    void textPositionAndPrint();
    void drawingLastsUnderControlsUntilCleared();
    void mouseDownInClientPixels();
    void printJobMakesOnePdf();
    void pageIsTheKeptDrawingWhateverTheWindow();
    void endProcessAndClose();
    void randomAndWaiting();
    void headlessFormsDrawTheSameNumbers();
};

void QtFormsTest::windowAndControls() {
    Window w;
    QCOMPARE(w.forms.clientArea()->size(), QSize(792, 403));
    QCOMPARE(w.forms.clientArea()->mapTo(&w.forms, QPoint(0, 0)), QPoint(0, w.forms.menuBar()->height()));
    QCOMPARE(w.forms.drawing().size(), QSize(792, 403));

    QWidget* label = w.forms.control("Label1");
    QVERIFY(qobject_cast<QLabel*>(label));
    QCOMPARE(label->objectName(), QString("Label1"));
    QCOMPARE(label->geometry(), QRect(10, 10, 100, 17));
    QCOMPARE(label->font().pixelSize(), 11);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.forms.control("Picture1")->focusPolicy(), Qt::TabFocus);
    QVERIFY(!w.forms.control("Nothing"));
    QVERIFY(!w.forms.menuItem("Nothing"));

    // Captions read back as written, '&' and quotes included.
    QCOMPARE(w.forms.caption("Command1"), std::string("Create \"Complete\" Magic Square(s)"));
    w.forms.setCaption("Command1", "Info & more");
    QCOMPARE(w.forms.caption("Command1"), std::string("Info & more"));
    QCOMPARE(w.forms.caption("answers"), std::string("Highlight Answers?"));
    // A button or check box draws an '&' of its caption as one '&', not "&&".
    for (const char* name : {"Command1", "Check1"}) {
        QWidget* c = w.forms.control(name);
        w.forms.setCaption(name, "&&&");
        const QImage shot = c->grab().toImage();
        const QRect text = ink(shot, shot.rect().adjusted(20, 4, -4, -4));
        QVERIFY2(!text.isEmpty() && text.width() < QFontMetrics(c->font()).horizontalAdvance("&&&&"), name);
    }
    w.forms.setCaption("Check1", "Choose Random Starting Number");
    w.forms.setTitle("Numberloom - by Orrin Vaskel");
    QCOMPARE(w.forms.windowTitle(), QString("Numberloom - by Orrin Vaskel"));
    QCOMPARE(w.forms.title(), std::string("Numberloom - by Orrin Vaskel"));

    // Visible and enabled work alike for controls and menus; a menu is a QMenu.
    QAction* options = w.forms.menuItem("options2");
    QVERIFY(options->menu());
    QCOMPARE(options->objectName(), QString("options2"));
    QVERIFY(w.forms.menuItem("answers")->menu());
    w.forms.setVisible("options2", false);
    QVERIFY(!options->isVisible() && !w.forms.visible("options2"));
    w.forms.setVisible("Text2", false);
    w.forms.setEnabled("Check1", false);
    QVERIFY(!w.forms.visible("Text2") && w.box("Text2")->isHidden());
    QVERIFY(!w.forms.enabled("Check1") && w.forms.visible("Check1"));

    w.forms.move("Text6", 50, 60);
    w.forms.resize("Text6", 41, 18);
    QCOMPARE(w.forms.control("Text6")->geometry(), QRect(50, 60, 41, 18));
    w.forms.setFocus("Text6");
    QVERIFY(w.forms.control("Text6")->hasFocus());
}

void QtFormsTest::keysInTextBoxReachOnlyTheirBox() {
    Window w;
    QLineEdit* text2 = w.box("Text2");
    w.forms.setFocus("Text2");
    QVERIFY(text2->hasFocus());

    // Each key once down and once up, in its box only: never the window's key-down.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Case cases[] = {{Qt::Key_Return, {}, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
                          {Qt::Key_Up, {}, 38},     {Qt::Key_Down, {}, 40},
                          {Qt::Key_Left, {}, 37},   {Qt::Key_Right, {}, 39},
                          {Qt::Key_A, {}, 65},      {Qt::Key_A, Qt::ShiftModifier, 65},
                          {Qt::Key_Q, {}, 81},      {Qt::Key_7, {}, 55}};
    for (const Case& c : cases) {
        w.events.log.clear();
        QTest::keyClick(text2, c.key, c.mods);
        w.events.log.removeAll("down Text2 16");  // Shift itself is a key of the box too
        w.events.log.removeAll("up Text2 16");
        QCOMPARE(w.events.log,
                 QStringList({QString("down Text2 %1").arg(c.code), QString("up Text2 %1").arg(c.code)}));
    }
    // Symbols sharing Qt values with the arrow codes stay apart from them.
    w.events.log.clear();
    QTest::keyClick(text2, Qt::Key_Ampersand, Qt::ShiftModifier);
    QTest::keyClick(text2, Qt::Key_ParenLeft, Qt::ShiftModifier);
    for (const QString& entry : w.events.log)
        QVERIFY2(!entry.endsWith(" 38") && !entry.endsWith(" 40"), qPrintable(entry));

    // An auto-repeated release is no real release.
    w.events.log.clear();
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(text2, &repeat);
    QVERIFY(w.events.log.isEmpty());

    // A program write is no key release either.
    w.forms.setCaption("Text2", "17");
    QCOMPARE(text2->text(), QString("17"));
    QVERIFY(w.events.log.isEmpty());
}

void QtFormsTest::formKeyDownOnlyWithoutFocus() {
    Window w;
    // A button lets Q through to the window, which must not take it while the button has the focus.
    w.forms.setFocus("Command1");
    QTest::keyClick(w.forms.control("Command1"), Qt::Key_Q);
    QVERIFY(w.events.log.isEmpty());

    // With every focusable control hidden or disabled nothing holds the focus.
    for (const char* name : {"Text2", "Text6", "Command1", "Check2", "Picture1"})
        w.forms.setVisible(name, false);
    w.forms.setEnabled("Check1", false);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(!focus || !focus->isVisible() || !focus->isEnabled() || focus == &w.forms);
    QTest::keyClick(&w.forms, Qt::Key_Q);
    QCOMPARE(w.events.log, QStringList({"form 81"}));

    // The entry box coming back takes the keys again.
    w.events.log.clear();
    w.forms.setVisible("Text6", true);
    w.forms.setFocus("Text6");
    QTest::keyClick(w.forms.control("Text6"), Qt::Key_Return);
    QCOMPARE(w.events.log, QStringList({"down Text6 13", "up Text6 13"}));
}

void QtFormsTest::typingLimitBindsOnlyTheUser() {
    Window w;
    QLineEdit* text6 = w.box("Text6");
    w.forms.setFocus("Text6");
    QTest::keyClicks(text6, "12345");
    QCOMPARE(text6->text(), QString("123"));

    // The program writes past the limit; the user can't add to it but can delete.
    w.forms.setCaption("Text6", "123456");
    QCOMPARE(w.forms.caption("Text6"), std::string("123456"));
    text6->end(false);
    QTest::keyClick(text6, Qt::Key_7);
    QCOMPARE(text6->text(), QString("123456"));
    QTest::keyClick(text6, Qt::Key_Backspace);
    QCOMPARE(text6->text(), QString("12345"));

    // Replacing a selection within the limit is typing too.
    w.forms.setCaption("Text6", "");
    w.forms.setMaxLength("Text6", 2);
    QTest::keyClicks(text6, "-1.25");
    QCOMPARE(text6->text(), QString("-1"));
    text6->selectAll();
    QTest::keyClick(text6, Qt::Key_9);
    QCOMPARE(text6->text(), QString("9"));

    // Set from outside, past the limit: refused whole, and unheard.
    w.events.log.clear();
    text6->setText("123");
    QAccessible::queryAccessibleInterface(text6)->setText(QAccessible::Value, "4567");
    QCOMPARE(text6->text(), QString("9"));
    QVERIFY(w.events.log.isEmpty());
}

void QtFormsTest::outOfReachTakesNothing() {
    Window w;
    // Hidden or disabled, a control or menu item keeps what it had, whoever
    // changes it, and no handler hears of it.
    w.forms.setVisible("Text2", false);
    w.box("Text2")->setText("7");
    w.forms.setEnabled("Text6", false);
    QAccessible::queryAccessibleInterface(w.box("Text6"))->setText(QAccessible::Value, "1");
    w.forms.setVisible("Command1", false);
    qobject_cast<QAbstractButton*>(w.forms.control("Command1"))->click();
    w.forms.setVisible("Check1", false);
    qobject_cast<QAbstractButton*>(w.forms.control("Check1"))->click();
    w.forms.setVisible("ppuzzles", false);
    w.forms.menuItem("ppuzzles")->trigger();
    w.forms.setVisible("answers", false);  // the menu that holds "highlighted"
    w.forms.menuItem("highlighted")->trigger();
    QCOMPARE(w.box("Text2")->text(), QString("5"));
    QCOMPARE(w.box("Text6")->text(), QString(""));
    QCOMPARE(w.forms.value("Check1"), 0);
    QVERIFY(w.forms.checked("highlighted"));
    QVERIFY(w.events.log.isEmpty());

    // The program still writes them; its change of a check box is heard as ever.
    w.forms.setCaption("Text2", "11");
    w.forms.setValue("Check1", 1);
    QCOMPARE(w.box("Text2")->text(), QString("11"));
    QCOMPARE(w.events.log, QStringList({"click Check1"}));

    // Back in reach, they take changes again.
    w.events.log.clear();
    for (const char* name : {"Text2", "Command1", "Check1", "ppuzzles", "answers"})
        w.forms.setVisible(name, true);
    w.box("Text2")->setText("13");
    qobject_cast<QAbstractButton*>(w.forms.control("Command1"))->click();
    qobject_cast<QAbstractButton*>(w.forms.control("Check1"))->click();
    w.forms.menuItem("ppuzzles")->trigger();
    w.forms.menuItem("highlighted")->trigger();
    QCOMPARE(w.events.log, QStringList({"up Text2 0", "click Command1", "click Check1", "click ppuzzles",
                                        "click highlighted"}));
}

void QtFormsTest::checkBoxValuesAndClicks() {
    Window w;
    auto* check1 = qobject_cast<QCheckBox*>(w.forms.control("Check1"));
    QCOMPARE(w.forms.value("Check1"), 0);
    QCOMPARE(w.forms.value("Check2"), 1);

    // User clicks (the caption counts) flip between clear and ticked, each heard once.
    QTest::mouseClick(check1, Qt::LeftButton, {}, QPoint(100, 12));
    QCOMPARE(w.forms.value("Check1"), 1);
    QTest::mouseClick(check1, Qt::LeftButton);
    QCOMPARE(w.forms.value("Check1"), 0);
    QCOMPARE(w.events.log, QStringList({"click Check1", "click Check1"}));

    // The program's changes are heard too, but only real changes.
    w.events.log.clear();
    w.forms.setValue("Check1", 2);
    QCOMPARE(check1->checkState(), Qt::PartiallyChecked);
    w.forms.setValue("Check1", 2);
    QCOMPARE(w.events.log, QStringList({"click Check1"}));

    // From greyed a click ticks; no run of clicks or keys ever greys it.
    QTest::mouseClick(check1, Qt::LeftButton);
    QCOMPARE(w.forms.value("Check1"), 1);
    check1->setFocus();
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(check1, Qt::LeftButton);
        QVERIFY(w.forms.value("Check1") != 2);
        QTest::keyClick(check1, Qt::Key_Space);
        QVERIFY(w.forms.value("Check1") != 2);
    }
}

void QtFormsTest::menuItemsKeepTheirMarks() {
    Window w;
    QAction* pboth = w.forms.menuItem("pboth");
    QAction* ppuzzles = w.forms.menuItem("ppuzzles");
    QVERIFY(pboth->isChecked() && w.forms.checked("pboth"));
    QVERIFY(!ppuzzles->isChecked() && !w.forms.checked("ppuzzles"));

    pboth->trigger();
    ppuzzles->trigger();
    QCOMPARE(w.events.log, QStringList({"click pboth", "click ppuzzles"}));
    QVERIFY(pboth->isChecked() && !ppuzzles->isChecked());

    // The handlers set the marks themselves.
    w.forms.setChecked("ppuzzles", true);
    w.forms.setChecked("pboth", false);
    QVERIFY(ppuzzles->isChecked() && w.forms.checked("ppuzzles"));
    QVERIFY(!pboth->isChecked() && !w.forms.checked("pboth"));
    ppuzzles->trigger();
    QVERIFY(ppuzzles->isChecked());

    // Items are reachable by name in the menus, a submenu's items too.
    QVERIFY(w.forms.menuItem("answers")->menu()->actions().contains(w.forms.menuItem("highlighted")));
    QCOMPARE(w.forms.menuItem("quit")->text(), QString("Quit"));
}

void QtFormsTest::boxesAndColours() {
    Window w;
    const QRgb face = w.face();
    QCOMPARE(w.pixel(0, 0), face);

    w.forms.box(10, 20, 30, 40, White);
    QCOMPARE(w.forms.textX(), 30);
    QCOMPARE(w.forms.textY(), 40);
    // Both corners belong to the box, nothing beyond them.
    for (auto [x, y] : {std::pair{10, 20}, {30, 40}, {10, 40}, {30, 20}})
        QCOMPARE(w.pixel(x, y), qRgb(255, 255, 255));
    for (auto [x, y] : {std::pair{9, 20}, {31, 40}, {10, 19}, {30, 41}}) QCOMPARE(w.pixel(x, y), face);

    // Zero width is a line; corners may come in either order.
    w.forms.box(50, 30, 50, 10, Black);
    for (int y = 10; y <= 30; ++y) QCOMPARE(w.pixel(50, y), qRgb(0, 0, 0));
    QCOMPARE(w.pixel(51, 20), face);
    QCOMPARE(w.pixel(50, 31), face);
    QCOMPARE(w.forms.textY(), 10);

    w.forms.box(60, 60, 61, 61, LightGrey);
    QCOMPARE(w.pixel(61, 61), qRgb(192, 192, 192));

    // A zero-size box changes nothing but the text position.
    const QImage before = w.forms.drawing();
    w.forms.box(20, 30, 20, 30, Black);
    QCOMPARE(w.forms.drawing(), before);
    QCOMPARE(w.forms.textX(), 20);
    QCOMPARE(w.forms.textY(), 30);

    // Drawing below the unmaximized client area is kept, and so is what was drawn before.
    w.forms.box(700, 500, 710, 520, Black);
    QVERIFY(w.forms.drawing().width() >= 711 && w.forms.drawing().height() >= 521);
    QCOMPARE(w.pixel(710, 520), qRgb(0, 0, 0));
    QCOMPARE(w.pixel(30, 40), qRgb(255, 255, 255));
}

void QtFormsTest::textPositionAndPrint() {
    Window w;
    w.forms.box(0, 0, 300, 200, White);
    w.forms.setTextPos(100, 50);
    w.forms.print("88");
    const int line = w.forms.textY() - 50;
    QVERIFY(line >= 13 && line <= 18);
    QCOMPARE(w.forms.textX(), 0);

    // The text hangs from its top-left corner; two digits fit 16 pixels.
    const QRect first = ink(w.forms.drawing(), QRect(0, 0, 300, 200));
    QVERIFY(!first.isEmpty());
    QVERIFY2(first.left() >= 100 && first.right() < 116, qPrintable(QString::number(first.right())));
    QVERIFY(first.top() >= 50 && first.bottom() < 50 + line);

    // The next text goes to the left edge, one line lower.
    w.forms.print("1");
    const QRect second = ink(w.forms.drawing(), QRect(0, 50 + line, 300, line));
    QVERIFY(!second.isEmpty());
    QVERIFY(second.left() < 10);
    QCOMPARE(w.forms.textY(), 50 + 2 * line);

    // Transparent: the white between the glyphs stays.
    QCOMPARE(w.pixel(100, 50 + line - 1), qRgb(255, 255, 255));

    w.forms.clear();
    QCOMPARE(w.forms.textX(), 0);
    QCOMPARE(w.forms.textY(), 0);
    QImage blank(w.forms.drawing().size(), QImage::Format_RGB32);
    blank.fill(w.face());
    QCOMPARE(w.forms.drawing(), blank);
}

void QtFormsTest::drawingLastsUnderControlsUntilCleared() {
    Window w;
    QWidget* client = w.forms.clientArea();
    // A black box under Label1 (green) and in the open.
    w.forms.box(5, 5, 150, 30, Black);
    QCOMPARE(client->grab().toImage().pixel(20, 12), qRgb(0, 255, 0));
    QCOMPARE(client->grab().toImage().pixel(140, 25), qRgb(0, 0, 0));

    w.forms.setVisible("Label1", false);
    QCOMPARE(client->grab().toImage().pixel(20, 12), qRgb(0, 0, 0));
    w.forms.setVisible("Label1", true);
    w.forms.setVisible("Label1", false);
    w.forms.repaintNow();
    QCOMPARE(client->grab().toImage().pixel(20, 12), qRgb(0, 0, 0));
    QCOMPARE(w.pixel(20, 12), qRgb(0, 0, 0));

    w.forms.clear();
    QCOMPARE(client->grab().toImage().pixel(20, 12), w.face());
}

void QtFormsTest::mouseDownInClientPixels() {
    Window w;
    QWidget* client = w.forms.clientArea();
    QTest::mouseClick(client, Qt::LeftButton, Qt::ShiftModifier, QPoint(400, 300));
    QTest::mouseClick(client, Qt::RightButton, Qt::ControlModifier, QPoint(0, 1));  // (0, 0) means the middle
    QTest::mouseClick(client, Qt::MiddleButton, Qt::AltModifier, QPoint(791, 402));
    // On a control, even a label, it is not a press on the drawing.
    QTest::mouseClick(w.forms.control("Label1"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.forms.control("Picture1"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w.events.log, QStringList({"mouse 1 1 400 300", "mouse 2 2 0 1", "mouse 4 4 791 402"}));
}

void QtFormsTest::printJobMakesOnePdf() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Window w;
    w.forms.setPrintFolder(dir.path());
    QVERIFY(w.forms.endPrintJob());  // no job: nothing to end
    QVERIFY(w.forms.lastPrintFile().isEmpty());

    for (int page = 0; page < 3; ++page) {
        w.forms.clear();
        w.forms.box(8, 8, 128, 98, White);
        QVERIFY(w.forms.printPage());
    }
    QVERIFY(w.forms.endPrintJob());
    const QString first = w.forms.lastPrintFile();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QFileInfo(first).fileName()}));
    QVERIFY2(QRegularExpression(R"(^Numberloom \d{4}-\d\d-\d\d \d\d-\d\d-\d\d( \(\d+\))?\.pdf$)")
                 .match(QFileInfo(first).fileName())
                 .hasMatch(),
             qPrintable(first));
    QCOMPARE(pdfPages(first), 3);

    // The next job, in the same second, has a file of its own.
    QVERIFY(w.forms.printPage());
    QVERIFY(w.forms.endPrintJob());
    QVERIFY(w.forms.lastPrintFile() != first);
    QCOMPARE(pdfPages(w.forms.lastPrintFile()), 1);
    QCOMPARE(pdfPages(first), 3);
}

// A page shows the print area and everything drawn beyond it, with the
// controls, from a window far smaller than that; as vectors, filling the page.
void QtFormsTest::pageIsTheKeptDrawingWhateverTheWindow() {
    QTemporaryDir dir;
    Window w;
    w.forms.setPrintFolder(dir.path());
    w.forms.setPrintArea(753, 530);
    w.forms.showNormal();
    w.forms.resize(300, 200);
    // A frame just inside the print area, and a mark out beyond it.
    w.forms.box(8, 8, 744, 8, Black);
    w.forms.box(8, 521, 744, 521, Black);
    w.forms.box(8, 8, 8, 521, Black);
    w.forms.box(744, 8, 744, 521, Black);
    w.forms.box(790, 560, 799, 569, Black);
    QVERIFY(w.forms.printPage());
    QVERIFY(w.forms.endPrintJob());
    const QString pdf = w.forms.lastPrintFile();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(!file.readAll().contains("/DCTDecode"), "a JPEG image on the page");

    QProcess::execute("pdftoppm", {"-png", "-r", "100", "-singlefile", pdf, dir.filePath("page")});
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    QVERIFY(page.width() > page.height());  // landscape, as the canvas is wider than tall
    const QRect drawn = ink(page, page.rect());
    // From the frame's corner to the mark's far corner: 792 by 562 client pixels.
    QVERIFY2(std::abs(drawn.width() * 562.0 / 792.0 - drawn.height()) < 3,
             qPrintable(QString("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    // The canvas (800 by 570) fills the page but for its margins.
    QVERIFY2(drawn.width() > page.width() * 0.85 || drawn.height() > page.height() * 0.85,
             qPrintable(QString("%1 x %2 of %3 x %4")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(page.width())
                            .arg(page.height())));
    // The frame is whole, 737 by 514 client pixels at the same scale, and
    // Label1 (green) is on it.
    const double scale = drawn.width() / 792.0;
    const QRect frame = ink(page, QRect(drawn.topLeft(), QSize(int(760 * scale), int(540 * scale))));
    QVERIFY2(std::abs(frame.width() - 737 * scale) < 3 && std::abs(frame.height() - 514 * scale) < 3,
             qPrintable(QString("%1 x %2").arg(frame.width()).arg(frame.height())));
    const QRgb label = page.pixel(drawn.left() + int(50 * scale), drawn.top() + int(8 * scale));
    QVERIFY(qRed(label) < 16 && qGreen(label) > 240 && qBlue(label) < 16);
}

void QtFormsTest::endProcessAndClose() {
    Window w;
    int ends = 0;
    w.forms.setEndProcessHook([&] { ++ends; });
    w.forms.endProcess();
    QCOMPARE(ends, 1);

    w.forms.close();
    QCOMPARE(w.events.log, QStringList({"unload"}));
}

void QtFormsTest::randomAndWaiting() {
    Window w;
    // Every activation is heard, not just the first.
    QCOMPARE(w.shown, QStringList({"activate"}));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.forms.bringToFront();
    QVERIFY(QTest::qWaitForWindowActive(&w.forms));
    QCOMPARE(w.events.log, QStringList({"activate"}));
    w.events.log.clear();

    w.forms.randomize(7);
    std::vector<double> a, b;
    for (int i = 0; i < 1000; ++i) a.push_back(w.forms.rnd());
    w.forms.randomize(7);
    for (int i = 0; i < 1000; ++i) b.push_back(w.forms.rnd());
    QVERIFY(a == b);
    for (double r : a) QVERIFY(r >= 0.0 && r < 1.0);

    // The wait hands events to their handlers and comes back.
    bool ran = false;
    QTimer::singleShot(10, [&] { ran = true; });
    for (int i = 0; i < 100 && !ran; ++i) w.forms.waitForEvents();
    QVERIFY(ran);
}

// A seeded test or benchmark on the headless forms makes the same puzzles as
// the window does from that seed.
void QtFormsTest::headlessFormsDrawTheSameNumbers() {
    Window w;
    NullForms headless;
    for (uint64_t seed : {uint64_t{7}, uint64_t{12345}, ~uint64_t{0}}) {
        w.forms.randomize(seed);
        headless.randomize(seed);
        for (int i = 0; i < 1000; ++i) {
            const double r = w.forms.rnd();
            QVERIFY2(r == headless.rnd(), qPrintable(QString("seed %1, value %2").arg(seed).arg(i)));
        }
    }
}

QTEST_MAIN(QtFormsTest)
#include "qt_forms.moc"
