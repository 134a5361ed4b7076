/*
 * Keeps an account's record, its document folder and the default flag in step during a save. The
 * settings in druh supply the table, folder column and mask prefix, so the same steps serve each
 * kind of account. A new folder is made before the header is written, because the header stores
 * its number; an edited one is updated afterwards. bResetStrom then tells the form that the tree
 * has changed.
 */
#include "codelists/money/CIS_PenaznyUcetZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/navigation/SYS_Folders.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <utility>

namespace {
const QString sA = QStringLiteral("A");
const QString sN = QStringLiteral("N");
} // namespace

// zlozka is built from druh, so druh must stay declared before it in the class.
TCIS_PenaznyUcetZaznam::TCIS_PenaznyUcetZaznam(TDruh druhUctu)
    : druh(std::move(druhUctu)), zlozka(druh.sTabulka, druh.sZlozka) {}

bool TCIS_PenaznyUcetZaznam::FAfterReset() {
  Pole("preddef").SetAsString(sN);
  Pole("neponukat").SetAsString(sN);
  Pole("poc_stav_tm").SetAsCurrency(Currency(0));
  Pole("poc_stav_cm").SetAsCurrency(Currency(0));
  SetOdkaz(Hlavicka, QStringLiteral("mena"), SYS_Global->GetHlavnaMenaID());
  return true;
}

void TCIS_PenaznyUcetZaznam::PocStavVHlavnejMene() {
  if (Pole("mena").AsInteger() == SYS_Global->GetHlavnaMenaID())
    Pole("poc_stav_cm").SetAsCurrency(Pole("poc_stav_tm").AsCurrency());
}

QString TCIS_PenaznyUcetZaznam::NazovZlozky() {
  return Hodnota("nazov") + QStringLiteral(" (") + Hodnota("mena_refer") + QLatin1Char(')');
}

// Prefix BV and code 01 give the mask BV01#####.
QString TCIS_PenaznyUcetZaznam::MaskaZlozky() { return druh.sPredpona + Hodnota("refer") + QStringLiteral("#####"); }

bool TCIS_PenaznyUcetZaznam::FBeforeUpdate() {
  if (sMode != QLatin1String("I"))
    return true;
  const int nZlozka = CreateZlozka(NazovZlozky(), MaskaZlozky(), druh.nVzor, druh.nModul, 1, sA, Hodnota("neponukat"));
  // Without a folder number the save stops, so no record is created without its folder.
  if (nZlozka <= 0)
    return false;
  Hlavicka.FieldByName(druh.sZlozka).SetAsInteger(nZlozka);
  Hlavicka.FieldByName(druh.sZlozka + QStringLiteral("_nazov")).SetAsString(GetNazovZlozky(nZlozka));
  bResetStrom = true;
  return true;
}

bool TCIS_PenaznyUcetZaznam::FAfterUpdate() {
  if (sMode == QLatin1String("U")) {
    if (!UpdateZlozka(Hlavicka.FieldByName(druh.sZlozka).AsInteger(), NazovZlozky(), MaskaZlozky(), Hodnota("neponukat")))
      return false;
    bResetStrom = true;
  }
  // Only a record marked as default touches the others, so there may be no default at all.
  if (Hodnota("preddef") != sA)
    return true;
  try {
    // sTabulka is one of the two tables of this module, never typed text.
    QString sPrikaz = QStringLiteral("UPDATE %1 SET preddef = 'N' WHERE cislo_subjektu <> :cislo").arg(druh.sTabulka);
    TSYS_Params params{{QStringLiteral("cislo"), nCislo_subjektu}};
    // With this set, a new default in EUR leaves the default in USD alone.
    if (druh.bPredvolenyPodlaMeny) {
      sPrikaz += QStringLiteral(" AND mena = :mena");
      params.Set(QStringLiteral("mena"), Pole("mena").AsInteger());
    }
    Hlavicka.Connection()->Exec(sPrikaz, params);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(druh.sChybaAktualizacie, e.Text()));
    return false;
  }
  return true;
}
