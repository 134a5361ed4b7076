#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QLabel;

// The overview of the asset cards (class 508): the cards of the working year, from
// the year of their register row to the year of their retirement, with both
// depreciations and the asset period above. A card is deleted with its depreciation
// rows, records and archive copies unless it was archived in an earlier year or has
// a posted record. It hosts the asset functions: the yearly tax depreciation (64),
// the import from an older product (107, not offered), the depreciation of earlier
// years of an opening-state card (112) and the update of the cards of 2015 (118).
class TMAJ_KartyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaDanoveOdpisy = 64, nFunkciaImport = 107, nFunkciaNahravanie = 112,
                       nFunkciaAktualizacia = 118;
  TMAJ_KartyPrehlad();

  QString FGetFilter() override;
  // A card is listed from the year of its register row on, not in that year alone.
  bool FRetrieve(const QString& sFilter, bool bPred) override;
  int FGetPanelHeight() override { return 45; }

  void FDanoveOdpisy();
  void FNahravanieOdpisov();
  void FAktualizaciaKariet2015();

  QLabel* lblObdobie = nullptr;

  // The monthly processing of the cards (function 62), its steps as its dialog chose.
  static constexpr int nFunkciaMesacneSpracovanie = 62;
  void FMesacneSpracovanie();

  // The asset year's other processing: the December recalculation of the accounting
  // depreciation (63), the year closing (65) and the cancel of the last month
  // closing (140), each as its dialog chose.
  static constexpr int nFunkciaPrepocet = 63, nFunkciaUzavierkaRoka = 65, nFunkciaZrusenie = 140;
  void FPrepocetUctOdpisov();
  void FUzavierkaRokaMajetku();
  void FZrusenieSpracovania();

  // The movement of the first marked card (66), as its dialog set it up.
  static constexpr int nFunkciaPohyb = 66;
  void FVytvoreniePohybu();
};
