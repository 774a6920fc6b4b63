// The drawing on a high-density screen (twice the pixels): the same layout
// in client pixels, drawn at the screen's density rather than the one-pixel
// drawing scaled up, while the drawing itself keeps one pixel a client pixel.

#include <QApplication>
#include <QTest>

#include "platform/qtforms.h"

using namespace nl;

namespace {

struct NoEvents : FormEvents {
    void click(const std::string&) override {}
    void keyUp(const std::string&, int) override {}
    void keyDown(const std::string&, int) override {}
    void formKeyDown(int) override {}
    void mouseDown(int, int, int, int) override {}
    void activate() override {}
    void unload() override {}
};

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void drawnAtTheScreensDensity() {
        NoEvents events;
        QtForms forms(events);
        forms.build({}, {}, {});
        forms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&forms));
        QCOMPARE(forms.devicePixelRatioF(), 2.0);

        forms.box(20, 20, 120, 60, White);
        forms.box(50, 20, 50, 60, Black);
        forms.setTextPos(60, 30);
        forms.print("2468");
        QCOMPARE(forms.drawing().size(), QSize(792, 403));
        QCOMPARE(forms.drawing().pixel(50, 40), qRgb(0, 0, 0));

        const QImage shown = forms.clientArea()->grab().toImage();
        QCOMPARE(shown.size(), QSize(2 * 792, 2 * 403));
        // The line stands where it stands in client pixels, two pixels wide.
        for (int x : {100, 101}) QCOMPARE(shown.pixel(x, 80), qRgb(0, 0, 0));
        for (int x : {99, 102}) QCOMPARE(shown.pixel(x, 80), qRgb(255, 255, 255));

        // The digits carry detail finer than a client pixel: the drawing
        // scaled up would make every two-by-two block of one colour.
        int finer = 0;
        for (int y = 60; y < 120; y += 2)
            for (int x = 120; x < 240; x += 2) {
                const QRgb c = shown.pixel(x, y);
                finer += shown.pixel(x + 1, y) != c || shown.pixel(x, y + 1) != c ||
                         shown.pixel(x + 1, y + 1) != c;
            }
        QVERIFY2(finer > 20, qPrintable(QString::number(finer)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_forms_hidpi.moc"
