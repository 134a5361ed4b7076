#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <functional>
#include <memory>

class QPushButton;
class QVBoxLayout;
class TSYS_FormLayout;
class TSYS_Grid;
class TSYS_RiadkyForm;

// A letter to a partner or to a tax office: the header row (tblParam, the
// template's "Hlavicka"), the letter's lines collected from the books into an
// in-memory table and edited before the print (tblRiadky, "Polozka"), and the firm
// of the working year ("Firma"). "&Vyprázdniť okno" starts a new letter; "Úprava
// riadkov", enabled once lines were collected, edits them in the letter's row
// editor. A descendant declares its header fields and its lines in its constructor
// (PridajSpolocne adds the ones every letter has), lays out its editors and sets
// its own defaults in Predvolby.
class TREP_ListForm : public TREP_ParamForm {
  Q_OBJECT
public:
  static constexpr int nVztahTextZa = 65;

  // sSablona: the template's name without "frx_".
  explicit TREP_ListForm(const QString& sSablona);

  bool FInit(int npTrieda, int npZlozka) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FRun() override;

  // "&Vyprázdniť okno": a new header row with the defaults, no lines.
  void btnZrusClick();
  // "Úprava riadkov": the letter's row editor over the lines, modal.
  void btnRiadkyClick();

  TSYS_DataSet tblRiadky{nullptr, QStringLiteral("Polozka")};
  std::unique_ptr<TSYS_DataSet> QFirma;
  QPushButton* btnRiadky = nullptr;
  QPushButton* btnZrus = nullptr;
  TSYS_Grid* GridRiadky = nullptr;

protected:
  // VYBAVUJE, TELEFON and the closing text TEXT_ZA, TEXT_ZA_REFER, TEXT_ZA_MEMO.
  void PridajSpolocne();
  // Lays the letter out on PanelClient: the header, its rows laid by fHlavicka and
  // after them "Vybavuje:", "Číslo telefónu:" and "Doplnkové údaje:"; what fPod adds
  // below the header; then the buttons, aPrve (the partner's button and texts)
  // first, and the lines' grid.
  void Rozloz(const std::function<void(TSYS_FormLayout&)>& fHlavicka, const QList<QWidget*>& aPrve = {},
              const std::function<void(QVBoxLayout&)>& fPod = {});
  // The header's defaults of a new letter; bNovy false: after "&Vyprázdniť okno".
  virtual void Predvolby(bool bNovy) = 0;
  // The letter's own lookups: their relation, -1 for none.
  virtual int VztahListu(const QString&) { return -1; }
  virtual std::unique_ptr<TSYS_RiadkyForm> VytvorEditor() = 0;
  // After a print that went through.
  virtual void PoTlaci() {}
  // The header field being set: the row in edit.
  TSYS_Field& Pole(const char* sPole);
  // The riadky of the text sCislo of ksz.text_faktur into sPole; a failure keeps the value.
  void NacitajText(int nCislo, const char* sPole);
  // The lines collected: the grid at the first one, "Úprava riadkov" enabled with lines.
  void RiadkyNacitane();

private:
  // The buttons, aPrve first, and the lines' grid below the header.
  void PridajRiadky(QVBoxLayout& klient, const QList<QWidget*>& aPrve);
  QString sSablona;
};
