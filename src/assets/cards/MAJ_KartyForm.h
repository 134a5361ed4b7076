#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class QGroupBox;
class QLabel;
class TMAJ_KartyZaznam;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

// The record form of an asset card (class 508). A new card is typed here: the
// department decides which classification it needs, the classification code brings
// the tax group, the inclusion kind whether it is a card taken over with its history
// (code "01") or an acquisition of the current asset month; the depreciation fields
// follow the rules of the card's record. A card included before the working year
// asks for the depreciation of its earlier years before the save.
class TMAJ_KartyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_KartyForm();

  void FormCreate() override;
  bool FRezim(const QString& sRezim) override;
  bool FUpdate(bool bKontrola, const QString& sRokZaznamu = {}) override;

  TSYS_DBEdit *DBNazov = nullptr, *DBRefer = nullptr, *DBCislo_stroja = nullptr;
  TSYS_ButtonEdit *DBOdbor_refer = nullptr, *DBKp_refer = nullptr, *DBStavba_refer = nullptr;
  TSYS_ButtonEdit *DBPoh_zar_refer = nullptr, *DBPoh_vyr_refer = nullptr, *DBD_skupina_refer = nullptr;
  TSYS_ButtonEdit *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr;
  TSYS_DBDateEdit *DBDatum_zar = nullptr, *DBDatum_vyr = nullptr, *DBZv_datum = nullptr;
  TSYS_DBCalcEdit *DBD_Zivotnost = nullptr, *DBD_rok = nullptr, *DBD_Vst_cena = nullptr, *DBD_Odpis = nullptr,
                  *DBD_Opravky = nullptr;
  TSYS_DBCalcEdit *DBU_sadzba = nullptr, *DBU_zivotnost = nullptr, *DBU_rok = nullptr, *DBU_mesacny = nullptr,
                  *DBU_od11 = nullptr, *DBU_vst_cena = nullptr, *DBU_opravky = nullptr, *DBU_zost_cena = nullptr;
  QWidget *DBD_Sposob = nullptr, *DBU_sposob = nullptr, *DBD_Uplatnit = nullptr, *DBZv_cena = nullptr;
  QGroupBox *gbDanove = nullptr, *gbUctovne = nullptr;
  QLabel *lblDoba = nullptr, *lblObdobie = nullptr;

protected:
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  void VFocus() override;

private:
  TMAJ_KartyZaznam& Karta();
  bool Novy() const;
  // The classification lookups as the department's link asks.
  void NastavKlasifikaciu();
  // The fields a new card's inclusion kind opens: all of its history for code "01",
  // else the accumulated depreciation for code "18" alone.
  void NastavZaradenie();
  // The tax method's period: its label and whether it is typed or the group's.
  void NastavDanovySposob();
  void NastavUctovnySposob();
};
