/*
 * Interprets media command strings against a table of players keyed by lower-cased alias. send
 * splits off the verb and hands open to opendevice, which parses the file and alias and opens the
 * file on that alias's player, making one through appmediaplayers only when the alias is new.
 * Other verbs look up the alias and call the matching player method; close also drops the entry,
 * so later commands on that alias get UnknownDevice.
 */
#include "platform/mediacommands.h"

#include <QRegularExpression>

namespace n7v {

MediaCommands::Result MediaCommands::opendevice(const QString& arguments)
{
    // The file name may hold blanks: the alias is whatever follows the last " alias ".
    static const QRegularExpression form(
        QStringLiteral("^(.+)\\s+alias\\s+(\\S+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(arguments);
    if (!match.hasMatch()) return BadSyntax;
    QString file = match.captured(1).trimmed();
    // Quotes around the whole name are stripped, so "a b.mid" becomes a b.mid; a lone quote is
    // kept.
    if (file.size() >= 2 && file.startsWith(u'"') && file.endsWith(u'"')) file = file.mid(1, file.size() - 2);
    const QString alias = match.captured(2).toLower();
    auto& device = devices_[alias];
    if (!device) device = appmediaplayers().make();
    device->open(file);
    return Ok;
}

MediaCommands::Result MediaCommands::send(const QString& command)
{
    const QString text = command.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    // With no blank, indexOf gives -1 and left(-1) returns the whole text, so "stop" alone is the
    // verb with empty arguments.
    const QString verb = text.left(blank).toLower();
    const QString arguments = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    if (verb == QLatin1String("open")) return opendevice(arguments);

    static const QStringList verbs = {"play", "pause", "resume", "stop", "close"};
    if (!verbs.contains(verb)) return UnknownCommand;
    const QString alias = arguments.section(u' ', 0, 0).toLower();  // "notify" and the like are ignored
    const auto device = devices_.find(alias);
    if (device == devices_.end()) return UnknownDevice;
    if (verb == QLatin1String("play") || verb == QLatin1String("resume"))
        (*device)->play();
    else if (verb == QLatin1String("pause"))
        (*device)->pause();
    else if (verb == QLatin1String("stop"))
        (*device)->stop();
    else {
        (*device)->close();
        devices_.erase(device);
    }
    return Ok;
}

bool MediaCommands::isopen(const QString& alias) const { return devices_.contains(alias.toLower()); }

}  // namespace n7v
