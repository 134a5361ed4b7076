#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Connection.h"

#include <QDate>
#include <QString>

struct TSYS_ComboColumn;

// The VAT of a document line's amount by its VAT code valid on a date, with the
// deductible part of input VAT by the line's deduction code under §20: "1" or
// empty the whole VAT, "2" none, "3" the working year's coefficient, anything else
// none.

// The deduction codes under §20 with their texts, as a line offers them.
const TSYS_ComboColumn& KodyOdpoctu20();
// The same codes with the texts of the cash and the single-entry internal
// documents' menu, which name the paragraphs of §49.
const TSYS_ComboColumn& KodyOdpoctu49();
// The deduction code is one of them: "1", "2", "3" (no blanks trimmed).
bool JePlatnyKod20(const QString& sOds);
// The text of a control-statement section code ("XX", "A1", … "D2") as the
// documents and the year configuration offer it; empty for an unknown code.
QString PopisKodKV(const QString& sKod);

// The amounts of one computation.
struct TSumyDPH {
  Currency nSuma;        // the base (a gross amount given is split into it)
  Currency nDPH;         // the VAT
  Currency nDPHOdpocet;  // the deductible VAT
  Currency nSumaDokladu; // in the document's own mode: gross with bSDPH, else the base
};

// The computation at rate nSadzbaPct (percent) and deductible share k, to nDec
// decimals (halves away from zero). From the base nSuma, unless bSDPH or
// bZoSumyCelkom make it a gross amount: then the base is the gross amount less the
// VAT of its rounded base, so that base and VAT add up to it. Four-decimal steps in
// between round halves to even.
TSumyDPH RozpocitajDPH(const Currency& nSuma, const Currency& nSadzbaPct, const Currency& k, bool bSDPH,
                       bool bZoSumyCelkom, int nDec);

// The deductible share of the deduction code; "3" reads the working year's coefficient.
Currency KoeficientOdpoctu(const QString& sOds);

// The SQL condition that a row of ksz.kody_dph_polozka (named sRiadok in the
// statement, empty when the table stands alone) is valid on the date sDatum, an SQL
// expression (a bound parameter ":datum", a column of the statement): from its
// platnost_od on, to its platnost_do when it has one.
QString PlatnyRiadokKoduDPH(const QString& sRiadok, const QString& sDatum);

// The condition of a pick of VAT codes (the register's rows as "subjekty"): codes
// of the side bound to the parameter sStrana with a line valid on the date bound
// to sDatum.
QString PonukaKodovDPH(const QString& sStrana, const QString& sDatum);

// The rate in percent of VAT code nSadzba (its record number) valid on dDatum; 0
// when no line of the code is valid then. Raises on a database error.
Currency SadzbaKoduDPH(int nSadzba, const QDate& dDatum);
// The VAT account of VAT code nSadzba in its first line valid on dDatum; 0 when none
// is. Each code once per transaction. Raises on a database error.
int UcetKoduDPH(int nSadzba, const QDate& dDatum);

// RozpocitajDPH at the code's rate on dDatum and the deduction code's share: nSuma
// becomes the base when it was gross, the other three outputs are set. False after
// a reported failure ("Chyba pri výpočte sumy DPH !"); the outputs are then not to
// be used.
bool VypocetDPH(int nSadzba, bool bSDPH, const QString& sOds, Currency& nSuma, Currency& nDPH, Currency& nDPHOdpocet,
                Currency& nSumaDokladu, const QDate& dDatum, int nDec, bool bZoSumyCelkom);

// ---- the rows of a VAT code asked in a save's first trip
// The read of VAT code nSadzba's rows that SadzbaKoduDPH and UcetKoduDPH make, with
// the shared lock it takes in a transaction, for a save that sends it ahead
// (TSYS_Zaznam::CitaniaUlozenia).
TSYS_Connection::TRead CitanieKoduDPH(int nSadzba);
