#include "platform/printjob.h"

#include <cups/cups.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtDebug>

namespace nl {

namespace {

// Fine enough that rounding the page's units never shows.
constexpr int Resolution = 1200;

// Forwards the PDF writer's bytes to the file and remembers a failed write:
// the writer itself ignores write errors, and it closes its device at the
// end, which a QSaveFile must never see (it would abort).
class Sink : public QIODevice {
public:
    explicit Sink(QFileDevice& target) : target(target) { open(QIODevice::WriteOnly); }
    bool failed() const { return broken || target.error() != QFileDevice::NoError; }
    // Pushes the buffered bytes out, so that a full disk shows at the page
    // it happens on and not only at the end.
    bool flushTarget() {
        if (!broken && !target.flush()) broken = true;
        return !failed();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (broken || target.write(data, len) != len) {
            broken = true;
            return -1;
        }
        return len;
    }

private:
    QFileDevice& target;
    bool broken = false;
};

QString newPrintFile(const QString& dir) {
    const QString stem = "Numberloom " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
    QString path = QDir(dir).filePath(stem + ".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(QString("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

// The printer's default paper and its printable area where the printer says;
// else A4 or Letter as the locale measures, with margins any printer can keep.
QPageLayout pageLayout(cups_dest_t* dest, bool landscape) {
    const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (dest) {
        cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        cups_size_t size{};
        bool known = false;
        if (info) {
            // The server's media-default by name: cupsGetDestMediaDefault
            // alone may answer Letter for a queue whose paper is A4.
            ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media");
            const char* name = media ? ippGetString(media, 0, nullptr) : nullptr;
            known = (name && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, name, 0, &size)) ||
                    cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size);
            known = known && size.width > 0 && size.length > 0;
            cupsFreeDestInfo(info);
        }
        if (known) {
            // Hundredths of millimetres, for the paper in portrait; turned,
            // the widest margin serves every side rather than guessing the turn.
            const QPageSize paper(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                                  QString(), QPageSize::FuzzyMatch);
            QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
            if (landscape) {
                const qreal widest =
                    std::max({margins.left(), margins.top(), margins.right(), margins.bottom()});
                margins = QMarginsF(widest, widest, widest, widest);
            }
            return QPageLayout(paper, orientation, margins, QPageLayout::Millimeter);
        }
    }
    const bool us = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), orientation,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Hands the finished PDF to the printer. Every answer of the server is read:
// a queue that refuses jobs, or one removed since the run began, is a failure.
bool submit(QIODevice& pdf, const char* printer) {
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, printer, "Numberloom", 0, nullptr);
    if (id == 0) {
        qWarning("printing: %s refused the job: %s", printer, cupsLastErrorString());
        return false;
    }
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, printer, id, "Numberloom", CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
    if (ok && pdf.seek(0)) {
        char buffer[64 * 1024];
        qint64 n = 0;
        while (ok && (n = pdf.read(buffer, sizeof buffer)) > 0)
            ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, size_t(n)) == HTTP_STATUS_CONTINUE;
        ok = ok && n == 0;
    } else {
        ok = false;
    }
    // The answer to the document is read also after a failed write, so that
    // the connection is left in order for the cancel.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer);
    ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!ok) {
        qWarning("printing: job %d on %s failed: %s", id, printer, cupsLastErrorString());
        // Half a document must not print.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, printer, id, 0);
    }
    return ok;
}

}  // namespace

struct PrintJob::Impl {
    cups_dest_t* dest = nullptr;       // the printer; nullptr for a file
    std::unique_ptr<QFileDevice> out;  // a QSaveFile of the final file, or the printer's QTemporaryFile
    std::unique_ptr<Sink> sink;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QString finalname, written;

    ~Impl() {
        if (painter.isActive()) painter.end();
        writer.reset();
        sink.reset();
        out.reset();  // a QSaveFile not committed removes its temporary file
        if (dest) cupsFreeDests(1, dest);
    }
};

PrintJob::PrintJob(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

PrintJob::~PrintJob() = default;

std::unique_ptr<PrintJob> PrintJob::open(const QString& folder, bool landscape) {
    auto d = std::make_unique<Impl>();
    // Honours PRINTER and LPDEST, then the user's and the server's default.
    if (folder.isEmpty()) d->dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (d->dest) {
        auto temp = std::make_unique<QTemporaryFile>(QDir::temp().filePath("numberloom-XXXXXX.pdf"));
        if (!temp->open()) {
            qWarning("printing: no temporary file: %s", qPrintable(temp->errorString()));
            return nullptr;
        }
        d->out = std::move(temp);
    } else {
        // No printer: the pages go to a file rather than nowhere, written
        // under a temporary name until every byte is out.
        const QString dir =
            folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
        QDir().mkpath(dir);
        d->finalname = newPrintFile(dir);
        auto save = std::make_unique<QSaveFile>(d->finalname);
        if (!save->open(QIODevice::WriteOnly)) {
            qWarning("printing: can't write %s: %s", qPrintable(d->finalname),
                     qPrintable(save->errorString()));
            return nullptr;
        }
        d->out = std::move(save);
    }
    d->sink = std::make_unique<Sink>(*d->out);
    d->writer = std::make_unique<QPdfWriter>(d->sink.get());
    d->writer->setTitle("Numberloom");
    d->writer->setCreator("Numberloom");
    d->writer->setResolution(Resolution);
    d->writer->setPageLayout(pageLayout(d->dest, landscape));
    if (!d->painter.begin(d->writer.get())) return nullptr;
    // Images on the page (the controls) stay sharp: never JPEG.
    d->painter.setRenderHint(QPainter::LosslessImageRendering);
    return std::unique_ptr<PrintJob>(new PrintJob(std::move(d)));
}

QPainter& PrintJob::painter() { return d->painter; }

QSize PrintJob::printable() const { return QSize(d->writer->width(), d->writer->height()); }

bool PrintJob::newPage() {
    if (!d->painter.isActive() || !d->writer->newPage()) return false;
    return d->sink->flushTarget();
}

bool PrintJob::finish() {
    if (!d->painter.isActive()) return false;  // finished before
    bool ok = d->painter.end();
    ok = d->sink->flushTarget() && ok;
    if (d->dest) {
        ok = ok && submit(*d->out, d->dest->name);
    } else {
        auto* save = static_cast<QSaveFile*>(d->out.get());
        ok = ok && save->commit();
        if (ok) d->written = d->finalname;
    }
    if (!ok) qWarning("printing: the job failed; nothing of it was kept");
    d->out.reset();
    return ok;
}

QString PrintJob::file() const { return d->written; }

}  // namespace nl
