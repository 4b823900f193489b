#include "game/recordtransaction.h"

#include <QFile>

#include <cstdio>

namespace n7v {

namespace {

QString temporaryPath(const QString& path) { return path + QStringLiteral(".writing"); }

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
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(content.bytes) != content.bytes.size() || !file.flush()) {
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
    for (const Content& content : std::as_const(rewrites_)) {
        if (!renameReplacing(temporaryPath(content.path), content.path)) {
            // Only a failing disk gets here: the temporaries were written beside their targets.
            error_ = QStringLiteral("%1: cannot be replaced").arg(content.path);
            return false;
        }
    }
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
