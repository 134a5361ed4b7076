#pragma once
#include "accounting/documents/UCT_DokladUctPohlad.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <QDate>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// An accounting document that carries VAT or payments (invoices, bank statements,
// cash documents, VAT and advance documents), loaded, started and saved with or
// without a window. It adds to the document record:
// - state "Z" for every new document;
// - no line added to or deleted from a document whose VAT period is closed or which
//   is posted;
// - the services its classes call from their save hooks: the VAT period of a date,
//   the VAT record of the line being saved, the payment record of a paying line and
//   its date, the proposal of a payment of a paid document (read through its class's
//   record);
// - the lines that each write their VAT record (dphRiadkov).
// What needs the user (the manual VAT split, the conversion dialogs) the shown form
// answers through pPohladUct; a record saved by code takes no dialog.
// The header carries MENA (the currency's record number), KURZ, POCET_MENY and
// STAV; the lines RIADOK, SADZBA (the VAT code's record number, 0 for none), SUMA_R
// and SUMA_R_CM (main and document currency), DPH, DPH_CM and, on lines that draw
// an advance, ZALOHA.
class TUCT_DokladUctZaznam : public TSYS_DokladZaznam {
public:
  TUCT_DokladUctZaznam();
  ~TUCT_DokladUctZaznam() override;

  QString sAktMes;       // VAT period code of the document being saved (GetObdobieDPH)
  QString sAktRok;       // its year
  bool bOpravne = false; // the period was closed already: an additional return
  // Saves without a window call this in place of the conversion dialogs of a
  // payment: main-currency amount, payment-currency amount, amount in the paid
  // document's currency.
  std::function<void(Currency& nSumaTM, Currency& nSumaCM, Currency& nSumaDokladu)> FPrepocetMien;

  // The form that shows the document and answers its dialogs, or none.
  TUCT_DokladUctPohlad* pPohladUct = nullptr;

