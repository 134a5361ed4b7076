#pragma once
#include "reports/letters/REP_ListForm.h"

#include <QDate>

class QLabel;

// A letter to one business partner about its invoices: the partner is chosen once
// per letter from an offer of the partners with something to write about, and its
// invoices become the lines (Varsym, Text, D_splat, DlzSuma, D_upom, Doklad, ID,
// DlzSumaCM, Mena), in currency, variable symbol and due date order. The offer and
// the lines are the letter's statements, both as of the letter's date.
class TREP_PartnerListForm : public TREP_ListForm {
  Q_OBJECT
public:
  TREP_PartnerListForm(const QString& sSablona, int nDlzkaNazvu);

  // "Obchodný partner": the offer as of the letter's date, the chosen partner's
  // address into the header and its invoices into the lines.
  void btnPartnerClick();

  // The offer over sRiadky, a statement of partner and suma per document: each
  // partner with the sum of its documents.
  static QString PonukaPartnerov(const QString& sRiadky);
  // The columns of a line over the open items x (TUCT_OtvorenePolozky::Sql), the
  // amounts signed by sZnamienko ("" or "-").
  static QString RiadokFaktury(const QString& sZnamienko);

  QPushButton* btnPartner = nullptr;
  QLabel *lblPartnerRefer = nullptr, *lblPartnerNazov = nullptr;

protected:
  // PARTNER, PARTNER_REFER, PARTNER_NAZOV.
  void PridajPartnera();
  // P_NAZOV2, P_ADRESA, P_OBEC, P_PSC.
  void PridajAdresu();
  // KOD_BANKY, KOD_BANKY_REFER, KOD_BANKY_NAZOV and CISLO_UCTU of nDlzkaUctu.
  void PridajBanku(int nDlzkaUctu);
  // Lays the letter out (Rozloz) with the partner's button and texts before the
  // lines' buttons and the grid's columns Varsym, Text, D_splat, DlzSuma, DlzSumaCM,
  // Mena.
  void RozlozSPartnerom(const std::function<void(TSYS_FormLayout&)>& fHlavicka,
                        const std::function<void(QVBoxLayout&)>& fPod = {});
  // The offer: dlzsuma, partner_refer, partner_nazov, partner, ordered by name,
  // with the date as sParam.
  virtual QString Ponuka() const = 0;
  virtual QString ParameterPonuky() const = 0;
  // The lines of :partner as of :datum.
  virtual QString Riadky() const = 0;
  // The letter's date, as the dialog shows it now.
  virtual QDate Datum() const = 0;
  // After the address of the chosen partner was copied.
  virtual void PoVybere(int) {}

private:
  void Nacitaj(int nPartner);
  int nDlzkaNazvu;
};
