#include "core/game/recordtransaction.h"

#include <QFile>

#include <cstdio>

namespace n7v {

namespace {

QString temporaryPath(const QString& path) { return path + QStringLiteral(".writing"); }
QString previousPath(const QString& path) { return path + QStringLiteral(".previous"); }

// POSIX rename replaces an existing target in one step, which QFile::rename does not.
bool renameReplacing(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

void RecordTransaction::rewrite(const QString& path, const QByteArray& bytes) { rewrites_.append({path, bytes}); }

void RecordTransaction::append(const QString& path, const QByteArray& bytes) { appends_.append({path, bytes}); }

void RecordTransaction::move(const QString& from, const QString& to) { moves_.append({from, to}); }

bool RecordTransaction::commit()
{
    error_.clear();
    if (!writeTemporaries()) {
        removeTemporaries();
        return false;
    }
    if (!appendAll()) {
        undoAppends();
        removeTemporaries();
        return false;
    }
    if (!moveAll()) {
        undoAppends();
        removeTemporaries();
        return false;
    }
    if (!replaceAll()) {
        undoMoves(moves_.size());
        undoAppends();
        removeTemporaries();
        return false;
    }
    return true;
}

bool RecordTransaction::writeTemporaries()
{
    for (const Content& content : std::as_const(rewrites_)) {
        QFile file(temporaryPath(content.path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content.bytes) != content.bytes.size()
            || !file.flush()) {
            error_ = QStringLiteral("%1: %2").arg(content.path, file.errorString());
            return false;
        }
    }
    return true;
}

bool RecordTransaction::appendAll()
{
    appendedFrom_.clear();
    for (const Content& content : std::as_const(appends_)) {
        QFile file(content.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            error_ = QStringLiteral("%1: %2").arg(content.path, file.errorString());
            return false;
        }
        appendedFrom_.append(file.size());
        if (file.write(content.bytes) != content.bytes.size() || !file.flush()) {
            error_ = QStringLiteral("%1: %2").arg(content.path, file.errorString());
            return false;
        }
    }
    return true;
}

bool RecordTransaction::moveAll()
{
    for (qsizetype i = 0; i < moves_.size(); ++i) {
        if (!renameReplacing(moves_[i].from, moves_[i].to)) {
            error_ = QStringLiteral("%1: cannot be renamed").arg(moves_[i].from);
            undoMoves(i);
            return false;
        }
    }
    return true;
}

bool RecordTransaction::replaceAll()
{
    // Each old file is kept aside until every new one is in place, so that a
    // failure part of the way puts the old files back.
    QList<qsizetype> keptAside;
    qsizetype replaced = 0;
    bool ok = true;
    for (; replaced < rewrites_.size(); ++replaced) {
        const QString& path = rewrites_[replaced].path;
        const bool existed = QFile::exists(path);
        if (existed && !renameReplacing(path, previousPath(path))) {
            ok = false;
            break;
        }
        if (!renameReplacing(temporaryPath(path), path)) {
            if (existed) renameReplacing(previousPath(path), path);
            ok = false;
            break;
        }
        if (existed) keptAside.append(replaced);
    }
    if (!ok) {
        error_ = QStringLiteral("%1: cannot be replaced").arg(rewrites_[replaced].path);
        for (qsizetype i = 0; i < replaced; ++i) {
            const QString& path = rewrites_[i].path;
            if (keptAside.contains(i))
                renameReplacing(previousPath(path), path);
            else
                QFile::remove(path);
        }
        return false;
    }
    for (const qsizetype i : std::as_const(keptAside)) QFile::remove(previousPath(rewrites_[i].path));
    return true;
}

void RecordTransaction::removeTemporaries()
{
    for (const Content& content : std::as_const(rewrites_)) QFile::remove(temporaryPath(content.path));
}

void RecordTransaction::undoAppends()
{
    for (qsizetype i = 0; i < appendedFrom_.size(); ++i) QFile::resize(appends_[i].path, appendedFrom_[i]);
    appendedFrom_.clear();
}

void RecordTransaction::undoMoves(qsizetype done)
{
    for (qsizetype i = done - 1; i >= 0; --i) renameReplacing(moves_[i].to, moves_[i].from);
}

}  // namespace n7v
