#include "payroll/pension_records/MZD_ELDPZaznam.h"
#include "payroll/pension_records/MZD_ExportELDP.h"
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "support/ReportTools.h"
#include "support/TempHome.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QDate D(int d, int m, int r) { return QDate(r, m, d); }

struct TRiadok {
  int nRok;
  const char* sZnak;
  QDate dOd, dDo;
  const char* sVz;
  const char* sVzVyluc = "0";
  int nDni = 0;
};

// Sheets saved by code as function 132 saves them, in a program folder of the test's
// own with its XML folder.
struct TExport {
  TClientSession s;
  TMzdyZamestnanci m{s, 6};
  TTempHome home;
  TExport() { QDir().mkpath(home.File(S("XML"))); }

  int Eldp(const QString& sPriezvisko, const QString& sOpravny, const QDate& dUkon, const QList<TRiadok>& aRiadky,
           const QDate& dNar = D(1, 2, 1970)) {
    const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(sPriezvisko);
    TMZD_ELDPZaznam e;
    e.Vytvor();
    EXPECT_TRUE(e.FReset(TMZD_ELDPZaznam::nZlozka));
    SetOdkaz(e.Hlavicka, S("pracovnik"), z.nPracovnik);
    const QList<std::pair<const char*, QVariant>> aPolia = {
        {"zmluva", 1}, {"opravny", sOpravny}, {"datum_odoslania", D(15, 1, 2026)},
        {"kontakt_priezvisko", S("Malá")}, {"kontakt_meno", S("Eva")}, {"kontakt_email", S("mzdy@firma.sk")},
        {"kontakt_telefon", S("0905123456")}, {"zam_icz", S("1234567890")}, {"zam_ico", S("36123456")},
        {"zam_nazov", S("A & B, s.r.o.")}, {"zam_ulica", S("Hlavná")}, {"zam_sup_cislo", S("")},
        {"zam_or_cislo", S("5")}, {"zam_obec", S("Žilina")}, {"zam_psc", S("01001")}, {"zec_rc", S("7002011234")},
        {"zec_priezvisko", sPriezvisko}, {"zec_meno", S("Ján")}, {"zec_povodne", S("")},
        {"zec_miesto_nar", S("Martin")}, {"zec_datum_nar", dNar}, {"zec_ulica", S("Krátka")},
        {"zec_sup_cislo", S("12")}, {"zec_or_cislo", S("3A")}, {"zec_obec", S("Martin")}, {"zec_psc", S("03601")},
        {"zec_stat", S("SK")}, {"zec_zac_ppv", D(1, 5, 2006)}, {"zec_ukon_ppv", dUkon}};
    for (const auto& [sPole, v] : aPolia) {
      if (v.typeId() != QMetaType::QDate)
        e.Pole(sPole).SetAsString(v.toString());
      else if (v.toDate().isValid())
        e.Pole(sPole).SetAsDate(v.toDate());
      else
        e.Pole(sPole).Clear();
    }
    int nRiadok = 10;
    for (const TRiadok& r : aRiadky) {
      EXPECT_TRUE(e.FResetPolozka());
      e.PoleRiadku("riadok").SetAsInteger(nRiadok += 10);
      e.PoleRiadku("rok").SetAsInteger(r.nRok);
      e.PoleRiadku("znak").SetAsString(S(r.sZnak));
      if (r.dOd.isValid())
        e.PoleRiadku("obdobie_od").SetAsDate(r.dOd);
      if (r.dDo.isValid())
        e.PoleRiadku("obdobie_do").SetAsDate(r.dDo);
      e.PoleRiadku("vz").SetAsString(S(r.sVz));
      e.PoleRiadku("vz_vyluc").SetAsString(S(r.sVzVyluc));
      e.PoleRiadku("dni_vyluc").SetAsInteger(r.nDni);
      EXPECT_TRUE(e.PostPolozka()) << s.Messages().toStdString();
    }
    EXPECT_TRUE(e.FUpdate(true)) << s.Messages().toStdString();
    return e.nCislo_subjektu;
  }
  QStringList Subory() const { return QDir(home.File(S("XML"))).entryList(QDir::Files); }
};

} // namespace