  // The VAT period of dDatum: its code, year and whether it is closed already.
  // False after a reported failure.
  static bool GetObdobieDPH(QString& sMesiac, QString& sRok, bool& bOpravneObd, const QDate& dDatum);
  // Moves the VAT records of document nDoklad to the VAT date dDatum. bJedinyNovyRiadok:
  // the save writes one new line alone (JedinyNovyRiadok), so that the first record's
  // date its closed-period check read in the transaction still holds.
  static bool UpdateObdobieDPH(int nDoklad, const QDate& dDatum, bool bJedinyNovyRiadok = false);
  // What the VAT record of the current line is saved with, beside the line itself.
  struct TSumaDPHRiadku {
    QString sZnamienko{}; // "-" input VAT, "+" output VAT
    QString sOdsek{};     // the paragraph of the reverse charge, when the document has one
    QDate dDatumDPH{};    // the record's VAT date
    QDate dDatumKurzu{};  // the rate date of a line that draws no advance
    QString sAktMesiac{}; // the VAT period and its year, as GetObdobieDPH gives them
    QString sAktRokDPH{};
    bool bOpravneObd = false; // the period is closed: the record is a corrective one
    bool bSDPH = false;       // the line's amounts include VAT
    bool bCerpanie = false;   // the line draws its advance ZALOHA
    bool bSumaTM = false;     // the line's main-currency amount stands
  };
  // The VAT record of the current line, written through the VAT records' class, and
  // the line's VAT and converted amounts.
  bool SaveSumaDPH(const TSumaDPHRiadku& r);
  // The VAT record of the line being saved, in the VAT period of its VAT date
  // (sAktMes, sAktRok and bOpravne follow it; r's period is taken from them). A line
  // of a document whose VAT period is closed is refused: its record would disagree.
  bool SaveSumaDPHObdobia(TSumaDPHRiadku r);
  // The header's fields (first) take the sums of columns (second) of the VAT records
  // of document nDoklad; false after a reported failure.
  bool PrepocetSumDPH(int nDoklad, const QList<std::pair<QString, QString>>& aPolia);
  // The expression of the line's field sStlpec (dph, dph_cm) read from its VAT
  // record, for line table sPolozka (the program's own names).
  static QString DPHRiadku(const QString& sPolozka, const QString& sStlpec);
  // Deletes the VAT record of line nRiadok of document nDoklad, when it has one;
  // false after a reported failure.
  static bool DeleteSumaDPH(int nDoklad, int nRiadok);
  // The guard of a document's lines and of its deletion: document nDoklad in state
  // sStav may not change when its VAT period is closed or it is posted; the
  // refusal, reported, ends with sKonec.
  static bool StrazDokladu(int nDoklad, const QString& sStav, const QString& sKonec);
  // The deletion of stored document nCislo, read by the record's own descriptions,
  // which the document's delete hooks run, so that its overview, DeleteSubjekt and
  // any code delete it alike. sChyba ("Chyba pri vymazaní … %1 !", %1 the document's
  // code) heads a failure with its cause.
  // Before the delete: a posted document or one whose VAT record lies in a closed VAT
  // period stays (StrazDokladu by its stored state). False after a reported refusal.
  bool StrazVymazu(int nCislo, const QString& sChyba);
  // In the delete's transaction: fRiadok takes what stored line i of lines r (of
  // header row h) left elsewhere, line by line in their order, then fHlavicka what
  // the header left (false after its reported failure). A line that fails or raises
  // fails the delete with sChybaPoloziek (%1 the code) under sChyba, and the
  // delete's transaction takes back what the lines before it did.
  using TVymazRiadku = std::function<bool(const TSYS_Result& h, const TSYS_Result& r, int i)>;
  bool VymazRiadkyDokladu(int nCislo, const QString& sChyba, const QString& sChybaPoloziek,
                          const TVymazRiadku& fRiadok,
                          const std::function<bool(const TSYS_Result& h)>& fHlavicka = {});
  // What a payment needs of the document it pays (an invoice), from its header row
  // as stored: the currency with its code, the rate and unit count it was booked at,
  // the unpaid sums in its currency and the main one, its type ("Z" an advance
  // invoice), pairing symbol, partner and name.
  struct TPlatenyDoklad {
    int nCislo = 0;
    int nMena = 0;
    QString sMena;
    Currency nKurz, nPocetMeny, nNeuhr, nNeuhrCM;
    QString sTyp, sParznak, sNazov;
    int nPartner = 0;
    bool Zalohovy() const { return sTyp.trimmed() == QLatin1String("Z"); }
  };
  // Document nDoklad as a payment of it reads it: its class, then its header row; none
  // after a reported failure (the document is not there, or the read failed).
  static std::optional<TPlatenyDoklad> PlatenyDoklad(int nDoklad);
  // The code of currency nMena: the header's own (MENA_REFER) for the header's
  // currency, read for any other.
  QString KodMeny(int nMena) const;
  bool HlavnaMena(int nMena) const;
  // The proposed payment of paid document nDoklad in currency nMena: its unpaid
  // amount in nMena and in the main currency, its partner, pairing symbol and name.
  static bool GetSumaUhrady(int nDoklad, int nMena, const QDate& dDatum, QString& sNazov, QString& sParznak,
                            int& nPartner, Currency& nSuma, Currency& nSumaCM);
  // The payment record of line nRiadok of document nDoklad, paying pParovy (none: the
  // payment pays no document yet); nSuma and nSumaCM come back as the line keeps
  // them. Cancelling a conversion dialog stops the save.
  bool SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner, const QString& sParznak,
                  Currency& nSuma, Currency& nSumaCM, int nMena, const QDate& dDatum,
                  const TPlatenyDoklad* pParovy, const QDate& dDatumUhrady);
  // The same, paying document nParovy (0: none), read here.
  bool SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner, const QString& sParznak,
                  Currency& nSuma, Currency& nSumaCM, int nMena, const QDate& dDatum, int nParovy,
                  const QDate& dDatumUhrady);
  // The payment date of the document's payment records (of line nRiadok only when > 0).
  static bool UpdateDatumUhrady(int nDoklad, const QDate& dDatum, int nRiadok);
  // A new document's currency: the main one (MENA with its code) at rate 1 per unit.
  void NastavHlavnuMenu();
  // The line's account, unit and activity from the first row of template nKontacia,
  // unless the template is special; a failed read leaves the line as it was.
  void VyberKontaciu(int nKontacia);
  // A line given a VAT code, in a document whose lines carry a deduction code: the
  // code 1 unless one is there.
  void NavrhniOdsek();

  // A document every line of which writes its VAT record, dated by the header,
  // sets these. Then a new line needs the header's date (in a shown document within
  // the working year); the save of a line writes the line's VAT record
  // (SaveSumaDPHObdobia), the deletion of a line deletes it, and the header takes
  // the VAT of the records and moves them all to its date when it is saved.
  struct TDPHRiadkov {
    QString sZnamienko; // "-" input VAT, "+" output VAT
    QString sOdsek;     // the lines' field of the deduction code; empty: none
    QString sDatum;     // the header's field of the VAT date, which is also the rate date
    QString sSuma;      // the header's field of the document's VAT
  };
  std::optional<TDPHRiadkov> dphRiadkov;

