#include "codelists/money/CIS_PenaznyUcetForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_MainNotify.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_Folders.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <utility>

namespace {
const QString sA = QStringLiteral("A");
const QString sN = QStringLiteral("N");
} // namespace

TCIS_PenaznyUcetForm::TCIS_PenaznyUcetForm(TDruh druhUctu) : druh(std::move(druhUctu)) {}

bool TCIS_PenaznyUcetForm::FAfterReset() {
  Hlavicka.FieldByName(QStringLiteral("preddef")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("neponukat")).SetAsString(sN);
  Hlavicka.FieldByName(QStringLiteral("poc_stav_tm")).SetAsCurrency(Currency(0));
  Hlavicka.FieldByName(QStringLiteral("poc_stav_cm")).SetAsCurrency(Currency(0));
  FillLookup(&Hlavicka, QStringLiteral("mena"), SYS_Global->GetHlavnaMenaID());
  return true;
}

// Postings name analytic accounts only: the pick hides the synthetic ones.
bool TCIS_PenaznyUcetForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_SubjektForm::BeforeCiselnik(sField))
    return false;
  if (sField == QLatin1String("ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

bool TCIS_PenaznyUcetForm::FRezim(const QString& sRezim) {
  (void)sRezim;
  bResetStrom = false;
  SYS_Global->IsJU() ? DisableCiselnik(DBUcet) : EnableCiselnik(DBUcet);
  return true;
}

void TCIS_PenaznyUcetForm::PocStavVHlavnejMene() {
  if (Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger() == SYS_Global->GetHlavnaMenaID())
    Hlavicka.FieldByName(QStringLiteral("poc_stav_cm"))
        .SetAsCurrency(Hlavicka.FieldByName(QStringLiteral("poc_stav_tm")).AsCurrency());
}

QString TCIS_PenaznyUcetForm::NazovZlozky() const {
  return Hodnota("nazov") + QStringLiteral(" (") + Hodnota("mena_refer") + QLatin1Char(')');
}

QString TCIS_PenaznyUcetForm::MaskaZlozky() const { return druh.sPredpona + Hodnota("refer") + QStringLiteral("#####"); }

bool TCIS_PenaznyUcetForm::FBeforeUpdate() {
  if (sMode != QLatin1String("I"))
    return true;
  const int nZlozka = CreateZlozka(NazovZlozky(), MaskaZlozky(), druh.nVzor, druh.nModul, 1, sA, Hodnota("neponukat"));
  if (nZlozka <= 0)
    return false;
  Hlavicka.FieldByName(druh.sZlozka).SetAsInteger(nZlozka);
  Hlavicka.FieldByName(druh.sZlozka + QStringLiteral("_nazov")).SetAsString(GetNazovZlozky(nZlozka));
  bResetStrom = true;
  return true;
}

bool TCIS_PenaznyUcetForm::FAfterUpdate() {
  if (sMode == QLatin1String("U")) {
    if (!UpdateZlozka(Hlavicka.FieldByName(druh.sZlozka).AsInteger(), NazovZlozky(), MaskaZlozky(), Hodnota("neponukat")))
      return false;
    bResetStrom = true;
  }
  if (Hodnota("preddef") != sA)
    return true;
  try {
    // sTabulka is one of the two tables of this module, never typed text.
    QString sPrikaz = QStringLiteral("UPDATE %1 SET preddef = 'N' WHERE cislo_subjektu <> :cislo").arg(druh.sTabulka);
    TSYS_Params params{{QStringLiteral("cislo"), nCislo_subjektu}};
    if (druh.bPredvolenyPodlaMeny) {
      sPrikaz += QStringLiteral(" AND mena = :mena");
      params.Set(QStringLiteral("mena"), Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger());
    }
    SYS_ConnectionForm->SQLConnect.Exec(sPrikaz, params);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(druh.sChybaAktualizacie, e.Text()));
    return false;
  }
  return true;
}

bool TCIS_PenaznyUcetForm::FAfterCommit() {
  if (std::exchange(bResetStrom, false) && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return true;
}
