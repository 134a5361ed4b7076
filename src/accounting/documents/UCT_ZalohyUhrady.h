#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Connection.h"

#include <QDate>
#include <QString>

class TSYS_DataSet;
class TSYS_SubjektForm;

// The dependent records of a document line: its payment record (class 33), its
// advance record (class 30) and its VAT record (class 26), each pointing back at its
// line by prv_doklad and prv_riadok. The bank, cash, set-off and invoice forms keep
// them in step through these routines, inside their own save or delete transaction;
// records are written only through their classes' records (no window) and deleted through
// DeleteSubjekt, so each class's checks and hooks run (a line's VAT record:
// TUCT_DokladUctZaznam::DeleteSumaDPH). Rows that decide a change are read locked
// (FOR UPDATE), so two users cannot draw one advance or pair one payment at once; a
// routine that looks up the record of a line first takes the source document's line
// lock, as a line has at most one record of each kind and a lookup that finds none
// locks nothing. Every routine reports its failure through SYS_Error and answers false
// (ParujUhrady 0); the failure rolls the caller's transaction back.
// The operation letters of bank and cash lines and their groups: UCT_Operacia.h.

// A payment record is paired with record nFaktura.
bool JeUhradaFaktury(int nFaktura);
// The partner has an advance of currency nMena and type sTyp not fully drawn.
bool JeNevycerpanaZaloha(int nPartner, int nMena, const QString& sTyp);
// No advance record of document nDoklad (of its line nRiadok when above 0) has been
// drawn from or has a tax document; the records are read locked.
bool JeZalohaNecerpana(int nDoklad, int nRiadok);
// Document nDoklad may be deleted as far as its advances go: no advance record its
// lines made has been drawn from or has a tax document. False after the refusal,
// or a failed read (under sChyba, "Chyba pri vymazaní … !"), is reported.
bool ZalohyDovoliaVymaz(int nDoklad, const QString& sChyba);

// Deletes the line's advance record; refused while it has been drawn from or has a
// tax document. True for an operation without advances and for a line without one.
bool DeleteZaloha(int nDoklad, int nRiadok, const QString& sOperacia);
// Deletes the payment record of an I or U line; its paid document gets back what
// the payment paid.
bool DeleteUhrada(int nDoklad, int nRiadok, const QString& sOperacia);

// The advance record of a saved line: an R or Z line always ends with one fresh
// record (type I for R, U for Z); an I or U line gets one only when it pays an
// advance invoice nParovy (bZalohovaFaktura: its typ is "Z"), loses its old one when
// it pays nothing, and is left alone when it pays an ordinary invoice. A line in the
// main currency (bHlavnaMena: nMena is it) stores the rate 1 for 1 unit.
bool UpdateZalohaRiadku(int nDoklad, int nRiadok, int nPartner, const QString& sParznak, const QDate& dVystav,
                        const QString& sOperacia, const Currency& nSuma, const Currency& nSumaCM, int nMena,
                        bool bHlavnaMena, const QDate& dDatumKurzu, const Currency& nKurz, const Currency& nPocetMeny,
                        int nParovy, bool bZalohovaFaktura);
// Links tax document nDanDoklad with VAT code nSadzba to advance nZaloha (0 and 0
// unlink it); the advance takes the VAT of the document's VAT record.
bool SetDanDokladZalohy(int nZaloha, int nDanDoklad, int nSadzba);
// Draws nSuma of the drawing document's currency nMena from advance nZaloha
// (negative: gives it back) for the drawing line nPrvDoklad/nPrvRiadok, with that
// line's VAT when bSDPH; nSumaTM gets the main-currency amount drawn. A foreign
// amount converts at the advance's rate, except that a draw of exactly the rest
// takes the rest of the main-currency amount and a give-back to nothing gives back
// all that was drawn, so no rounding rest stays behind. A draw worth 0.00 in the
// main currency is refused, as are a draw beyond the undrawn amount, a give-back
// beyond the drawn amount and an advance with a rate or unit count of 0.
bool UpdateCerpanieZalohy(int nZaloha, const Currency& nSuma, int nMena, bool bSDPH, int nPrvDoklad, int nPrvRiadok,
                          Currency& nSumaTM);
// Offers the unpaired payment records of type sTyp ("I" receivables, "U" payables)
// with the invoice's partner, pairing symbol and currency, in the order they were
// recorded, and pairs each one the user confirms with the invoice shown in
// frmDoklad (saved): the payment record and its source line get the invoice, the
// record its exchange difference, and the invoice's unpaid sums go down by what the
// payment pays. It all runs in one transaction, with the candidates locked while the
// user is asked about them. 0 on a failure (nothing is paired then), 1 when nothing
// was paired, 2 when something was: the form must read its header again.
int ParujUhrady(TSYS_SubjektForm& frmDoklad, const QString& sTyp);
// The same for the invoice's header as its record holds it (CISLO_SUBJEKTU,
// PARTNER, PARZNAK, MENA, KURZ, POCET_MENY), where no form shows it.
int ParujUhrady(const TSYS_DataSet& hlavicka, const QString& sTyp);
// The read of those candidates, locked for the update, as ParujUhrady asks it for
// the header hlavicka: the invoice's save sends it in its first trip.
TSYS_Connection::TRead CitanieCakajucichUhrad(const TSYS_DataSet& hlavicka, const QString& sTyp);
