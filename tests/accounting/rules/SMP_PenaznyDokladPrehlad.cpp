/*
 * Sets up a small money-document class in the database and posts its documents through the rule
 * book. Install lays down the tables and catalogue rows, the constructor prepares the list of
 * documents, and FUctujDoklad turns each stored line, joined with its header, into one
 * TUCT_RiadokDokladu for pravidla. The column order of the two SELECTs in FUctujDoklad and the
 * indexes that read them must change together.
 */
#include "accounting/rules/SMP_PenaznyDokladPrehlad.h"

#include "system/data/SYS_ConnectionForm.h"

// Runs once per database, because the plain CREATE TABLE statements fail when the tables are
// already there. The header table comes before the line table that references it, and the cascades
// make deleting a register row remove its document and lines too. The class and folder numbers are
// written out in the SQL and repeat the constants of the header, so both places must agree.
void TSMP_PenaznyDokladPrehlad::Install(TSYS_Connection& owner) {
  owner.ExecScript(QStringLiteral(
      "CREATE TABLE ksz.smp_pen_doklad (cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE, "
      "stav char(1) NOT NULL DEFAULT 'Z', datum date, ucet integer NOT NULL DEFAULT 0, "
      "utvar integer NOT NULL DEFAULT 0, okruh integer NOT NULL DEFAULT 0, partner integer NOT NULL DEFAULT 0, "
      "parznak varchar(30) NOT NULL DEFAULT '');"
      "CREATE TABLE ksz.smp_pen_polozka (cislo_subjektu integer NOT NULL REFERENCES ksz.smp_pen_doklad "
      "ON DELETE CASCADE, riadok integer NOT NULL, operacia char(1) NOT NULL, kontacia integer NOT NULL DEFAULT 0, "
      "partner integer NOT NULL DEFAULT 0, parznak varchar(30) NOT NULL DEFAULT '', sadzba integer NOT NULL DEFAULT 0, "
      "suma numeric(19,4) NOT NULL DEFAULT 0, parovy integer NOT NULL DEFAULT 0, "
      "zal_suma numeric(19,4) NOT NULL DEFAULT 0, ucet integer NOT NULL DEFAULT 0, utvar integer NOT NULL DEFAULT 0, "
      "okruh integer NOT NULL DEFAULT 0, PRIMARY KEY (cislo_subjektu, riadok));"
      "CREATE TABLE ksz.smp_faktura (cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE, "
      "ucet_faktury integer NOT NULL DEFAULT 0, typ char(1) NOT NULL);"
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, tabulka_hlavicka, podla_obdobia) "
      "VALUES (9250, 'Peňažné doklady', 'S', 'TSMP_PenaznyDokladPrehlad', 'ksz.smp_pen_doklad', 'A'), "
      "(9253, 'Prijaté faktúry', 'S', 'TSMP_PenaznyDokladPrehlad', 'ksz.smp_faktura', 'A');"
      // The rules know the customer side only by its classes 31, 34 and 36, so the
      // issued invoices here are of class 31, whose catalogue row the invoices bring:
      // it is added when missing and otherwise pointed at the test's table.
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, tabulka_hlavicka, podla_obdobia) "
      "VALUES (31, 'Vydané faktúry', 'S', 'TSMP_PenaznyDokladPrehlad', 'ksz.smp_faktura', 'A') "
      "ON CONFLICT (cislo_triedy) DO UPDATE SET typ_triedy = excluded.typ_triedy, "
      "trieda_prehlad = excluded.trieda_prehlad, tabulka_hlavicka = excluded.tabulka_hlavicka, "
      "podla_obdobia = excluded.podla_obdobia;"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9250, 'Peňažné doklady', 9250, 'PD####', 'N', 'N', 'A'), "
      "(9252, 'Vydané faktúry', 31, 'OF####', 'N', 'N', 'A'), (9253, 'Prijaté faktúry', 9253, 'DF####', 'N', 'N', 'A');"
      "INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad) "
      "VALUES (9251, 9250, 'Hromadné rozúčtovanie', 'TFNC_ParamForm', 'A');"));
}

TSMP_PenaznyDokladPrehlad::TSMP_PenaznyDokladPrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.smp_pen_doklad.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.smp_pen_doklad.stav, ksz.smp_pen_doklad.datum"),
      QStringLiteral("  FROM ksz.smp_pen_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = "
                     "ksz.smp_pen_doklad.cislo_subjektu"),
      QStringLiteral(" ORDER BY refer")};
  // The query's refer alias serves the ORDER BY and this column alike, so renaming it means
  // changing all three places.
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Doklad"), 90);
  // The record number is added as a column but kept out of sight; AddColumn returns the index that
  // SetColumnVisible needs.
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

// Stops at the first line the rules refuse and returns false. Lines handed over before it are not
// undone here, so that is left to the caller. A document without lines returns true.
bool TSMP_PenaznyDokladPrehlad::FUctujDoklad(int nCislo) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params p{{QStringLiteral("c"), nCislo}};
  const TSYS_Result h = c.Exec(
      QStringLiteral("SELECT datum, ucet, utvar, okruh, partner, parznak FROM ksz.smp_pen_doklad WHERE cislo_subjektu = :c"),
      p);
  // Lines are posted in the order of their numbers, so the refusal that stops a document is that
  // of its lowest refused line.
  const TSYS_Result l = c.Exec(QStringLiteral("SELECT riadok, operacia, kontacia, partner, parznak, sadzba, suma, parovy, "
                                              "zal_suma, ucet, utvar, okruh FROM ksz.smp_pen_polozka "
                                              "WHERE cislo_subjektu = :c ORDER BY riadok"),
                               p);
  const auto I = [&](int nRow, int nCol) { return int(l.AsInteger(nRow, nCol)); };
  for (int i = 0; i < l.RowCount(); ++i) {
    // A new record for each line, so no value carries over from the line before. Reading header
    // row 0 without a check relies on the foreign key: a line cannot exist without its header.
    TUCT_RiadokDokladu r;
    r.nDoklad = nCislo;
    r.nRiadok = I(i, 0);
    r.sOperacia = l.AsString(i, 1).trimmed();
    r.nKontacia = I(i, 2);
    // The header's account, unit, area, partner and pairing symbol go into the Dokladu fields,
    // beside the line's own values set below. Neither replaces the other here, even when the line
    // holds the default 0 or an empty text.
    r.nUcetDokladu = int(h.AsInteger(0, 1));
    r.nUtvarDokladu = int(h.AsInteger(0, 2));
    r.nOkruhDokladu = int(h.AsInteger(0, 3));
    r.nPartnerDokladu = int(h.AsInteger(0, 4));
    r.sParznakDokladu = h.AsString(0, 5);
    r.nPartner = I(i, 3);
    r.sParznak = l.AsString(i, 4);
    r.nSadzba = I(i, 5);
    // Amounts are read as currency and not through I, which would drop the decimals of a
    // numeric(19,4) value.
    r.nSuma = l.AsCurrency(i, 6);
    // The table stores a date without a time, so the posting date is set to midnight.
    r.dDatum = QDateTime(h.AsDate(0, 0), QTime(0, 0));
    r.nParovy = I(i, 7);
    r.nZalSuma = l.AsCurrency(i, 8);
    r.nUcet = I(i, 9);
    r.nUtvar = I(i, 10);
    r.nOkruh = I(i, 11);
    if (!pravidla.FUctujRiadok(r))
      return false;
  }
  return true;
}

// The registered name is the same text that Install writes to trieda_prehlad, so a renamed class
// needs both changed.
KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_PenaznyDokladPrehlad);
