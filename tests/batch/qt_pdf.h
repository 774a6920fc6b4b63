#pragma once
// Reading the PDF files that the batch tests print, with poppler's tools.
#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace batchtest {

// The number of pages, -1 when the file can't be read.
inline int pagecount(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// One page as an image, 100 pixels to the inch unless said, rendered into dir.
inline QImage renderpage(const QString& pdf, int page, const QString& dir, int dpi = 100) {
    const QString stem = QDir(dir).filePath(QString("page%1").arg(page));
    QProcess::execute("pdftoppm", {"-png", "-r", QString::number(dpi), "-singlefile", "-f",
                                   QString::number(page), "-l", QString::number(page), pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

inline bool dark(QRgb c) { return qGray(c) < 100; }

// The box around every dark pixel of the page: a printed grid's frame.
inline QRect darkbox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (dark(page.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Where the lines of the page that run dark across the whole of frame start
// (their first pixel across them): upright ones for Qt::Vertical, level ones
// for Qt::Horizontal. Digits never do.
inline QList<int> gridlinestarts(const QImage& page, const QRect& frame, Qt::Orientation o) {
    const bool upright = o == Qt::Vertical;
    const int positions = upright ? frame.width() : frame.height();
    const int length = upright ? frame.height() : frame.width();
    QList<int> starts;
    bool within = false;
    for (int i = 0; i < positions; ++i) {
        int ink = 0;
        for (int j = 0; j < length; ++j)
            ink += upright ? dark(page.pixel(frame.left() + i, frame.top() + j))
                           : dark(page.pixel(frame.left() + j, frame.top() + i));
        const bool full = ink >= length * 9 / 10;
        if (full && !within) starts << (upright ? frame.left() : frame.top()) + i;
        within = full;
    }
    return starts;
}

// How many such lines there are.
inline int gridlines(const QImage& page, const QRect& frame, Qt::Orientation o) {
    return int(gridlinestarts(page, frame, o).size());
}

}  // namespace batchtest
