#include "SocPoistDialog.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SuborTestu.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TStlpce = TSocPoistKlient::TStlpce;

// A prepared-by name of 35 characters whose 30th is followed by a blank.
const char* const sDlhyZostavil = "Jana Nováková-Mzdová, učtáreň  A&B";

// The month's rows every golden file is written from: an employee with hours,
// strike and other days, a trainer; an agreement with a mask of "2" and a "0", a
// short-time work base and bases but no hours; a contract ended the month before
// that still has an employer's premium, whose birth number for social insurance is
// filled, and an excluded period running through the month; a kind "006" row and
// an ended contract without premiums, neither reported.
void Riadky(TSocPoistKlient& k, int nMesiac) {
  const QDate dPrvy(k.nRok, nMesiac, 1);
  const auto a = k.Zamestnanec(S("Adamová Anna"), S("8551011234"));
  k.Zmluva(a, 1, S("001"));
  TStlpce aZaklady;
  for (const char* s : {"nem", "sta", "inv", "nez", "ura", "gar", "rez"})
    aZaklady.append({S("zakfond_") + QLatin1String(s), S("1234.5")});
  k.Uvazok(a, nMesiac, 1, S("001"),
           aZaklady + TStlpce{{S("fond_nem"), S("17.28")}, {S("fond_nem_pod"), S("17.28")}, {S("fond_sta"), S("49.38")},
                              {S("fond_sta_pod"), S("172.83")}, {S("fond_inv"), S("37.04")}, {S("fond_inv_pod"), S("37.04")},
                              {S("fond_nez"), S("12.35")}, {S("fond_nez_pod"), S("6.17")}, {S("fond_ura_pod"), S("9.88")},
                              {S("fond_gar_pod"), S("3.09")}, {S("fond_rez_pod"), S("58.64")}, {S("d_kal"), 30},
                              {S("d_kal_bez_pr"), 27}, {S("d_kal_ost"), 5}, {S("h_odp"), 152}, {S("icpv"), S("100200300400")},
                              {S("typ_zam"), S("ZEC")}, {S("trener"), S("A")}});
  k.Vypocet(a, nMesiac, 1, {{S("d_str_nk"), 3}, {S("h_nah"), 8}});

  const auto b = k.Zamestnanec(S("Bartoš Ján"), S("9001012222"));
  k.Zmluva(b, 1, S("004"));
  k.Uvazok(b, nMesiac, 1, S("004"),
           {{S("rozsahsp"), S("1201111")}, {S("zakfond_nem"), 300}, {S("zakfond_sta"), 300}, {S("zakfond_inv"), 300},
            {S("zakfond_nez"), 300}, {S("zakfond_pfp"), 100}, {S("fond_sta"), S("12.00")}, {S("fond_sta_pod"), S("42.00")},
            {S("fond_pfp_pod"), S("-0.125")}, {S("kurzarbeit"), S("A")}, {S("d_kal"), 30}, {S("d_kal_bez_pr"), 30},
            {S("typ_zam"), S("ZECD2")}});
  k.Vypocet(b, nMesiac, 1);

  const auto c = k.Zamestnanec(S("Čierna Eva"), S("9055013333"));
  k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rc_sp = '9055019999' WHERE cislo_subjektu = :p"),
                 {{S("p"), c.nPracovnik}});
  k.m.Hlavicka(904, S("ksz.mzd_deti_hlavicka"), {{S("pracovnik"), c.nPracovnik}});
  k.s.owner.Exec(S("UPDATE ksz.mzd_deti_hlavicka SET sp_datum_od = :od, sp_datum_do = :do WHERE pracovnik = :p"),
                 {{S("od"), dPrvy.addDays(-20)}, {S("do"), dPrvy.addMonths(1).addDays(9)}, {S("p"), c.nPracovnik}});
  k.Zmluva(c, 2, S("001"), dPrvy.addDays(-10));
  k.Uvazok(c, nMesiac, 2, S("001"), {{S("fond_nem_pod"), S("1000000.4")}, {S("d_kal"), 0}, {S("typ_zam"), S("ZEC")}});
  k.Vypocet(c, nMesiac, 2);

  const auto d = k.Zamestnanec(S("Dvořák Dušan"), S("8001014444"));
  k.Zmluva(d, 1, S("006"));
  k.Uvazok(d, nMesiac, 1, S("006"), {{S("zakfond_nem"), 500}, {S("fond_nem_pod"), 7}});
  k.Vypocet(d, nMesiac, 1);
  k.Zmluva(d, 2, S("001"), dPrvy.addDays(-1));
  k.Uvazok(d, nMesiac, 2, S("001"), {{S("zakfond_nem"), 500}});
}