protected:
  // The running save adds the line it writes: no record refers to the line's number
  // yet, and a second writer adding the same number is refused by the line check.
  bool NovyRiadok() const;
  // A line needs the header's rate: its date, and a rate and unit count above 0;
  // else refused (reported, at the field).
  bool KontrolaKurzuHlavicky();
  // A line with a VAT code writes its VAT record, numbered in the records' folder.
  int CislovaneZapisy() const override;
  // The VAT record SaveSumaDPH wrote for the line it saved last (none when that line
  // has no VAT code): what the line adds to the header's sums of the VAT records.
  struct TZapisaneDPH {
    int nDoklad = 0, nRiadok = 0;
    Currency nZaklad, nDPH, nZakladCM, nDPHCM;
    bool bCerpanie = false;
  };
  std::optional<TZapisaneDPH> zapisaneDPH;
  // The save writes one new line of a stored document, or of a document it writes
  // first, and nothing else of its lines, and the VAT record of the line, when it has
  // a VAT code, is zapisaneDPH: the line's posted values of RIADOK, SADZBA and then of
  // aPolia. Nothing otherwise: the sums are then counted over the stored lines.
  std::optional<QVariantList> JedinyNovyRiadok(const QStringList& aPolia = {}) const;
  // Header field sPole takes its stored value (0 in a document the save writes first)
  // moved by n: the same however often a save (or its retry) counts it.
  void PosunSumu(const QString& sPole, const Currency& n);
  // An amount field's value; 0 for NULL.
  static Currency SumaPola(const QVariant& v) { return v.isNull() || !v.isValid() ? Currency() : v.value<Currency>(); }

