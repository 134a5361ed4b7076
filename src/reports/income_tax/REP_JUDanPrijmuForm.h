#pragma once
#include "reports/income_tax/REP_DPFOBUdaje.h"
#include "reports/income_tax/REP_JUDanPrijmuVypocet.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QList>
#include <QVariant>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QPushButton;
class TSYS_CurrencyEdit;

// "Daň z príjmu": the personal income tax return of type B of a single-entry client
// for the working year. Opened, it proposes the partial tax bases from the year's
// money journal by the paragraph of each kind and the stored entries of the year;
// the user confirms the rows top to bottom with Enter, each confirmation computing
// the rows it leads to, the last one storing the entries in the year's opening state
// and enabling the export of the year's XML. The print summarises every row.
class TREP_JUDanPrijmuForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_JUDanPrijmuForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FBeforeOK() override;
  void VFocus() override;

  // A key pressed in the edit of a row: Enter confirms the row when the row before
  // it is confirmed and its value is allowed.
  void KeyDown(TSYS_CurrencyEdit* pEdit, int& nKey);
  // Every row open for confirmation again from the first, the values kept.
  void btnOpakujClick();
  // Writes the return of the working year by its writer.
  void btnExportClick();
  // The writer of a tax year and its e-filing form code.
  struct TZapisovac {
    int nRok;
    const char* sKod;
    void (TREP_JUDanPrijmuForm::*fZapis)(const TZapisovac& z);
  };
  // The writer of the years whose form is a version record of the newest one:
  // the return of year z.nRok into the XML folder, handed over with z.sKod.
  void CreateDPFOB(const TZapisovac& z);
  // The writer of year nRok; none for a year without one.
  static const TZapisovac* Zapisovac(int nRok);

  // What the writers read: the dialog's values now and the firm's data of the year.
  TREP_DPFOBUdaje Udaje() const;
  // The print's variables in their order, amounts as amounts.
  QList<std::pair<QString, QVariant>> Premenne() const;
  // The picture a row's status shows: "OK", "NIEOK" or "OTAZNIK".
  QString Stav(int nObrazok) const;

  TSYS_CurrencyEdit *NParagraf6, *NParagraf7, *NParagraf8, *NParagraf12, *NUhrn, *NUpStrata, *NParagraf5, *NZiskC;
  TSYS_CurrencyEdit *NOdp, *NOdp2, *NOdpSpolu, *NZakDaO, *NPercDan, *NDan, *NUlv, *NPred, *NZraz, *NZal, *NDoplati;
  TSYS_CurrencyEdit *edtPrijmy6, *edtVydavky6, *edtPrijmy7, *edtVydavky7, *edtPrijmy8, *edtVydavky8;
  QCheckBox *chkOdpUpl, *chkDan15Percent;
  QLabel *lblNeprevzate, *lblDan;
  QPushButton *btnOpakuj, *btnExport;

  Currency nZiskS; // the partial bases with the joint income, before the floor at 0
  Currency Dopl;   // the tax to pay; below 0 an overpayment
  bool bPreplatok = false;
  Currency nSumaSP, nSumaZP;

protected:
  bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
  // A row the user confirms: its edit, whether a negative value is refused, what its
  // confirmation computes (false keeps the row open), the status pictures it marks
  // confirmed, the one it makes due and the journal totals it closes with it.
  struct TRiadok {
    TSYS_CurrencyEdit* pEdit;
    bool bBezZapornej;
    bool (TREP_JUDanPrijmuForm::*fVypocet)();
    QList<int> aPotvrdene;
    int nDalsi;
    QList<TSYS_CurrencyEdit*> aSumy;
  };
  void Riadky();
  TSYS_CurrencyEdit* Suma(const char* sMeno, bool bVypocet);
  void Obrazok(int n, const QString& sStav);
  void Uzavri(TSYS_CurrencyEdit* p);
  bool Uhrn();
  bool ZakladDane();
  bool Nezdanitelne();
  bool Vyrovnanie();
  void ComputeDan();
  // The year's entries into its opening state; false when the save failed.
  bool Uloz();
  bool Nacitaj();

  QList<TRiadok> aRiadky;
  QList<QLabel*> aObrazky; // Image1 to Image20 by their number (0 and 4 none)
  QList<TSYS_CurrencyEdit*> aSumy;
  std::optional<TREP_JUDanPrijmuVypocet> vypocet;
};