// The dialog of month nMesiac of nRok with its rows, the firm "Novák & syn
// <s.r.o.>" with its variable symbol of ten digits, the long prepared-by name and
// the fill-in date 5 December nRok.
struct TVykaz : TSocPoistDialog {
  TVykaz(int nRok, int nMesiac, bool bOpravny) : TSocPoistDialog(nRok, 13) {
    k.Konfiguracia({{S("icz"), S("1234567890")}});
    k.Firma(S("Novák & syn <s.r.o.>"));
    Riadky(k, nMesiac);
    Mesiac(nMesiac);
    f.cmbTyp_Vykazu->setCurrentIndex(bOpravny ? 1 : 0);
    f.edtVyplnil->setText(S(sDlhyZostavil));
    f.tblParam.FieldByName(S("VYPLNENIE")).SetAsDateTime(QDateTime(QDate(nRok, 12, 5), QTime()));
  }
};

QString Vzor(const QString& sNazov, const QByteArray& aObsah) {
  return GoldenDiff(S("tests/reports/insurance/golden/") + sNazov, aObsah);
}

// Well formed, as xmllint reads it (the agency's schemas before 2026 are not at hand).
QString Chyba(const QString& sSubor) { return RunTool(S("xmllint"), {S("--noout"), sSubor}); }

} // namespace

// Each version's file from the same month's rows, byte for byte as reviewed against
// the schema versions' tables: the corrective November 2026 with the trainer and
// the days without absences, October 2024 with hours and no trainer, June 2022
// with neither, February 2022 still mvpp2021 (its kurzarbeit row without pfp, its
// short-time work premium out of the total) like September 2021.
TEST(REP_MZDSocPoistXml, EachVersionsFileFromTheMonthsRows) {
  const struct {
    int nRok, nMesiac;
    bool bOpravny;
    const char* sSubor;
  } aPripady[] = {{2026, 11, true, "vzor_MVPP_202611_O.xml"},
                  {2024, 10, false, "vzor_MVPP_202410_R.xml"},
                  {2022, 6, false, "vzor_MVPP_202206_R.xml"},
                  {2022, 2, false, "vzor_MVPP_202202_R.xml"},
                  {2021, 9, false, "vzor_MVPP_202109_R.xml"}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sSubor);
    TVykaz d(p.nRok, p.nMesiac, p.bOpravny);
    const QByteArray a = d.Export(S(p.sSubor));
    EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(S(p.sSubor))});
    EXPECT_EQ(Vzor(S(p.sSubor), a), QString());
    EXPECT_EQ(p.nRok == 2026 ? d.Schema2026(S(p.sSubor)) : Chyba(d.Xml(S(p.sSubor))), QString());
    EXPECT_EQ(d.f.sTypVykazu, (p.nRok == 2022 && p.nMesiac == 2) || p.nRok == 2021 ? S("0121") : S("0322"));
  }
}

// A month without rows is refused, the older file left as it was; a month with rows
// but without an IBAN warns and has no account block, without a fill-in date no date
// element, and the file is valid against the schema.
TEST(REP_MZDSocPoistXml, EmptyMonthRefusedAndWarnsWithoutIban) {
  TSocPoistDialog d(2026, 13);
  d.k.Konfiguracia({{S("iban"), QVariant()}, {S("icz"), S("1234567890")}});
  d.Mesiac(3);
  d.f.edtVyplnil->setText(S("Eva Mzdárová"));
  d.f.tblParam.FieldByName(S("VYPLNENIE")).Clear();
  const QString sSubor = S("vzor_MVPP_202603_R.xml");
  ZapisSubor(d.Xml(sSubor), "stary");
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(),
            QStringList{S("E: Za zvolený mesiac nie je žiadny zamestnanec na výkaz, výkaz nebol vytvorený !")});

  Riadky(d.k, 3);
  d.Mesiac(3);
  d.f.tblParam.FieldByName(S("VYPLNENIE")).Clear();
  const QString s = QString::fromUtf8(d.Export(sSubor));
  EXPECT_EQ(d.Spravy(), QStringList({S("W: POZOR - IBAN číslo účtu v konfigurácií miezd nie je vyplnené, výkaz bol "
                                       "vytvorený bez účtu IBAN !"),
                                     S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)}));
  EXPECT_FALSE(s.contains(S("<ucet>")));
  EXPECT_TRUE(s.contains(S("        <zostavil>")) && !s.contains(S("<datum>"))) << s.toStdString();
  EXPECT_EQ(d.Schema2026(sSubor), QString());
}

