#pragma once
#include <QString>

// The backup the year closings ask for before they start: the question with the
// time of the last backup, on Yes the backup offered (SYS_PonukaZalohy, the settings
// window's backup page), and the closing goes on only when that backup changed the
// time of the last backup; otherwise sPrerusena, the closing's own text. No is
// false without a message.
bool ZalohaPredUzavierkou(const QString& sPrerusena = QStringLiteral("Ročná uzávierka bola prerušená !"));
