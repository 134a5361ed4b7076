/*
 * Fills a test database with sample documents that refer to partners, and with the relations
 * through which a partner's form can offer them as tabs. The constructor creates the tables,
 * classes, folders and relations first and then the documents, whose rows depend on them.
 * ChooseTabs and ChosenTabs write and read the stored choice of tabs, and ListedRefers reads what
 * a grid form lists. The grid form registered at the end is the one that class 9101 names in its
 * row.
 */
#include "system/ui/forms/FormTabsClient.h"

TFormTabsClient::TFormTabsClient() : TPartnerClient(3) {
  SampleModule::InstallKonfig(session.owner, {2026});
  // Relations 9201 to 9206 each set up a different case. 9201 goes through the header and 9202
  // through the lines, where the real column differs from the named one. 9203 leads to class 9005,
  // 9204 has an expression in place of a column name, 9205 leads to a class whose grid form name
  // is not registered here, and 9206 is assigned to folder 9005 instead of 9001.
  session.AsOwner(QStringLiteral(
      "CREATE TABLE ksz.smp_doklad (cislo_subjektu integer PRIMARY KEY, partner integer);"
      "CREATE TABLE ksz.smp_doklad_pol (cislo_objektu serial PRIMARY KEY, cislo_subjektu integer, partner integer);"
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, tabulka_hlavicka, tabulka_polozka, "
      "podla_obdobia) VALUES (9101, 'Vzorové doklady', 'D', 'TFTB_DokladPrehlad', 'ksz.smp_doklad', "
      "'ksz.smp_doklad_pol', 'N'), (9102, 'Doklady bez prehľadu', 'D', 'TFTB_Neexistuje', 'ksz.smp_doklad', NULL, 'N');"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat) "
      "VALUES (9101, 'Vzorové doklady', 9101, 'D#####', 'A', 'N');"
      "INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, atribut_real, nazov_right, typ) VALUES "
      "(9201, 9101, 'ksz.smp_doklad.partner', NULL, 'Doklady partnera', 'S'), "
      "(9202, 9101, 'ksz.smp_doklad_pol.partner_x', 'ksz.smp_doklad_pol.partner', 'Doklady v položkách', 'P'), "
      "(9203, 9005, 'ksz.smp_konfig.partner', NULL, 'Karta roka', 'S'), "
      "(9204, 9101, 'ksz.smp_doklad.partner = 0) OR (1 = 1', NULL, 'Chybný vzťah', 'S'), "
      "(9205, 9102, 'ksz.smp_doklad.partner', NULL, 'Bez prehľadu', 'S'), "
      "(9206, 9101, 'ksz.smp_doklad.partner', NULL, 'Iná zložka', 'S');"
      "INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES "
      "(9201, 9001), (9202, 9001), (9203, 9001), (9204, 9001), (9205, 9001), (9206, 9005);"));
  // Header and line partners differ on purpose. P00001 is in the headers of D00001, D00003 and
  // X00001 but in the lines of D00002 and X00001. X00001 lies in folder 9001, not 9101, and a null
  // sPolozka means a document without lines.
  const struct {
    const char* sRefer;
    int nZlozka;
    const char* sPartner;
    const char* sPolozka;
  } aDoklady[] = {{"D00001", 9101, "P00001", "P00003"},
                  {"D00002", 9101, "P00002", "P00001"},
                  {"D00003", 9101, "P00001", nullptr},
                  {"X00001", 9001, "P00001", "P00001"}};
  for (const auto& d : aDoklady) {
    // The register row comes first because its generated number is the key of the header and line
    // rows.
    const int nCS = Owner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, "
                                         "datum_zmeny, vytvoril, zmenil) VALUES (:z, 2026, :r, :r, localtimestamp, "
                                         "localtimestamp, 0, 0) RETURNING cislo_subjektu"),
                          {{QStringLiteral("z"), d.nZlozka}, {QStringLiteral("r"), QString::fromLatin1(d.sRefer)}})
                        .toInt();
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_doklad (cislo_subjektu, partner) VALUES (:cs, :p)"),
                       {{QStringLiteral("cs"), nCS}, {QStringLiteral("p"), Cislo(QString::fromLatin1(d.sPartner))}});
    if (d.sPolozka)
      session.owner.Exec(
          QStringLiteral("INSERT INTO ksz.smp_doklad_pol (cislo_subjektu, partner) VALUES (:cs, :p)"),
          {{QStringLiteral("cs"), nCS}, {QStringLiteral("p"), Cislo(QString::fromLatin1(d.sPolozka))}});
  }
}

// Replaces the choice for folder 9001 instead of adding to it; an empty list leaves the folder
// with no tabs chosen.
void TFormTabsClient::ChooseTabs(const QList<int>& aVztahy) {
  session.owner.Exec(QStringLiteral("DELETE FROM ksz.zalozky WHERE cislo_zlozky = 9001"));
  for (int nVztah : aVztahy)
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.zalozky (cislo_zlozky, zdroj_vztah) VALUES (9001, :v)"),
                       {{QStringLiteral("v"), nVztah}});
}

// Sorted by relation number, not by the order of choosing: 9203 and 9201 chosen in that order read
// back as 9201, 9203.
QList<int> TFormTabsClient::ChosenTabs(int nZlozka) {
  const TSYS_Result r = session.owner.Exec(
      QStringLiteral("SELECT zdroj_vztah FROM ksz.zalozky WHERE cislo_zlozky = :z ORDER BY zdroj_vztah"),
      {{QStringLiteral("z"), nZlozka}});
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.Value(i, 0).toInt();
  return a;
}

QStringList ListedRefers(const TSYS_PrehladGridForm& prehlad) {
  QStringList a;
  // Walking the records moves the dataset's position, hence the cast; afterwards the form stands
  // on its last record.
  TSYS_DataSet& ds = const_cast<TSYS_DataSet&>(prehlad.Hlavicka);
  // A dataset that is not open gives an empty list, the same as one without records.
  if (!ds.Active())
    return a;
  // Record numbers run from 1 to RecordCount().
  for (int i = 1; i <= ds.RecordCount(); ++i) {
    ds.SetRecNo(i);
    a << ds.FieldByName(QStringLiteral("refer")).AsString();
  }
  return a;
}

TFTB_DokladPrehlad::TFTB_DokladPrehlad() {
  // The left join keeps documents that have no register row. The subquery counts lines per
  // document, so D00003 gets 0 without dropping out.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov, ksz.smp_doklad.cislo_subjektu, "
                     "(SELECT count(*) FROM ksz.smp_doklad_pol p WHERE p.cislo_subjektu = "
                     "ksz.smp_doklad.cislo_subjektu) AS pocet_riadkov"),
      QStringLiteral("  FROM ksz.smp_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_doklad.cislo_subjektu"),
      QStringLiteral(" ORDER BY subjekty.refer")};
  // The names must match the result columns of the query; pocet_riadkov is selected but gets no
  // grid column.
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Referencia"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 200);
  DevGrid->AddColumn(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70);
}

// Class 9101 refers to this form by its name as text, so renaming it means changing the inserted
// row too.
KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TFTB_DokladPrehlad);
