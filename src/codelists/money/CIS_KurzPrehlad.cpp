#include "codelists/money/CIS_KurzPrehlad.h"

#include "codelists/money/CIS_KurzyECB.h"
#include "codelists/money/FNC_ImportKurzuECBForm.h"
#include "system/core/SYS_Error.h"

TCIS_KurzPrehlad::TCIS_KurzPrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.kurzovy_listok.cislo_subjektu, subjekty.refer, subjekty.nazov, ksz.kurzovy_listok.datum_kurzu, "
                     "mena.refer AS mena_refer, mena.nazov AS mena_nazov, m.mnozstvo AS pocet_meny, "
                     "ksz.kurzovy_listok.kurz"),
      QStringLiteral("  FROM ksz.kurzovy_listok"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.kurzovy_listok.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty mena ON mena.cislo_subjektu = ksz.kurzovy_listok.mena"),
      QStringLiteral("  LEFT OUTER JOIN ksz.cudzie_meny m ON m.cislo_subjektu = ksz.kurzovy_listok.mena"),
      QStringLiteral(" ORDER BY datum_kurzu")};
  DevGrid->AddColumn(QStringLiteral("datum_kurzu"), QStringLiteral("Dátum kurzu"), 90);
  DevGrid->AddColumn(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 60);
  DevGrid->AddColumn(QStringLiteral("mena_nazov"), QStringLiteral("Názov meny"), 200);
  DevGrid->AddColumn(QStringLiteral("pocet_meny"), QStringLiteral("Počet meny"), 80);
  DevGrid->AddColumn(QStringLiteral("kurz"), QStringLiteral("Kurz"), 100);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  // Rates are kept with four decimals and shown so.
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) { ds.FieldByName(QStringLiteral("kurz")).DisplayFormat = QStringLiteral("0.0000"); };
  RegisterFunkcia(nFunkciaImportECB, [this] { FImportKurzuECB(); });
}

void TCIS_KurzPrehlad::FImportKurzuECB() {
  auto* pDialog = dynamic_cast<TFNC_ImportKurzuECBForm*>(frmParam.get());
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const bool bTicho = pDialog->BezSpravy();
  pDialog->bShowNoError = !bTicho;
  TCIS_KurzyECB::Importuj(pDialog->Zdroj(), pDialog->Subor(), bTicho);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_KurzPrehlad);
