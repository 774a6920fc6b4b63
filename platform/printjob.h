#pragma once
// One print job: its pages are written as a vector PDF, and at the end the
// PDF goes through libcups to the printer the user chose (PRINTER, LPDEST,
// lpoptions, else the server's default) with the user's options for it, or,
// where no printer is named and none is found, it becomes a file of its own
// under a name no other file has. A job that failed anywhere on the way says
// so at its end and leaves nothing that looks like a print.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QPainter;

namespace nl {

class PrintJob {
public:
    // folder empty: the user's printer, else a PDF in the documents folder;
    // a folder given: a PDF there (tests). landscape: the page orientation.
    // nullptr when the job can't even begin, a printer named but not found
    // among them.
    static std::unique_ptr<PrintJob> open(const QString& folder, bool landscape);
    ~PrintJob();

    // The painter of the current page; its units are the page's device
    // units, (0, 0) the top-left corner of the printable area.
    QPainter& painter();
    QSize printable() const;  // the printable area in those units
    // Ends the current page and starts the next; false once anything failed.
    bool newPage();
    // Ends the job: the printer took it, or the file is complete under its
    // final name. False otherwise, and then no file is left behind. With
    // `wait`, the printer's job is watched for a moment, `wait` called
    // between looks, and one that the server aborts or cancels is a failure.
    bool finish(const std::function<void()>& wait = nullptr);
    // The PDF file a finished job wrote, empty for a printer.
    QString file() const;

    struct Impl;

private:
    explicit PrintJob(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// A print job's attributes as the print server has them, as text by name
// ("job-state" "canceled", "copies" "2"); empty when it can't be asked.
std::map<QByteArray, QByteArray> printJobAttributes(int id);

}  // namespace nl
