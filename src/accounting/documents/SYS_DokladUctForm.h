#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"
#include "system/ui/forms/SYS_DokladForm.h"

#include <optional>

class QLabel;

// The record form of the accounting documents that carry VAT or payments (invoices,
// bank statements, cash documents, VAT and advance documents), which shows their
// record TUCT_DokladUctZaznam: the record keeps the VAT and payment records of the
// lines, the form adds what only a window needs:
// - the VAT period of the shown document (its line on a bank statement) in four
//   labels of the top panel;
// - the manual-VAT switch of the form ("Úprava DPH", Ctrl+Shift+D: Ctrl+D deletes a
//   line), kept per form in the global parameter dph_rucne, and the dialogs the
//   record asks for while the document is shown (TUCT_DokladUctPohlad);
// - the rate of the document's currency looked up when a DATUM_KURZU editor is left;
// - a posted document's edit guard (StrazRozuctovaneho) for its descendants.
// The record's services and state keep their names here for the descendants' hooks.
class TSYS_DokladUctForm : public TSYS_DokladForm, public TUCT_DokladUctPohlad {
  Q_OBJECT
public:
  // pZaznam: the record of a class whose record has hooks of its own; by default an
  // accounting document's record with none.
  explicit TSYS_DokladUctForm(QWidget* pParent = nullptr, std::unique_ptr<TUCT_DokladUctZaznam> pZaznam = {});
  ~TSYS_DokladUctForm() override;

  TUCT_DokladUctZaznam& DokladUct() { return static_cast<TUCT_DokladUctZaznam&>(Zaznam()); }

  // The record's VAT state (TUCT_DokladUctZaznam says what each holds).
  QString& sAktMes = DokladUct().sAktMes;
  QString& sAktRok = DokladUct().sAktRok;
  bool& bOpravne = DokladUct().bOpravne;
  std::function<void(Currency& nSumaTM, Currency& nSumaCM, Currency& nSumaDokladu)>& FPrepocetMien =
      DokladUct().FPrepocetMien;
  using TSumaDPHRiadku = TUCT_DokladUctZaznam::TSumaDPHRiadku;
  using TDPHRiadkov = TUCT_DokladUctZaznam::TDPHRiadkov;
  std::optional<TDPHRiadkov>& dphRiadkov = DokladUct().dphRiadkov;

  QLabel *lblDan = nullptr, *lblObdobie = nullptr, *lblUzavrete = nullptr, *lblDodatocne = nullptr;
  QMenu* mniVypocet = nullptr;
  QAction* mniRucne = nullptr;

  // The position of the form in dph_rucne (1..11), 0 for a form without one.
  static int PoziciaRucneDPH(const QString& sFormName);
  // Manual VAT is on for this form.
  bool JeRucneDPH() const override;
  // Toggles the switch and stores it (shown forms only).
  void mniRucneClick();

  // The record's services (TUCT_DokladUctZaznam says what each does).
  bool GetObdobieDPH(QString& sMesiac, QString& sRok, bool& bOpravneObd, const QDate& dDatum) {
    return TUCT_DokladUctZaznam::GetObdobieDPH(sMesiac, sRok, bOpravneObd, dDatum);
  }
  bool UpdateObdobieDPH(int nDoklad, const QDate& dDatum) { return TUCT_DokladUctZaznam::UpdateObdobieDPH(nDoklad, dDatum); }
  bool SaveSumaDPH(const TSumaDPHRiadku& r) { return DokladUct().SaveSumaDPH(r); }
  bool SaveSumaDPHObdobia(const TSumaDPHRiadku& r) { return DokladUct().SaveSumaDPHObdobia(r); }
  bool PrepocetSumDPH(int nDoklad, const QList<std::pair<QString, QString>>& aPolia) {
    return DokladUct().PrepocetSumDPH(nDoklad, aPolia);
  }
  bool GetSumaUhrady(int nDoklad, int nMena, const QDate& dDatum, QString& sNazov, QString& sParznak, int& nPartner,
                     Currency& nSuma, Currency& nSumaCM) {
    return TUCT_DokladUctZaznam::GetSumaUhrady(nDoklad, nMena, dDatum, sNazov, sParznak, nPartner, nSuma, nSumaCM);
  }
  bool SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner, const QString& sParznak,
                  Currency& nSuma, Currency& nSumaCM, int nMena, const QDate& dDatum, int nParovy,
                  const QDate& dDatumUhrady) {
    return DokladUct().SaveUhrada(sTyp, nDoklad, nRiadok, nPartner, sParznak, nSuma, nSumaCM, nMena, dDatum, nParovy,
                                  dDatumUhrady);
  }
  bool UpdateDatumUhrady(int nDoklad, const QDate& dDatum, int nRiadok) {
    return TUCT_DokladUctZaznam::UpdateDatumUhrady(nDoklad, dDatum, nRiadok);
  }

  // The dialogs of the record's save, over this form.
  void FRucneDPH(TRucneDPH& r) override;
  bool FPrepocet(const QString& sMena, Currency& nSumaCM, const Currency& nKurz, const Currency& nPocet,
                 Currency& nSumaSK, int nParovy, bool bSumaCM) override;
  bool FPrepocet2(const QString& sMena1, const QString& sMena2, Currency& nSumaCM1, const Currency& nKurz1,
                  const Currency& nPocet1, Currency& nSumaCM2, const Currency& nPocet2, Currency& nSumaSK) override;

  void FormCreate() override;
  void AfterCiselnik(const QString& sField, int nCS) override;

protected:
  void showEvent(QShowEvent* e) override;
  // The period labels follow the mode of the header and of the line; a new record
  // starts without them, shown or not.
  void RezimRamca(const QString& sRezim) final;
  void RezimPolozkyRamca(const QString& sRezim) final;
  void FZaznamZobrazeny() override;
  // After a save the header's and the line's notices both set the labels: read once,
  // for the mode the last of them left.
  void OznamPoUlozeni() override;
  QList<TSYS_Connection::TRead> CitaniaPoUlozeni() override;
  // The read of the VAT period ZobrazObdobie shows.
  TSYS_Connection::TRead CitanieObdobia() const;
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
  // A line's unit price and sum editors in the main currency and in the document's
  // currency sMena: captioned with the currencies' codes; a main-currency document
  // shows the main-currency pair, any other the document-currency pair.
  static void NastavStlpceMeny(const QString& sMena, QWidget* pJednCena, QWidget* pJednCenaCM, QWidget* pSuma,
                               QWidget* pSumaCM);
  // The edit guard of a posted document (state "R") whose lines are not edited: a
  // line is refused (sCanEditMessage), the header is edited after an information.
  bool StrazRozuctovaneho(bool bPolozka);

private:
  std::optional<QString> oRezimObdobia; // while the save's notices run: the mode the last one left
  bool bOznamyPoUlozeni = false;
};
