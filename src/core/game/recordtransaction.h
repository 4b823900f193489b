#pragma once
// Writes several record files as one change: either every file of the change
// is written or the record set stays as it was.
//
//   RecordTransaction change;
//   change.rewrite(folder + "temp.dat", bytes);          // whole new content
//   change.append(folder + "allrireki.dat", rowBytes);   // the history only
//   change.move(oldRankCopy, newRankCopy);               // renumber a per-rank copy
//   if (!change.commit()) show(change.errorString());
//
// commit() first writes every new content to a temporary file beside its
// target; a failure there removes the temporaries and changes nothing. Then it
// appends (undone by cutting the file back if it fails), then renames: the
// moves in the order given, then each temporary over its target.
#include <QByteArray>
#include <QList>
#include <QString>

namespace n7v {

class RecordTransaction {
public:
    void rewrite(const QString& path, const QByteArray& bytes);
    void append(const QString& path, const QByteArray& bytes);
    // Renames an existing file, replacing the target; done before the rewrites land.
    void move(const QString& from, const QString& to);

    bool commit();
    QString errorString() const { return error_; }

private:
    struct Content {
        QString path;
        QByteArray bytes;
    };
    struct Move {
        QString from;
        QString to;
    };

    bool writeTemporaries();
    bool appendAll();
    bool moveAll();
    bool replaceAll();
    void removeTemporaries();
    void undoAppends();
    void undoMoves(qsizetype done);

    QList<Content> rewrites_;
    QList<Content> appends_;
    QList<qint64> appendedFrom_;
    QList<Move> moves_;
    QString error_;
};

}  // namespace n7v
