#include "accounting/posting/SMP_JUPrehlad.h"

#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"

void TSMP_JUPrehlad::Install(TSYS_Connection& owner) {
  owner.ExecScript(QStringLiteral(
      "CREATE TABLE ksz.smp_ju_doklad (cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE, "
      "stav char(1) NOT NULL DEFAULT 'Z', datum date, phot numeric(19,4) NOT NULL DEFAULT 0, "
      "ppri numeric(19,4) NOT NULL DEFAULT 0, vpri numeric(19,4) NOT NULL DEFAULT 0, druhpv integer NOT NULL DEFAULT 0);"
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, tabulka_hlavicka, podla_obdobia) "
      "VALUES (9101, 'Peňažné doklady', 'S', 'TSMP_JUPrehlad', 'ksz.smp_ju_doklad', 'A');"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9101, 'Peňažné doklady', 9101, 'PD####', 'N', 'N', 'A');"
      "INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad) "
      "VALUES (9102, 9101, 'Rozúčtovanie', 'TFNC_ParamForm', 'A'), (9103, 9101, 'Stornovanie', 'TFNC_ParamForm', 'A');"));
}

TSMP_JUPrehlad::TSMP_JUPrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.smp_ju_doklad.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.smp_ju_doklad.stav, ksz.smp_ju_doklad.datum"),
      QStringLiteral("  FROM ksz.smp_ju_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_ju_doklad.cislo_subjektu"),
      QStringLiteral(" ORDER BY refer")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Doklad"), 90);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

bool TSMP_JUPrehlad::FUctujDokladJU(int nCislo) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT datum, phot, ppri, vpri, druhpv FROM ksz.smp_ju_doklad WHERE cislo_subjektu = :c"),
      {{QStringLiteral("c"), nCislo}});
  ClearJUDennik();
  rJUDennik.nDoklad = nCislo;
  rJUDennik.nRiadok = 1;
  rJUDennik.dDatum = QDateTime(r.AsDate(0, 0), QTime(0, 0));
  rJUDennik.sDoklad = GetReferSubjektu(nCislo);
  rJUDennik.sText = QStringLiteral("Peňažný doklad");
  rJUDennik.nPHot = r.AsCurrency(0, 1);
  rJUDennik.nPCel = r.AsCurrency(0, 1);
  rJUDennik.nPPri = r.AsCurrency(0, 2);
  rJUDennik.nVPri = r.AsCurrency(0, 3);
  rJUDennik.nDruhPV = int(r.AsInteger(0, 4));
  return AddJUDennik(rJUDennik);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_JUPrehlad);
