/*
 * Fills a test database with the sample partner class by plain SQL. Install creates the table and
 * the catalogue rows and has to run first, since AddPartners writes into that table and into
 * folder 9001.
 */
#include "support/SampleModule.h"

namespace SampleModule {

void Install(TSYS_Connection& owner) {
  // Meant to run once per database: only the typ_zlozky rows tolerate being there already, while a
  // second CREATE TABLE fails. Of the functions only 9001 gets a catalogue row here.
  owner.ExecScript(QStringLiteral(
      "CREATE TABLE ksz.smp_partner (cislo_subjektu integer PRIMARY KEY, ico varchar(12), obec varchar(50), "
      "psc varchar(6), email varchar(100), kredit numeric(19,4), datum_zmluvy date, stav char(1) DEFAULT 'Z');"
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia) "
      "VALUES (9001, 'Vzoroví partneri', 'S', 'TSMP_PartnerPrehlad', 'TSMP_PartnerForm', 'ksz.smp_partner', 'N');"
      "INSERT INTO ksz.modul (cislo_modulu, nazov, admin) VALUES (90, 'Vzorový modul', 'N');"
      "INSERT INTO ksz.typ_zlozky (cislo_typu, nazov) VALUES (1, 'Číselníky'), (8, 'Funkcie') ON CONFLICT DO NOTHING;"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9001, 'Vzoroví partneri', 9001, 'P#####', 'A', 'N', 'A');"
      "INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, param_okno, prehlad) "
      "VALUES (9001, 9001, 'Prepočet kreditu', 'TFNC_ParamForm', 'A');"
      "INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (90, 1, 9001), (90, 8, 9001);"));
}

void AddPartners(TSYS_Connection& owner, int nCount) {
  // One statement writes both tables, so each partner takes over the cislo_subjektu its
  // ksz.subjekty row has just received. The data follow from the code: P00007 gets ico 00055433,
  // Žilina (7 % 5 + 1 = 3), psc 081108, credit 87.5, date 2020-01-08 and stav 'Z'; numbers
  // divisible by 3 get 'R'. Numbering starts at 1 on each call, and lpad cuts numbers over five
  // digits, so nCount has to stay below 100000.
  owner.Exec(QStringLiteral(
                 "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                 "SELECT 9001, 2026, 'P' || lpad(i::text, 5, '0'), 'Partner ' || i, localtimestamp, localtimestamp, 0, 0 "
                 "FROM generate_series(1, :n) i RETURNING cislo_subjektu, refer) "
                 "INSERT INTO ksz.smp_partner (cislo_subjektu, ico, obec, psc, kredit, datum_zmluvy, stav) "
                 "SELECT cislo_subjektu, lpad((substr(refer, 2)::int * 7919 % 100000000)::text, 8, '0'), "
                 "(ARRAY['Bratislava','Košice','Žilina','Banská Bystrica','Prešov'])[substr(refer, 2)::int % 5 + 1], "
                 "'0' || (81101 + substr(refer, 2)::int % 900), (substr(refer, 2)::int % 1000) * 12.5, "
                 "DATE '2020-01-01' + substr(refer, 2)::int % 2000, CASE WHEN substr(refer, 2)::int % 3 = 0 THEN 'R' ELSE 'Z' END "
                 "FROM s"),
             {{QStringLiteral("n"), nCount}});
}

} // namespace SampleModule