private:
  // What every accounting document does at its hooks, ahead of its class's hooks
  // (which therefore call no base): a new document is in state "Z"; no line is added
  // to or deleted from a document whose VAT period is closed or which is posted; and
  // with dphRiadkov the lines' VAT records follow the lines and the header's date.
  bool RamecAfterReset() final;
  bool RamecBeforeUpdate() final;
  bool RamecBeforeResetPolozka() final;
  bool RamecBeforeDeletePolozka() final;
  bool RamecBeforeDeletePolozkaInTrans() final;
  bool RamecAfterDeletePolozka() final;
  bool RamecBeforeUpdatePolozka() final;

  // The view that answers the dialogs: the form while the document is shown, else none.
  TUCT_DokladUctPohlad* Dialogy() const { return bVizualny ? pPohladUct : nullptr; }
  bool JeBankovyVypis() const;
  // A line guard: the document's VAT period is closed or it is posted.
  bool StrazRiadkov(const QString& sKonec);
  // The running save writes the document's register row first: nothing refers to
  // the document yet.
  bool NovyDoklad() const;
  quint64 nUzavierkaOverena = 0; // the transaction that found the document open to its VAT records' change
  // The header's VAT from the document's VAT records.
  bool PrepocetDPHRiadkov();
  // In UpdateObdobieDPH's transaction: the VAT records of document nDoklad, whose
  // first has date dPrvy (invalid: none), move to the VAT date dDatum unless that
  // date is theirs already. Raises on a failure (reported by the period's reading).
  static void PresunZaznamovDPH(int nDoklad, const QDate& dPrvy, const QDate& dDatum);
  // The date of document nDoklad's first VAT record, locked; invalid when it has none.
  // With bJedinyNovyRiadok the one its closed-period check read in the transaction.
  static QDate PrvyZaznamDPH(int nDoklad, bool bJedinyNovyRiadok);
  // The record of class nTrieda (VAT records, payment records) that writes the
  // record of each saved line: made at the first line and kept for this record's
  // life, so that its statements are built once; each use starts with FReset or
  // FRetrieve.
  TSYS_Zaznam& ZaznamTriedy(int nTrieda);
  std::map<int, std::unique_ptr<TSYS_Zaznam>> mZaznamy;
  // The currency whose code KodMeny read last, and the code.
  mutable int nKodMenyCislo = 0;
  mutable QString sKodMeny;

  // ---- the line's closed-period check asked in the save's first trip
protected:
  // The save of a line of its own VAT record checks the closed VAT period of the
  // document's first VAT record under its lock: the read goes in the save's first trip.
  QList<TSYS_Connection::TRead> CitaniaUlozenia() const override;
  // That read, for a stored document whose edited line the save writes; none else.
  QList<TSYS_Connection::TRead> CitanieUzavierkyRiadku() const;

  // ---- the VAT records' folder locked in the save's first trip
protected:
  // The lines' VAT records are numbered in the VAT records' folder.
  QList<int> ZlozkyCislovanychZapisov() const override;

  // ---- a new line's payment records
protected:
  // The running save adds the current line alone and wrote no payment record of it:
  // the line has none (SaveUhrada, which writes them, looks for none either).
  bool NovyRiadokBezUhrady() const;

private:
  // The lines (document, line) whose payment record this record's saves wrote.
  QSet<std::pair<int, int>> aUhradyRiadkov;

  // ---- the VAT records' class read when the document is made
protected:
  // The lines' VAT records.
  QList<int> TriedyZapisov() const override;
  // The reads of the edited line's VAT record (its VAT code's rows, the year's
  // parameters and the main currency), for the save's first trip of a new document
  // (a stored one's saves ask them ahead by the saves before); none without a code.
  QList<TSYS_Connection::TRead> KodDPHNovehoDokladu() const;
  // Reads a for the save's first trip of a new document; none for a stored one.
  QList<TSYS_Connection::TRead> LenNovehoDokladu(const QList<TSYS_Connection::TRead>& a) const {
    return NovyDoklad() ? a : QList<TSYS_Connection::TRead>();
  }
  // The closed-period check of a stored document's line brings the parameters of the
  // session's year with it (where its first VAT record is of that year).
  QList<TSYS_Connection::TRead> CitaniaZodpovedane(const QList<TSYS_Connection::TRead>& aVlastne) const override;

private:
  int nDokladSDPH = 0; // the document whose line's VAT record this record saved last

  // ---- a new document's first line
protected:
  // The document's VAT period is closed to a line's save (JePoUzavierkeDPH): never
  // for a document the running save writes first, which has no VAT record to read.
  bool PoUzavierkeDPHRiadku() const;
  // The records of TriedyZapisov: the VAT record the save writes for a line with a VAT code.
  QList<TSYS_Zaznam*> ZaznamyZapisov() override;
};
