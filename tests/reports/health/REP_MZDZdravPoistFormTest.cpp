#include "ZdravDialog.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QDate Datum(const TZdravDialog& d, const char* sPole) { return d.f.tblParam.FieldByName(S(sPole)).AsDate(); }

// The export as the user runs it: the kind picked by the arrow keys, the button
// pressed by the space bar.
void Export(TZdravDialog& d, const char* sDruh) {
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbTyp_Vykazu, S(sDruh), TKlavesnica::TOdchod::Tab));
  d.f.btnExport->setFocus();
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
}

// An element of the schema's record: its name, whether it may be left out, and
// the restriction's base, fraction digits and maximum.
struct TPrvok {
  QString sNazov, sZaklad, sMax;
  bool bPovinny = true;
  int nDesatinne = -1;
};

// The elements of each record sequence of the schema (Identification, ...).
QHash<QString, QList<TPrvok>> Sekvencie(const QString& sXsd) {
  QFile f(sXsd);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sXsd.toStdString();
  QXmlStreamReader x(&f);
  QHash<QString, QList<TPrvok>> a;
  const QStringList aZaznamy{S("Identification"), S("CorporateBody"), S("InsuranceBody"), S("PersonData")};
  QString sZaznam;
  int nHlbka = 0, nZaznamHlbka = 0;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isEndElement() && --nHlbka < nZaznamHlbka)
      sZaznam.clear();
    if (!x.isStartElement())
      continue;
    ++nHlbka;
    const QString sMeno = x.attributes().value(S("name")).toString();
    if (x.name() == S("element") && aZaznamy.contains(sMeno)) {
      sZaznam = sMeno;
      nZaznamHlbka = nHlbka;
    } else if (x.name() == S("element") && !sZaznam.isEmpty()) {
      a[sZaznam].append({sMeno, {}, {}, x.attributes().value(S("minOccurs")) != S("0")});
    } else if (!sZaznam.isEmpty() && !a[sZaznam].isEmpty()) {
      TPrvok& p = a[sZaznam].last();
      if (x.name() == S("restriction"))
        p.sZaklad = x.attributes().value(S("base")).toString();
      else if (x.name() == S("fractionDigits"))
        p.nDesatinne = x.attributes().value(S("value")).toInt();
      else if (x.name() == S("maxInclusive") && p.sZaklad == S("xs:decimal"))
        p.sMax = x.attributes().value(S("value")).toString();
    }
  }
  return a;
}

} // namespace

// Batch 514 of November 2026 "aditívny" and of November 2022 "nový" for insurer
// 25 branch 00, byte for byte: ISO-8859-2, CR LF, "|"; the header's identifier 2500
// and kind "O" also for "aditívny"; the account 7-123 as 000007 and 123; the
// employee without a birth number in the totals only; seventeen fields from 2023
// (no top-up "1" and "0", a top-up of 4.20 "0" and 4.20), fifteen before.
TEST(REP_MZDZdravPoistForm, BatchAsItsGolden) {
  const struct {
    int nRok;
    const char *sDruh, *sSubor;
  } aPripady[] = {{2026, "aditívny", "O5142611.001"}, {2022, "nový", "N5142211.001"}};
  for (const auto& p : aPripady) {
    TZdravDialog d(p.nRok, 11);
    ASSERT_TRUE(d.bInit) << p.nRok;
    d.Zamestnanci(11);
    Export(d, p.sDruh);
    EXPECT_EQ(d.Subor(S(p.sSubor)), CitajSubor(SourceDir() + S("/tests/reports/health/golden/") + S(p.sSubor)))
        << p.sSubor;
    EXPECT_EQ(d.Spravy(), QStringList{S("Bol vytvorený súbor \r\r") + d.Cesta(S(p.sSubor)) +
                                      S("\r\r( treba ho poslať do zdravotnej poisťovne )")});
    EXPECT_TRUE(SYS_ConnectionForm->SQLConnect.Value(S("SELECT to_regclass('zdrav_priloha') IS NULL")).toBool());
  }
}

