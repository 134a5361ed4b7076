#pragma once
#include "system/core/Currency.h"
#include "system/ui/forms/SYS_DokladForm.h"

#include <QDate>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QLabel;
class TUCT_TriednyForm;

// The record form of the accounting documents that carry VAT or payments (invoices,
// bank statements, cash documents, VAT and advance documents, internal documents).
// It adds to the document form:
// - the VAT period of the shown document (its line on a bank statement) in four
//   labels of the top panel;
// - no line added to or deleted from a document whose VAT period is closed or which
//   is posted; state "Z" for every new document;
// - the manual-VAT switch of the form ("Úprava DPH", Ctrl+Shift+D: Ctrl+D deletes a
//   line), kept per form in the global parameter dph_rucne;
// - the rate of the document's currency looked up when a DATUM_KURZU editor is left;
// - the services its descendants call from their save hooks: the VAT period of a
//   date, the VAT record of the line being saved, the payment record of a paying
//   line and its date, the proposal of a payment of a paid document.
// The header carries MENA (the currency's record number), KURZ, POCET_MENY and
// STAV; the lines RIADOK, SADZBA (the VAT code's record number, 0 for none), SUMA_R
// and SUMA_R_CM (main and document currency), DPH, DPH_CM and, on lines that draw
// an advance, ZALOHA.
class TSYS_DokladUctForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  explicit TSYS_DokladUctForm(QWidget* pParent = nullptr);
  ~TSYS_DokladUctForm() override;

  QString sAktMes;       // VAT period code of the document being saved (GetObdobieDPH)
  QString sAktRok;       // its year
  bool bOpravne = false; // the period was closed already: an additional return
  // Saves without a window call this in place of the conversion dialogs of a
  // payment: main-currency amount, payment-currency amount, amount in the paid
  // document's currency.
  std::function<void(Currency& nSumaTM, Currency& nSumaCM, Currency& nSumaDokladu)> FPrepocetMien;

  QLabel *lblDan = nullptr, *lblObdobie = nullptr, *lblUzavrete = nullptr, *lblDodatocne = nullptr;
  QMenu* mniVypocet = nullptr;
  QAction* mniRucne = nullptr;

  // The position of the form in dph_rucne (1..11), 0 for a form without one.
  static int PoziciaRucneDPH(const QString& sFormName);
  // Manual VAT is on for this form.
  bool JeRucneDPH() const;
  // Toggles the switch and stores it (shown forms only).
  void mniRucneClick();

  // The VAT period of dDatum: its code, year and whether it is closed already.
  // False after a reported failure.
  bool GetObdobieDPH(QString& sMesiac, QString& sRok, bool& bOpravneObd, const QDate& dDatum);
  // Moves the VAT records of document nDoklad to the VAT date dDatum.
  bool UpdateObdobieDPH(int nDoklad, const QDate& dDatum);
  // What the VAT record of the current line is saved with, beside the line itself.
  struct TSumaDPHRiadku {
    QString sZnamienko;   // "-" input VAT, "+" output VAT
    QString sOdsek;       // the paragraph of the reverse charge, when the document has one
    QDate dDatumDPH;      // the record's VAT date
    QDate dDatumKurzu;    // the rate date of a line that draws no advance
    QString sAktMesiac;   // the VAT period and its year, as GetObdobieDPH gives them
    QString sAktRokDPH;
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
  // Deletes the VAT record of line nRiadok of document nDoklad, when it has one;
  // false after a reported failure.
  static bool DeleteSumaDPH(int nDoklad, int nRiadok);
  // The guard of a document's lines and of its deletion: document nDoklad in state
  // sStav may not change when its VAT period is closed or it is posted; the
  // refusal, reported, ends with sKonec.
  static bool StrazDokladu(int nDoklad, const QString& sStav, const QString& sKonec);
  // The proposed payment of paid document nDoklad in currency nMena: its unpaid
  // amount in nMena and in the main currency, its partner, pairing symbol and name.
  bool GetSumaUhrady(int nDoklad, int nMena, const QDate& dDatum, QString& sNazov, QString& sParznak, int& nPartner,
                     Currency& nSuma, Currency& nSumaCM);
  // The payment record of line nRiadok of document nDoklad; nSuma and nSumaCM come
  // back as the line keeps them. Cancelling a conversion dialog stops the save.
  bool SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner, const QString& sParznak,
                  Currency& nSuma, Currency& nSumaCM, int nMena, const QDate& dDatum, int nParovy,
                  const QDate& dDatumUhrady);
  // The payment date of the document's payment records (of line nRiadok only when > 0).
  bool UpdateDatumUhrady(int nDoklad, const QDate& dDatum, int nRiadok);

  // A document every line of which writes its VAT record, dated by the header,
  // sets these in its constructor. Then a new line needs the header's date (shown,
  // within the working year); a VAT code picked for a line proposes full deduction
  // to a line without a deduction code, and goes again in a year whose last VAT
  // period is closed (the check says why); the save of a line writes the line's VAT
  // record (SaveSumaDPHObdobia), the deletion of a line deletes it, and the header
  // takes the VAT of the records and moves them all to its date when it is saved.
  struct TDPHRiadkov {
    QString sZnamienko; // "-" input VAT, "+" output VAT
    QString sOdsek;     // the lines' field of the deduction code; empty: none
    QString sDatum;     // the header's field of the VAT date, which is also the rate date
    QString sSuma;      // the header's field of the document's VAT
  };
  std::optional<TDPHRiadkov> dphRiadkov;

  void FormCreate() override;
  bool FAfterReset() override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FBeforeUpdate() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FBeforeResetPolozka() override;
  bool FBeforeDeletePolozka() override;

protected:
  void showEvent(QShowEvent* e) override;
  // The period labels of the stored VAT record of the document (its current line on
  // a bank statement).
  void ZobrazObdobie();
  void VyprazdniObdobie();
  // The labels in mode sRezim: shown while browsing, empty while editing. A form
  // never shown reads nothing for them (code saving many lines would read them at
  // every change of a line's state); its show fills them.
  void ObdobieRezimu(const QString& sRezim);
  // The rate fill on leaving a DATUM_KURZU editor.
  void DatumKurzuExit(QWidget* pEditor, const QString& sField);
  bool JeBankovyVypis() const;
  // A line guard: the document's VAT period is closed or it is posted.
  bool StrazRiadkov(const QString& sKonec);
  // The edit guard of a posted document (state "R") whose lines are not edited: a
  // line is refused (sCanEditMessage), the header is edited after an information.
  bool StrazRozuctovaneho(bool bPolozka);
  // A new document's currency: the main one (MENA with its code) at rate 1 per unit.
  void NastavHlavnuMenu();

private:
  // The record of class nTrieda (VAT records, payment records) that writes the
  // record of each saved line, without a window: made at the first line and kept for
  // this form's life, so that its statements are built once; each use starts with
  // FReset or FRetrieve.
  TSYS_Zaznam& ZaznamTriedy(int nTrieda);
  std::map<int, std::unique_ptr<TSYS_Zaznam>> mZaznamy;
};