// The formats: amounts with two decimals and a dot, halves away from zero; dates.
TEST(REP_MZDSocPoistXml, AmountsAndDates) {
  const struct {
    const char* sSuma;
    const char* sText;
  } aSumy[] = {{"1234.5", "1234.50"}, {"-0.125", "-0.13"}, {"0.125", "0.13"}, {"-3", "-3.00"}, {"0", "0.00"},
               {"1000000", "1000000.00"}};
  for (const auto& s : aSumy)
    EXPECT_EQ(TREP_MZDSocPoistXml::Suma(Currency(S(s.sSuma))), S(s.sText)) << s.sSuma;
  EXPECT_EQ(TREP_MZDSocPoistXml::Datum(QDate(2026, 1, 5)), S("05.01.2026"));
  EXPECT_EQ(TREP_MZDSocPoistXml::Datum(QDate()), QString());
}

// The version by the report month: the first of each and the last before it.
TEST(REP_MZDSocPoistXml, VersionByMonth) {
  const struct {
    int nRok, nMesiac;
    const char* sVerzia;
  } aPripady[] = {{2012, 12, ""},         {2013, 1, "mvpp2013"},  {2013, 12, "mvpp2013"}, {2014, 1, "mvpp2016"},
                  {2018, 6, "mvpp2016"},  {2018, 7, "mvpp2018"},  {2020, 3, "mvpp2018"}, {2020, 4, "mvpp2019"},
                  {2020, 12, "mvpp2019"}, {2021, 1, "mvpp2021"},  {2022, 2, "mvpp2021"}, {2022, 3, "mvpp2022"},
                  {2022, 12, "mvpp2022"}, {2023, 1, "mvpp2023"},  {2025, 12, "mvpp2023"}, {2026, 1, "mvpp2026"},
                  {2030, 6, "mvpp2026"}};
  for (const auto& p : aPripady) {
    const TREP_MvppVerzia* v = TREP_MvppVerzia::Pre(p.nRok, p.nMesiac);
    EXPECT_EQ(v ? v->Nazov() : QString(), S(p.sVerzia)) << p.nRok << '/' << p.nMesiac;
  }
}

