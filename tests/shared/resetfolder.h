#pragma once
// The files of a mode with no saved game, byte for byte, as a fresh start and a
// deletion of the mode's records leave them (names below the mode folder).
#include <QByteArray>
#include <QMap>
#include <QString>

namespace n7v::fixtures {

inline const QMap<QString, QByteArray>& expectedresetfolder()
{
    static const QMap<QString, QByteArray> files = {
        {"allkeiken.ini", "0\r\n0\r\n0\r\n0\r\n0\r\n"},
        {"allsegettime.dat", "\r\n"},
        {"score.dat", "0\r\n"},
        {"alllevel.dat", "\"\"\r\n"},
        {"allmiss.dat", "0\r\n"},
        {"allseigoritu.dat", "\"\"\r\n"},
        {"allnow.dat", "\"\"\r\n"},
        {"allhiraganahit.dat", "0\r\n"},
        {"allhitkanbyoutop.dat", "\r\n"},
        {"allhitkanbyoubottom.dat", "\r\n"},
        {"statusnumber.dat", " 0 \r\n 0 \r\n"},
        {"allrireki.dat", "\r\n"},
        {"temp.dat", "\r\n"},
        {"seimituhitkanbyou.dat", "\r\n"},
        {"dakenkey.dat", "\r\n"},
        {"seimituhitkanbyourank/seimituhitkanbyou 1.dat", "\r\n"},
        {"dakenkeyrank/dakenkey 1.dat", "\r\n"},
    };
    return files;
}

}  // namespace n7v::fixtures