// The golden batch of 2026 follows the insurers' XML form of 2023: the header has
// the fields of Identification, the employer those of CorporateBody, the totals
// those of InsuranceBody and each employee record those of PersonData, in order;
// every decimal element has its two decimals, the exempt income at most 500, an
// integer element no decimals, and only an element that may be left out is empty.
TEST(REP_MZDZdravPoistForm, GoldenBatchFollowsTheSchema) {
  const auto a = Sekvencie(SourceDir() + S("/tests/xsd/514-2023.xsd"));
  const QStringList aRiadky =
      QString::fromLatin1(CitajSubor(SourceDir() + S("/tests/reports/health/golden/O5142611.001")))
          .split(S("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(aRiadky.size(), 5);
  const QString aZaznamy[] = {S("Identification"), S("CorporateBody"), S("InsuranceBody"), S("PersonData"),
                              S("PersonData")};
  const QRegularExpression reDesatinne(S("^-?[0-9]+\\.[0-9]{2}$")), reCele(S("^-?[0-9]+$"));
  for (int i = 0; i < 5; ++i) {
    const QList<TPrvok>& aPrvky = a.value(aZaznamy[i]);
    const QStringList aPolia = aRiadky[i].split(u'|');
    ASSERT_EQ(aPolia.size(), aPrvky.size()) << aZaznamy[i].toStdString();
    for (int j = 0; j < aPolia.size(); ++j) {
      const TPrvok& p = aPrvky[j];
      const QString& s = aPolia[j];
      const std::string sKde = aZaznamy[i].toStdString() + "/" + p.sNazov.toStdString() + " = " + s.toStdString();
      if (s.isEmpty()) {
        EXPECT_FALSE(p.bPovinny) << sKde;
        continue;
      }
      if (p.sZaklad == S("xs:decimal") && p.nDesatinne == 2) {
        EXPECT_TRUE(reDesatinne.match(s).hasMatch() || (s == S("0") && p.sNazov == S("DepositOffEmployeeAdd")))
            << sKde;
      }
      if (p.sZaklad == S("xs:integer")) {
        EXPECT_TRUE(reCele.match(s).hasMatch()) << sKde;
      }
      if (!p.sMax.isEmpty()) {
        EXPECT_LE(s.toDouble(), p.sMax.toDouble()) << sKde;
      }
    }
  }
  EXPECT_EQ(a.value(S("PersonData")).value(14).sNazov, S("BaseOfAssessKurzarbeit"));
}

// The defaults: the payroll month's report (December once the year is closed), its
// date of issue on the issue day of the month after it unless today is earlier, the
// payment date on the pay day of the month after the chosen one or that month's last
// day; a month after the payroll month moves back to it; the first insurer, "nový",
// "Hlavnú stranu".
TEST(REP_MZDZdravPoistForm, DefaultsAndTheMonthClamp) {
  {
    TZdravDialog d(2026, 13);
    ASSERT_TRUE(d.bInit);
    EXPECT_EQ(d.f.cmbDo->currentIndex(), 11);
    EXPECT_EQ(Datum(d, "DATUM_VYPLATY"), QDate(2027, 1, 15));
    EXPECT_EQ(Datum(d, "DATUM_VYKAZU"), QDate(2027, 1, 10));
    EXPECT_EQ(d.f.cmbZostava->currentText(), S("25 - Poisťovňa 25"));
    EXPECT_EQ(d.f.cmbTyp_Vykazu->currentText(), S("nový"));
    EXPECT_EQ(d.f.cmbTyp->currentText(), S("Hlavnú stranu"));
  }
  TZdravDialog d(2026, 9);
  d.k.Konfiguracia({{S("denvyp"), S("31")}});
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  const struct {
    const char* sMesiac;
    int nMesiac;
    QDate dVyplata;
  } aPripady[] = {{"august", 8, QDate(2026, 9, 30)}, {"marec", 3, QDate(2026, 4, 30)},
                  {"január", 1, QDate(2026, 2, 28)}};
  for (const auto& p : aPripady) {
    ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbDo, S(p.sMesiac), TKlavesnica::TOdchod::Tab)) << p.sMesiac;
    EXPECT_EQ(d.f.Mesiac(), p.nMesiac) << p.sMesiac;
    EXPECT_EQ(Datum(d, "DATUM_VYPLATY"), p.dVyplata) << p.sMesiac;
  }
  // December is after the payroll month: the choice goes back to September.
  d.f.cmbDo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(d.f.cmbDo, Qt::Key_End);
  EXPECT_EQ(d.f.Mesiac(), 9);
  EXPECT_EQ(Datum(d, "DATUM_VYPLATY"), QDate(2026, 10, 31));
  EXPECT_EQ(TREP_MZDZdravPoistForm::DenDalsiehoMesiaca(2026, 11, S("31")), QDate(2026, 12, 31));
  EXPECT_EQ(Datum(d, "DATUM_VYKAZU"), QDate(2026, 10, 20));
}

