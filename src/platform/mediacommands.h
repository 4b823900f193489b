#pragma once
// A small interpreter of media command strings over named devices:
//   "open <file> alias <name>", "play <name> [notify]", "pause <name>",
//   "resume <name>", "stop <name>", "close <name>"
// Command words and names are not case-sensitive. A command that cannot be carried
// out is answered with a non-zero code and changes nothing; playing stays silent.
#include "platform/mediaplayer.h"

#include <QHash>
#include <QString>

namespace n7v {

class MediaCommands {
public:
    enum Result { Ok = 0, UnknownCommand, UnknownDevice, BadSyntax };

    Result send(const QString& command);
    bool isopen(const QString& alias) const;

private:
    Result opendevice(const QString& arguments);

    QHash<QString, std::shared_ptr<MediaPlayer>> devices_;
};

}  // namespace n7v
