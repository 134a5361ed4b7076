#pragma once
#include <QString>

// Reversible scrambling of texts kept in the configuration file: each UTF-16 code
// unit XOR the key's code unit (the key repeated), as four upper-case hex digits.
// It hides a text from a casual look; it protects no secret, so no credential is
// ever stored with it.
QString Scramble(const QString& sKey, const QString& sText);
QString Unscramble(const QString& sKey, const QString& sText);

// The program's one 14-character key, passed by every caller.
extern const QString sScrambleKey;