// Two sheets in one file: the employer and contact of the first, a corrective sheet
// marked 1, an open relation lasting, crown amounts whole and euro amounts with cents,
// a year without sign and dates with its year and base alone, the firm's ampersand
// escaped. The file is the golden one and valid against the agency's schema.
TEST(MZD_ExportELDP, TwoSheetsInTheAgencysFile) {
  TExport t;
  const int nPrvy = t.Eldp(S("Novák"), S("A"), D(31, 12, 2010),
                           {{2007, "A", D(1, 1, 2007), D(31, 12, 2007), "152340"},
                            {2010, "A", D(1, 1, 2010), D(31, 3, 2010), "1234.5", "100.25", 12},
                            {2010, "", {}, {}, "0"}});
  const int nDruhy = t.Eldp(S("Horák"), S("N"), QDate(), {{2025, "A", D(1, 1, 2025), D(31, 12, 2025), "0"}});
  const QString sSubor = TMZD_ExportELDP::Exportuj({nPrvy, nDruhy});
  ASSERT_FALSE(sSubor.isEmpty()) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.MessageTexts(), QStringList{S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + sSubor});
  EXPECT_TRUE(QFileInfo(sSubor).fileName().contains(QRegularExpression(S("_eldp_\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.xml$"))))
      << sSubor.toStdString();
  EXPECT_EQ(XsdError(sSubor, S("ELDP-v2015_1.3.xsd")), QString());
  EXPECT_EQ(GoldenDiff(S("tests/payroll/pension_records/golden/eldp_dva.xml"), FileContent(sSubor)), QString());
}

// A sheet without the birth date or the relation's start refuses the file before
// its first byte, naming the sheet's place in the list; an older file stays.
TEST(MZD_ExportELDP, AnUnsetDateRefusesTheFile) {
  TExport t;
  const QString sStary = t.home.File(S("XML/stary_eldp.xml"));
  QFile f(sStary);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<stary/>");
  f.close();
  const int nDobry = t.Eldp(S("Novák"), S("N"), QDate(), {{2025, "A", D(1, 1, 2025), D(31, 12, 2025), "10"}});
  const int nBezNarodenia = t.Eldp(S("Horák"), S("N"), QDate(), {}, QDate());
  EXPECT_EQ(TMZD_ExportELDP::Exportuj({nDobry, nBezNarodenia}), QString());
  EXPECT_EQ(t.s.MessageTexts(), (QStringList{S("Riadok č. 2: dátum datNarodenia nie je vyplnený, export nie je možný !"),
                                             S("Export ELDP do XML nebol úspešný !")}));
  EXPECT_EQ(t.Subory(), QStringList{S("stary_eldp.xml")});
  EXPECT_EQ(FileContent(sStary), QByteArray("<stary/>"));
}

// The elements written only when their value is there: the employer's registry
// number, the birth surname and the retirement date, which opens the periods as an
// attribute; a surname with an ampersand and an apostrophe is escaped. The file
// stays valid against the agency's schema.
TEST(MZD_ExportELDP, TheOptionalElementsWhenSet) {
  TExport t;
  const int n = t.Eldp(S("Novák"), S("N"), D(31, 12, 2020),
                       {{2020, "A", D(1, 1, 2020), D(14, 8, 2020), "1400"},
                        {2020, "A", D(15, 8, 2020), D(31, 12, 2020), "1700"}});
  t.s.owner.Exec(S("UPDATE ksz.mzd_eldp_hlavicka SET zam_sup_cislo = '77', zec_povodne = 'O''Neil & syn', "
                   "zec_datum_dv = '2020-08-15', zec_stat = '' WHERE cislo_subjektu = :n"),
                 {{S("n"), n}});
  const QString sSubor = TMZD_ExportELDP::Exportuj({n});
  ASSERT_FALSE(sSubor.isEmpty()) << t.s.Messages().toStdString();
  EXPECT_EQ(XsdError(sSubor, S("ELDP-v2015_1.3.xsd")), QString());
  const QString sText = QString::fromUtf8(FileContent(sSubor));
  for (const char* s : {"      <ulica>Hlavná</ulica>\r\n      <supCislo>77</supCislo>\r\n      <oCislo>5</oCislo>\r\n",
                        "        <meno>Ján</meno>\r\n        <rodPriezvisko>O&apos;Neil &amp; syn</rodPriezvisko>\r\n"
                        "        <miestoNarodenia>Martin</miestoNarodenia>\r\n",
                        "          <psc>03601</psc>\r\n        </adresa>\r\n",
                        "      <obdobiaPoist datDovrseniaDV=\"15.08.2020\">\r\n"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
}