// What refuses the export, each leaving an older file as it was: an empty pay day
// or contact field (the first empty one named), a version without its delivered
// namespace, the employer's data and the rows the schema of 2026 refuses, a surname
// or a prepared-by name of blanks; an XML folder that cannot be written is reported.
TEST(REP_MZDSocPoistXml, RefusedExportsLeaveTheOlderFile) {
  TSocPoistDialog d(2026, 13);
  d.Mesiac(4);
  d.f.edtVyplnil->setText(S("Eva Mzdárová"));
  const QString sSubor = S("vzor_MVPP_202604_R.xml");
  const auto pole = [&d](const char* s) -> TSYS_Field& { return d.f.tblParam.FieldByName(S(s)); };
  const struct {
    const char* sPole;
    const char* sSprava;
  } aPolia[] = {{"DEN_VYPLATY", "Deň výplaty je povinný údaj !"},
                {"FO_PRIEZVISKO", "Priezvisko osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
                {"FO_MENO", "Meno osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
                {"FO_TEL", "Telefón osoby, ktorá plní povinnosti voči SP, je povinný údaj !"},
                {"FO_MAIL", "E-mail osoby, ktorá plní povinnosti voči SP, je povinný údaj !"}};
  for (const auto& p : aPolia) {
    ZapisSubor(d.Xml(sSubor), "stary");
    if (!d.f.tblParam.Editing())
      d.f.tblParam.Edit();
    const QVariant v = pole(p.sPole).Value();
    pole(p.sPole).Clear();
    EXPECT_EQ(d.Export(sSubor), QByteArray("stary")) << p.sPole;
    EXPECT_EQ(d.Spravy(), QStringList{S("E: ") + S(p.sSprava)});
    d.f.tblParam.Edit();
    pole(p.sPole).SetValue(v);
  }
  // What the schema refuses of the employer's data or the rows, each named.
  const struct {
    const char* sSql;
    const char* sSprava;
  } aData[] = {{"UPDATE ksz.mzd_konfig_modul SET icz = '12345678' WHERE rok = 2026",
                "Variabilný symbol zamestnávateľa v konfigurácií miezd musí mať 10 číslic, výkaz nebol vytvorený !"},
               {"UPDATE ksz.firma SET ico = '3612345X' WHERE rok = 2026",
                "IČO firmy musí mať 8 až 12 číslic, výkaz nebol vytvorený !"},
               {"UPDATE ksz.firma SET firma_nazov = '  ' WHERE rok = 2026",
                "Názov firmy nie je vyplnený, výkaz nebol vytvorený !"},
               {"UPDATE ksz.mzd_uvazok SET typ_zam = '' WHERE mesiac = 4",
                "Zamestnanec s rodným číslom 8551011234 nemá typ zamestnanca, výkaz nebol vytvorený !"}};
  Riadky(d.k, 4);
  for (const auto& p : aData) {
    d.k.Konfiguracia({{S("icz"), S("1234567890")}});
    d.k.Firma(S("Alfa s.r.o."));
    d.k.s.owner.Exec(S("UPDATE ksz.mzd_uvazok SET typ_zam = 'ZEC' WHERE mesiac = 4 AND coalesce(typ_zam, '') = ''"));
    d.k.s.owner.Exec(S(p.sSql));
    ZapisSubor(d.Xml(sSubor), "stary");
    EXPECT_EQ(d.Export(sSubor), QByteArray("stary")) << p.sSql;
    EXPECT_EQ(d.Spravy(), QStringList{S("E: ") + S(p.sSprava)});
  }
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_uvazok SET typ_zam = 'ZEC' WHERE mesiac = 4 AND coalesce(typ_zam, '') = ''"));
  // A surname or a prepared-by name of blanks is refused like an empty one.
  d.f.tblParam.Edit();
  const QVariant vPriezvisko = pole("FO_PRIEZVISKO").Value();
  pole("FO_PRIEZVISKO").SetAsString(S("   "));
  ZapisSubor(d.Xml(sSubor), "stary");
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Priezvisko osoby, ktorá plní povinnosti voči SP, je povinný údaj !")});
  d.f.tblParam.Edit();
  pole("FO_PRIEZVISKO").SetValue(vPriezvisko);
  d.f.edtVyplnil->setText(S("   "));
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Vyplnil je povinný údaj, výkaz nebol vytvorený !")});
  d.f.edtVyplnil->setText(S("Eva Mzdárová"));
  EXPECT_TRUE(d.Export(sSubor).contains("<priezvisko>"));
  d.Spravy();
  EXPECT_EQ(d.Schema2026(sSubor), QString());

  ZapisSubor(d.Xml(sSubor), "stary");
  d.k.s.AsOwner(S("DELETE FROM ksz.vykaz_adresy WHERE verzia = 'mvpp2026'"));
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Menný priestor XML pre verziu mvpp2026 nie je zadaný !")});

  d.Mesiac(4);
  d.k.Konfiguracia({{S("icz"), S("1234567890")}});
  d.k.s.AsOwner(S("INSERT INTO ksz.vykaz_adresy VALUES ('MVPP', 'mvpp2026', 'http://socpoist.test.invalid', 'test')"));
  // A file where the folder should be (the tests' user may write anywhere).
  QDir(d.k.home.File(S("XML"))).removeRecursively();
  ZapisSubor(d.k.home.File(S("XML")), "subor");
  d.f.btnExportClick();
  const QStringList aSpravy = d.Spravy();
  ASSERT_EQ(aSpravy.size(), 1);
  EXPECT_TRUE(aSpravy[0].startsWith(S("E: "))) << aSpravy[0].toStdString();
  EXPECT_EQ(CitajSubor(d.k.home.File(S("XML"))), QByteArray("subor"));
}

// A year without its firm and payroll configuration rows: refused for the missing
// variable symbol, the older file left as it was.
TEST(REP_MZDSocPoistXml, YearWithoutFirmAndConfiguration) {
  TSocPoistDialog d(2026, 13);
  Riadky(d.k, 7);
  d.Mesiac(7);
  d.k.s.AsOwner(S("DELETE FROM ksz.firma WHERE rok = 2026; DELETE FROM ksz.mzd_konfig_modul WHERE rok = 2026"));
  const QString sSubor = S("vzor_MVPP_202607_R.xml");
  ZapisSubor(d.Xml(sSubor), "stary");
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Variabilný symbol zamestnávateľa v konfigurácií miezd musí mať 10 číslic, "
                                      "výkaz nebol vytvorený !")});
}

