#pragma once
// One print job: its pages are written as a vector PDF, and at the end the
// PDF goes to the default printer through libcups, or, where the machine has
// no printer, it becomes a file of its own. A job that failed anywhere on the
// way says so at its end and leaves nothing that looks like a print.

#include <QPageLayout>
#include <QString>
#include <memory>

class QPainter;

namespace nl {

class PrintJob {
public:
    // folder empty: the default printer, else a PDF in the documents folder;
    // a folder given: a PDF there (tests). landscape: the page orientation.
    // nullptr when the job can't even begin.
    static std::unique_ptr<PrintJob> open(const QString& folder, bool landscape);
    ~PrintJob();

    // The painter of the current page; its units are the page's device
    // units, (0, 0) the top-left corner of the printable area.
    QPainter& painter();
    QSize printable() const;  // the printable area in those units
    // Ends the current page and starts the next; false once anything failed.
    bool newPage();
    // Ends the job: the printer took it, or the file is complete under its
    // final name. False otherwise, and then no file is left behind.
    bool finish();
    // The PDF file a finished job wrote, empty for a printer.
    QString file() const;

    struct Impl;

private:
    explicit PrintJob(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace nl
