#pragma once
// How the settings files and the password file read and write their fields: the
// shared rules behind settings.h and passwords.h.
//
//   QString caption = rawline(in, fallback);       // a whole line, or the fallback
//   return writesettings(path, error, [&](RecordWriter& out) { out.printline({caption}); });
#include "core/common/recordfile.h"
#include "core/common/settings.h"

namespace n7v {

// A print-style text line read whole, commas, quotes and leading blanks included,
// or the fallback when the file is short or the line longer than `limit` (noted
// as too long). These lines hold what the player typed or chose (a picture path,
// a sample text, a password), which may hold any character.
QString rawline(RecordReader& in, const QString& fallback, int limit = settingsTextLimit);

// Writes the lines `fill` gives over the file at `path`; on failure the file keeps
// its old content and `error` gets why.
template <typename Fill> bool writesettings(const QString& path, QString* error, Fill fill)
{
    RecordWriter out(path);
    fill(out);
    const bool written = out.commit();
    if (!written && error) *error = out.errorstring();
    return written;
}

}  // namespace n7v