namespace {

// The configuration's bank "Tatra banka, a.s." (code 1100) and account number, as
// the schemas before 2021 name them.
} // namespace

// The schemas before 2021 from the same month's rows, byte for byte as reviewed
// against their tables: the xmlns last, no icpv, rozsahSP always as it stands, no
// pfp (its premium out of the total and its row's ended contract not kept), the
// calendar days; 2014 to 2020 with the bank's name before the IBAN; 2013 with icz,
// the bank's name and code and the account number, without pay day, contact person,
// other days or excluded period. Each version from its first month or its last.
TEST(REP_MZDSocPoistXml, OlderVersionsFileFromTheMonthsRows) {
  const struct {
    int nRok, nMesiac;
    bool bOpravny;
    const char* sSubor;
    const char* sKod;
  } aPripady[] = {{2013, 12, false, "vzor_MVPP_201312_R.xml", "0113"},
                  {2018, 5, true, "vzor_MVPP_201805_O.xml", "0114"},
                  {2018, 8, false, "vzor_MVPP_201808_R.xml", "0114"},
                  {2020, 2, false, "vzor_MVPP_202002_R.xml", "0114"},
                  {2020, 5, false, "vzor_MVPP_202005_R.xml", "0114"}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sSubor);
    TVykaz d(p.nRok, p.nMesiac, p.bOpravny);
    d.k.Banka();
    const QByteArray a = d.Export(S(p.sSubor));
    EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(S(p.sSubor))});
    EXPECT_EQ(Vzor(S(p.sSubor), a), QString());
    EXPECT_EQ(Chyba(d.Xml(S(p.sSubor))), QString());
    EXPECT_EQ(d.f.sTypVykazu, S(p.sKod));
  }
}

// Without an IBAN: from 2014 no account block even with a bank, the warning, the
// file written all the same; 2013 keeps its account block, empty values included,
// and gives no warning. Without a delivered namespace nothing is written.
TEST(REP_MZDSocPoistXml, OlderVersionsWithoutIbanOrNamespace) {
  {
    TSocPoistDialog d(2015, 13);
    d.k.Banka();
    d.k.Konfiguracia({{S("iban"), QVariant()}});
    d.Mesiac(6);
    const QString sSubor = S("vzor_MVPP_201506_R.xml");
    const QString s = QString::fromUtf8(d.Export(sSubor));
    EXPECT_EQ(d.Spravy(), QStringList({S("W: POZOR - IBAN číslo účtu v konfigurácií miezd nie je vyplnené, výkaz bol "
                                         "vytvorený bez účtu IBAN !"),
                                       S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)}));
    EXPECT_FALSE(s.contains(S("ucet>"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("xmlns=\"http://socpoist.test.invalid/xsd/mvpp2016\">"))) << s.toStdString();
  }
  {
    TSocPoistDialog d(2015, 13);
    d.Mesiac(6);
    const QString s = QString::fromUtf8(d.Export(S("vzor_MVPP_201506_R.xml")));
    d.Spravy();
    EXPECT_TRUE(s.contains(S("        <ucet>\r\n            <nazovSidloBanky></nazovSidloBanky>\r\n"
                             "            <iban>SK3111000000002612345678</iban>\r\n        </ucet>\r\n")))
        << s.toStdString();
  }
  TSocPoistDialog d(2013, 13);
  d.k.Konfiguracia({{S("iban"), QVariant()}});
  d.Mesiac(1);
  const QString sSubor = S("vzor_MVPP_201301_R.xml");
  const QString s = QString::fromUtf8(d.Export(sSubor));
  EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)});
  EXPECT_TRUE(s.contains(S("        <ucet>\r\n            <nazovSidloBanky></nazovSidloBanky>\r\n"
                           "            <kodBanky></kodBanky>\r\n            <cisloUctu></cisloUctu>\r\n        </ucet>\r\n")))
      << s.toStdString();

  ZapisSubor(d.Xml(sSubor), "stary");
  d.k.s.AsOwner(S("DELETE FROM ksz.vykaz_adresy WHERE verzia = 'mvpp2013'"));
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Menný priestor XML pre verziu mvpp2013 nie je zadaný !")});
}
