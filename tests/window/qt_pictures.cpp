// The six pattern pictures, read from the window library's resources as the
// picture boxes read them, checked pixel by pixel against their drawing rules.
#include <QImage>
#include <QTest>
#include <QVector>

namespace {

using Cells = QVector<QPoint>;  // (row, column), both 1..5

const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGreen = qRgb(0, 128, 0);

const int kLines[] = {2, 26, 50, 74, 98, 122};
const int kRows[] = {2, 20, 38, 56, 74, 92};

// Top-left white pixel of a cell.
QPoint corner(QPoint cell) { return {3 + 24 * (cell.y() - 1), 3 + 18 * (cell.x() - 1)}; }

// Offsets inside a cell: a few pixels of each stroke, and neighbours that stay white.
const QVector<QPoint> kPlusOn = {{11, 2}, {11, 14}, {3, 8}, {19, 8}, {11, 8}, {11, 5}, {15, 8}};
const QVector<QPoint> kPlusOff = {{11, 1}, {11, 15}, {2, 8}, {20, 8}, {10, 7}, {12, 9}};
const QVector<QPoint> kCrossOn = {{3, 3}, {19, 3}, {11, 8}, {4, 12}, {18, 12}, {9, 7}, {13, 9}, {6, 11}};
const QVector<QPoint> kCrossOff = {{11, 7}, {10, 8}, {12, 8}, {11, 9}, {2, 2}, {20, 2}, {3, 13}};
const int kPlusPixels = 29;  // 13 + 17, sharing the centre
const int kCrossPixels = 31;

class Pictures : public QObject {
    Q_OBJECT

private slots:
    void drawing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Cells>("pluses");
        QTest::addColumn<Cells>("crosses");
        QTest::addColumn<bool>("greybottom");

        const QString base = ":/resources/picture%1.bmp";
        QTest::newRow("Picture1") << base.arg(1) << QSize(136, 105) << Cells{}
                                  << Cells{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}} << false;
        QTest::newRow("Picture2") << base.arg(2) << QSize(135, 104) << Cells{}
                                  << Cells{{1, 4}, {2, 5}, {3, 1}, {4, 2}, {5, 3}} << true;
        QTest::newRow("Picture3") << base.arg(3) << QSize(136, 105)
                                  << Cells{{1, 1}, {1, 3}, {2, 2}, {3, 1}, {3, 3}}
                                  << Cells{{2, 3}, {2, 5}, {3, 4}, {4, 3}, {4, 5}} << false;
        QTest::newRow("Picture4") << base.arg(4) << QSize(136, 105) << Cells{}
                                  << Cells{{1, 3}, {3, 1}, {3, 3}, {3, 5}, {5, 3}} << false;
        QTest::newRow("Picture5") << base.arg(5) << QSize(136, 105) << Cells{}
                                  << Cells{{1, 1}, {1, 5}, {3, 3}, {5, 1}, {5, 5}} << false;
        QTest::newRow("Picture6") << base.arg(6) << QSize(136, 105)
                                  << Cells{{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}
                                  << Cells{{3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}} << false;
    }

    void drawing() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(Cells, pluses);
        QFETCH(Cells, crosses);
        QFETCH(bool, greybottom);

        QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QCOMPARE(img.size(), size);
        QCOMPARE(img.format(), QImage::Format_Indexed8);
        QCOMPARE(img.depth(), 8);

        // Grid lines, each pixel of each.
        for (int x : kLines)
            for (int y = 2; y <= 92; ++y) QCOMPARE(img.pixel(x, y), kBlack);
        for (int y : kRows)
            for (int x = 2; x <= 122; ++x) QCOMPARE(img.pixel(x, y), kBlack);

        // Grey margin, outside the grid on all four sides.
        for (int y = 0; y < size.height(); ++y) {
            for (int x : {0, 1, 123, size.width() - 1}) QCOMPARE(img.pixel(x, y), kGrey);
        }
        for (int x = 0; x < size.width(); ++x) {
            for (int y : {0, 1, 93, size.height() - 1}) QCOMPARE(img.pixel(x, y), kGrey);
        }

        // Cells: white apart from their marks; the marks in the cells listed only.
        int green = 0;
        for (int row = 1; row <= 5; ++row) {
            for (int col = 1; col <= 5; ++col) {
                QPoint c = corner({row, col});
                for (int dy = 0; dy < 17; ++dy) {
                    for (int dx = 0; dx < 23; ++dx) {
                        QRgb p = img.pixel(c.x() + dx, c.y() + dy);
                        if (p == kGreen) {
                            ++green;
                            continue;
                        }
                        bool lowest = row == 5 && dy == 16;
                        QCOMPARE(p, greybottom && lowest ? kGrey : kWhite);
                    }
                }
            }
        }
        QCOMPARE(green, kPlusPixels * int(pluses.size()) + kCrossPixels * int(crosses.size()));

        auto check = [&](const Cells& cells, const QVector<QPoint>& on, const QVector<QPoint>& off) {
            for (QPoint cell : cells) {
                QPoint c = corner(cell);
                for (QPoint d : on) QCOMPARE(img.pixel(c + d), kGreen);
                for (QPoint d : off) QCOMPARE(img.pixel(c + d), kWhite);
            }
        };
        check(pluses, kPlusOn, kPlusOff);
        check(crosses, kCrossOn, kCrossOff);
    }

    // Only the lowest pixel row of the minor-diagonal picture's bottom cells
    // is grey; the grid line beside it stays black and the row above white.
    void minorDiagonalBottomRow() {
        QImage img(":/resources/picture2.bmp");
        QVERIFY(!img.isNull());
        for (int x = 3; x <= 25; ++x) {
            QCOMPARE(img.pixel(x, 91), kGrey);
            QCOMPARE(img.pixel(x, 90), kWhite);
        }
        QCOMPARE(img.pixel(26, 91), kBlack);
        QCOMPARE(img.pixel(121, 91), kGrey);
        QCOMPARE(img.pixel(122, 91), kBlack);
        QImage other(":/resources/picture1.bmp");
        QCOMPARE(other.pixel(3, 91), kWhite);
    }
};

}  // namespace

QTEST_MAIN(Pictures)
#include "qt_pictures.moc"
