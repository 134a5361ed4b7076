#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/forms/SYS_KonfigForm.h"

#include <QList>

class QTabWidget;

// The card of the year's payroll configuration ("Konfigurácia modulu miezd") over
// the row of TMZD_KonfigModulZaznam. Leaving the minimum base of the sickness,
// social or accident group while the row is being changed sets the maximum of the
// group from the general base; the administrator switch "Správca" lets these bases
// be changed at all. The save asks whether to recompute the maximum bases when the
// general base was changed.
class TMZD_KonfigModulForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TMZD_KonfigModulForm();

  // The cap factor of the maximum bases, by the working year when the card is made.
  Currency nKoef;

  void FormCreate() override;
  // The question on the maximum bases after a change of the general base.
  bool FKontrola() override;
  // The twelve sickness, social and accident bases follow "Správca".
  bool FRezim(const QString& sMode) override;
  void DBSpravcaClick();
  // The maximum base of group sSkupina ("np", "sp", "up") from the general base,
  // while the row is being changed.
  void MinzakExit(const char* sSkupina);

  QTabWidget* pgcKonfig = nullptr;

private:
  // A new page of the card; the pages' editors.
  QWidget* Strana(const char* sMeno, const char* sNadpis);
  void ZakladneUdaje();
  void OstatneParametre();
  void UdajeVykazov();
  void UctyUctovania();
  void NastavMaxZaklad(const char* sSkupina);
  QList<QWidget*> aZakladySpravcu; // the bases "Správca" unlocks
};
