#pragma once
// The twelve passwords of the password screen and data/setting/password.ini,
// which holds what the player has entered (line k: entry k, empty when none).
//
//   const PasswordEntries entered = readpasswordini();     // twelve empty entries when missing
//   if (passwordentered(entered, 3)) ...                   // entry 3 equals password 3 exactly
//   writepasswordini(entered);                             // twelve print-style lines
#include <QString>
#include <array>

namespace n7v {

constexpr int passwordCount = 12;

// What a password opens besides the mode buttons (the mode table names the entry
// that enables each button).
constexpr int endingPassword = 7;  // its row's goals also open the ending
constexpr int hiddenPagePassword = 9;  // entered, its row shows the hidden page address
constexpr int demonstrationNamePassword = 11;  // its row's goals name the demonstration in row 12
constexpr int demonstrationPassword = 12;  // entered, the custom words may be played by the computer

// The entries that may enable a mode button, which the title window reads: all but
// the demonstration's.
constexpr bool enablesmodebutton(int entry) { return entry >= 1 && entry < demonstrationPassword; }

// Password k (1 to 12); an entry matches only when equal character for character.
QString password(int k);
// The page address the password screen shows for password 9.
QString hiddenpagepath();

// Entries 1 to 12; index 0 is not used, so entry k is passentry[k].
struct PasswordEntries {
    std::array<QString, passwordCount + 1> passentry;
};

bool passwordentered(const PasswordEntries& entries, int k);

inline const QString passwordIniPath = QStringLiteral("data/setting/password.ini");

// Missing or short files give empty entries for what is missing; *problems gets
// the RecordReader problem flags.
PasswordEntries readpasswordini(int* problems = nullptr);
bool writepasswordini(const PasswordEntries& entries, QString* error = nullptr);

}  // namespace n7v
