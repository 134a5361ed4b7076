#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class QCheckBox;
class QLabel;
class TCES_PrikazZaznam;

// The record form of a travel order (TCES_PrikazZaznam says what it is), opened in
// its vehicle's folder. The route pick offers the routes that start where the trip
// now is; a picked route fills the leg, and one that returns to the base ticks
// "Ukončenie pracovnej cesty", which finishes the trip by the route back to the
// base (made on request when there is none). Leaving a departure normalises it and
// proposes the arrival. The panel shows the vehicle's costs and its kilometres and
// travel costs in the working year and in the order's month.
class TCES_PrikazForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TCES_PrikazForm();

  TCES_PrikazZaznam& Prikaz();

  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FAfterRetrieve() override;
  bool FAfterDeletePolozka() override;
  bool FAfterDeletePolozkaUpdate() override;
  void VFocus() override;
  void VFocusPolozka() override;

  // The finishing box changed (algorithm of the way back).
  void chkUkoncenieClick();
  void DBDatumExit();
  // Leaving a time: normalised, and for the departure the arrival proposed.
  void DBCas_oExit();
  // Leaving the time lost or an amount: the leg computed anew.
  void DBStrata_casExit();
  // The summary panel.
  void ZobrazSuhrn();

  TSYS_ButtonEdit *DBUcel_cesty_refer = nullptr, *DBKod_cesty_refer = nullptr;
  TSYS_DBEdit *DBUcet_text = nullptr, *DBMiesto_rok = nullptr;
  TSYS_DBEdit *DBDatum = nullptr, *DBCas_o = nullptr, *DBCas_p = nullptr, *DBPraca_zac = nullptr,
              *DBPraca_kon = nullptr, *DBStrata_cas = nullptr, *DBNoclazne = nullptr, *DBStrata_suma = nullptr,
              *DBVedl_vyd = nullptr, *DBKm = nullptr;
  QCheckBox* chkUkoncenie = nullptr;
  QLabel *lblSpotreba = nullptr, *lblCena = nullptr, *lblSadzba = nullptr, *lblStanoviste = nullptr,
         *lblNajazdene = nullptr, *lblCestovne = nullptr, *lblNajazdeneMes = nullptr, *lblCestovneMes = nullptr;

private:
  bool VkladaRiadok() const;
  // The leg takes route nCesta (0: none) with its code.
  void NastavCestu(int nCesta);
  // The route back from A to B, made when missing and the user wants it; 0 when there
  // is none.
  int CestaSpat(const QString& sOdkial, const QString& sKam);
  bool bUkoncenieNastavuje = false; // the box is set by code that handles the change itself
};
