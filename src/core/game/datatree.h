#pragma once
// The data tree of a fresh start, below the current directory:
//   data/setting/   every settings file with its defaults
//   data/<mode>/    each of the twenty mode folders in the state of a mode with no
//                   saved game, with seimituhitkanbyourank/ and dakenkeyrank/
//   data/data/      the title picture, the ending tune and a sample custom word file
//
//   const DataTreeReport report = createmissingdatatree();
//   if (!report.ok()) show(report.summary());
//
// Only what is missing is created; no existing file is ever rewritten. Every
// piece is put in place whole (a mode folder is built under a temporary name and
// renamed), so a start killed at any moment leaves each piece absent or whole,
// and the next start adds what is missing. A mode folder holding only what an
// interrupted start of an earlier version could leave (record files missing or
// cut short of their empty state) is completed; one that holds anything else is
// left as it is (apart from missing folders), so that records that were damaged
// are reported by the reader rather than hidden behind a fresh empty state.
// Temporaries of killed saves and starts are removed first.
#include <QStringList>

namespace n7v {

struct DataTreeReport {
    QStringList created;  // paths of the files and folders created
    QStringList problems;  // what could not be created, and why
    bool ok() const { return problems.isEmpty(); }
    // One short message for the window: the first problem and how many more.
    QString summary() const;
};

DataTreeReport createmissingdatatree();

namespace dataFilePath {
inline const QString titlePicture = QStringLiteral("data/data/title.gif");
inline const QString endingTune = QStringLiteral("data/data/gekkou.mid");
}  // namespace dataFilePath

}  // namespace n7v
