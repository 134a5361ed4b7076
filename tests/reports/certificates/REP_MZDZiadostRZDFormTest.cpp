#include "reports/certificates/REP_MZDZiadostRZDForm.h"
#include "reports/certificates/TlacivoKlient.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/report/SYS_ReportPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The request typed by keys: the spouse's income split into its whole part and
// cents, the spouse not claimed without her surname, an empty date empty; ticked
// for the marked records with none marked, no sheet.
TEST(REP_MZDZiadostRZDForm, TypedRequestOfTheSettlement) {
  TTlacivo t;
  const int a = t.h.Zamestnanec("Adamová", "Jana", "8555141234");
  const int nZuc = t.Zuctovanie(a);
  TREP_MZDZiadostRZDForm f;
  f.FormCreate();
  f.nSubjektAkt = nZuc;
  ASSERT_TRUE(f.FInit(927, 927));
  EXPECT_EQ(f.lblZamestnanec->text(), S("Adamová - Adamová"));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  TKlavesnica::Napis(f.aPolia.value(S("edtManzelkaMeno")), S("Peter"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.aPolia.value(S("edtUhrnManzelka")), S("1234,5"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.aPolia.value(S("edtSumaDDS")), S("-12,3"), TKlavesnica::TOdchod::Tab);
  f.aPolia.value(S("chkDDS"))->setFocus();
  QTest::keyClick(f.aPolia.value(S("chkDDS")), Qt::Key_Space);
  TKlavesnica::Napis(f.aPolia.value(S("edtMesto")), S("Nitra"), TKlavesnica::TOdchod::Tab);
  f.FRun();
  EXPECT_EQ(t.h.k.t.Messages(), QString());
  const struct {
    const char *sPremenna, *sHodnota;
  } aCases[] = {{"MANZELKA_PRIJEM_CELE", "1234"}, {"MANZELKA_PRIJEM_DESATINNE", "50"}, {"SUMA_DDS_CELE", "-12"},
                {"SUMA_DDS_DESATINNE", "30"}, {"SUMA_UROKOV_CELE", "0"}, {"SUMA_UROKOV_DESATINNE", "00"},
                {"MANZELKA_MENO", "Peter"}, {"MANZELKA_UPLATNUJE", ""}, {"DDS", "x"}, {"DOCHODOK", ""},
                {"DATUM_ZACATIA_UROCENIA", ""}, {"DNA", "05.07.2026"}, {"MIESTO", "Nitra"}, {"ROK", "2025"},
                {"FIRMA", "Ryba s.r.o., Rybárska 7, 81101 Bratislava"}};
  for (const auto& c : aCases)
    EXPECT_EQ(t.Premenna(c.sPremenna), S(c.sHodnota)) << c.sPremenna;
  EXPECT_TRUE(t.Texty().contains(S("8555141234"))) << t.Texty().join(u'|').toStdString();
  EXPECT_EQ(t.Strany(), 1);
  TKlavesnica::Napis(f.aPolia.value(S("edtManzelkaPriezvisko")), S("Adam"), TKlavesnica::TOdchod::Tab);
  f.chkOznacene->setChecked(true);
  f.FRun();
  EXPECT_EQ(t.Premenna("MANZELKA_UPLATNUJE"), S("x"));
  EXPECT_FALSE(t.Texty().contains(S("8555141234")));
  t.Strany();
}


// The spouse's address typed as the dialog shows it, one field after another by Tab:
// street, number and postcode on the row "Ulica / číslo / PSČ:", then town and state
// on "Obec / štát:"; each text reaches its own variable.
TEST(REP_MZDZiadostRZDForm, SpouseAddressTypedAlongItsLabels) {
  TTlacivo t;
  const int nZuc = t.Zuctovanie(t.h.Zamestnanec("Bielik", "Ján", "8001011234"));
  TREP_MZDZiadostRZDForm f;
  f.FormCreate();
  f.nSubjektAkt = nZuc;
  ASSERT_TRUE(f.FInit(927, 927));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  TKlavesnica::Napis(f.aPolia.value(S("edtManzelkaUlica")), S("Hlavná"), TKlavesnica::TOdchod::Tab);
  for (const char* s : {"12", "94901", "Nitra", "SK"})
    TKlavesnica::Napis(QApplication::focusWidget(), S(s), TKlavesnica::TOdchod::Tab);
  f.FRun();
  EXPECT_EQ(t.h.k.t.Messages(), QString());
  const struct {
    const char *sPremenna, *sHodnota;
  } aCases[] = {{"MANZELKA_ULICA", "Hlavná"}, {"MANZELKA_CISLO", "12"}, {"MANZELKA_PSC", "94901"},
                {"MANZELKA_OBEC", "Nitra"}, {"MANZELKA_STAT", "SK"}};
  for (const auto& c : aCases)
    EXPECT_EQ(t.Premenna(c.sPremenna), S(c.sHodnota)) << c.sPremenna;
  EXPECT_EQ(t.Strany(), 1);
}
