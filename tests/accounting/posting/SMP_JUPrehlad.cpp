/*
 * Gives the tests a document class that posts to the single-entry books only. Install creates its
 * table and the catalogue rows that name its overview class, and the constructor sets the query
 * and columns by which that overview lists the documents. The registrations at the end tie class
 * 9101 to its header description and to the rule that turns one header into one journal record.
 * Install has to run before the overview is retrieved, since the query reads the table it creates.
 */
#include "accounting/posting/SMP_JUPrehlad.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_JUDennik.h"
#include "system/data/records/SYS_ZaznamPopis.h"

void TSMP_JUPrehlad::Install(TSYS_Connection& owner) {
  // The numbers are literals here and constants in the class, so a change to one needs the other.
  // Nothing tests for existing objects: a second run on the same database fails at CREATE TABLE.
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
  // AddColumn returns the index that SetColumnVisible takes; the record number is in the grid but
  // not shown.
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

namespace {

// The registration below takes this function, not the overview's member of the same name. It lists
// phot, ppri, vpri and druhpv, which the rule reads but the overview's query does not select.
TSYS_ZaznamPopis Hlavicka() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_ju_doklad"))
      .Stlpce({QStringLiteral("stav"), QStringLiteral("datum"), QStringLiteral("phot"), QStringLiteral("ppri"),
               QStringLiteral("vpri"), QStringLiteral("druhpv")});
}

// The line dataset is left unnamed because the class has no lines; the line number is therefore
// fixed at 1.
QList<TJUDennik> UctujJU(TSYS_DataSet& h, TSYS_DataSet&) {
  const auto H = [&h](const char* s) -> TSYS_Field& { return h.FieldByName(QString::fromLatin1(s)); };
  TJUDennik r;
  r.nDoklad = H("cislo_subjektu").AsInteger();
  r.nRiadok = 1;
  r.dDatum = QDateTime(H("datum").AsDate(), QTime(0, 0));
  r.sDoklad = H("refer").AsString();
  r.sText = QStringLiteral("Peňažný doklad");
  r.nPHot = H("phot").AsCurrency();
  // The table has no column of its own for nPCel, so phot fills both: phot 120 with ppri 100 gives
  // nPHot 120, nPCel 120 and nPPri 100.
  r.nPCel = H("phot").AsCurrency();
  r.nPPri = H("ppri").AsCurrency();
  r.nVPri = H("vpri").AsCurrency();
  r.nDruhPV = H("druhpv").AsInteger();
  return {r};
}

} // namespace

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_JUPrehlad);
// The double-entry books do not post the class.
KOLMAR_REGISTER_POSTING_RULE(9101, &Hlavicka, nullptr, nullptr);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(9101, &UctujJU);