// No pay day or no issue day in the configuration: the dialog does not open. An
// empty date of issue or payment date: its message and no file.
TEST(REP_MZDZdravPoistForm, MissingDaysAndDates) {
  for (const auto& [sStlpec, sSprava] :
       {std::pair{"denvyp", "Nie je vyplnený deň výplaty v konfigurácií miezd !"},
        {"denvys", "Nie je vyplnený deň vystavenia výkazov v konfigurácií miezd !"}}) {
    TZdravKlient k(2026, 11);
    k.Konfiguracia({{S(sStlpec), S(" ")}});
    TFormularHost h(k.home);
    TREP_MZDZdravPoistForm f;
    f.FormCreate();
    EXPECT_FALSE(f.FInit(930, 930)) << sStlpec;
    EXPECT_EQ(k.s.MessageTexts(), QStringList{S(sSprava)});
  }
  for (const auto& [sPole, sSprava] : {std::pair{"DATUM_VYKAZU", "Dátum vystavenia výkazu je povinný údaj !"},
                                       {"DATUM_VYPLATY", "Dátum výplaty je povinný údaj !"}}) {
    TZdravDialog d(2026, 11);
    d.Zamestnanci(11);
    d.f.tblParam.Edit();
    d.f.tblParam.FieldByName(S(sPole)).Clear();
    Export(d, "nový");
    EXPECT_EQ(d.Spravy(), QStringList{S(sSprava)});
    EXPECT_FALSE(QFile::exists(d.Cesta(S("N5142611.001"))));
  }
}

// A failing statement ends the export with its own text; the batch of the earlier
// export stays as it was. A name outside the character set is folded with a
// warning naming the record and the field.
TEST(REP_MZDZdravPoistForm, FailureKeepsTheOlderBatchAndNamesAreFolded) {
  TZdravDialog d(2026, 11);
  d.Zamestnanci(11);
  d.k.Firma({{S("firma_nazov"), S("Muñoz | syn s.r.o.")}});
  Export(d, "nový");
  const QByteArray aPrvy = d.Subor(S("N5142611.001"));
  EXPECT_TRUE(aPrvy.contains("|Munoz  syn s.r.o.|")) << aPrvy.constData();
  const QStringList aSpravy = d.Spravy();
  ASSERT_EQ(aSpravy.size(), 2);
  EXPECT_TRUE(aSpravy[0].contains(S("Zamestnávateľ, údaj názov: \"Munoz  syn s.r.o.\""))) << aSpravy[0].toStdString();
  d.k.s.AsOwner(S("ALTER TABLE ksz.mzd_vypocet RENAME COLUMN plat_13_14 TO plat_13_14_x"));
  d.k.Firma({{S("firma_nazov"), S("Iná s.r.o.")}});
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
  d.k.s.AsOwner(S("ALTER TABLE ksz.mzd_vypocet RENAME COLUMN plat_13_14_x TO plat_13_14"));
  const QStringList aChyba = d.Spravy();
  ASSERT_EQ(aChyba.size(), 1);
  EXPECT_TRUE(aChyba[0].contains(S("plat_13_14"))) << aChyba[0].toStdString();
  EXPECT_EQ(d.Subor(S("N5142611.001")), aPrvy);
}

// The monthly report, the notices and the annual summary propose 5 mm margins top
// and left, not fixed, so that the margins stored with the report win.
TEST(REP_MZDZdravPoistForm, MarginsProposed) {
  for (const char* sTrieda : {"TREP_MZDZdravPoistForm", "TREP_MZDOznamenieMinOdvodZPForm", "TREP_MZDOznamenieOPZPForm",
                              "TREP_MZDSuhrnnyZPForm"}) {
    const std::unique_ptr<TREP_ParamForm> f = TREP_ParamRegistry::Instance().Create(S(sTrieda));
    ASSERT_TRUE(f) << sTrieda;
    Currency nHore(1), nVlavo(1);
    bool bFix = true;
    EXPECT_TRUE(f->FMargins(nHore, nVlavo, bFix)) << sTrieda;
    EXPECT_EQ(nHore, Currency(5)) << sTrieda;
    EXPECT_EQ(nVlavo, Currency(5)) << sTrieda;
    EXPECT_FALSE(bFix) << sTrieda;
  }
}
