#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>

class TSYS_DataSet;

// The main-currency residue of an invoice settled by advances: an invoice in a
// foreign currency that its advances settle in full in that currency may still
// owe or be owed a few cents of the main currency, for the advances were booked at
// their own rates. That residue is parked on the invoice's last drawing line
// (zal_rozdiel), which its posting books as an exchange gain or loss, and the
// invoice counts as paid. sTyp "I" is an issued invoice (ksz.pohladavky_polozka),
// "U" a received one (ksz.zavazky_polozka). Failures are reported through SYS_Error.

// The residues parked on the lines of invoice nDoklad so far, into nRozdiel.
bool GetRozdielZalohy(int nDoklad, const QString& sTyp, Currency& nRozdiel);
// Settles the residue of the invoice whose header hlavicka holds (CISLO_SUBJEKTU,
// ZALOHA_SUMA_CM, NEUHR_SUMA, NEUHR_SUMA_CM), being edited: settled in its own
// currency by advances but not in the main one, its NEUHR_SUMA goes onto its last
// drawing line and becomes 0; while it is still unpaid in its own currency, the
// residues parked before (nPredtym, as GetRozdielZalohy read them) come back into
// NEUHR_SUMA and the lines keep none. The lines are changed in the database.
bool UpdateRozdielZalohy(TSYS_DataSet& hlavicka, const QString& sTyp, const Currency& nPredtym);
// The same where nothing was read before: the residues parked so far are read by
// the update that takes them off the lines, in one statement. bZmenaRiadkov: a line
// was changed in the database.
bool VyrovnajRozdielZalohy(TSYS_DataSet& hlavicka, const QString& sTyp, bool& bZmenaRiadkov);
