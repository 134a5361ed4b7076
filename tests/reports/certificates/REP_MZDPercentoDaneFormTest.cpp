#include "reports/certificates/REP_MZDPercentoDaneForm.h"
#include "reports/certificates/REP_MZDPercentoDaneXml.h"
#include "reports/tax/HlasenieKlient.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/connection/SYS_Params.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QVariant Suma(const char* s) { return CurrVar(Currency(S(s))); }

// The declaration's dialog over the annual statement's client of working year 2026
// (the firm "Ryba s.r.o."), on the settlement of the year 2025 of Adamová.
struct TVyhlasenie {
  TVyhlasenie() : h(2026) { nPracovnik = h.Zamestnanec("Adamová", "Jana", "8555141234"); }
  // Her settlement: the tax under § 15, the bonus claimed, the interest bonus, the
  // tax to pay and the day it was carried out.
  int Zuctovanie(const char* sDan, const char* sNbon, const QVariant& uroky = {}, const char* sNedop = nullptr,
                 const QDate& dVykonania = QDate(2026, 2, 20)) {
    const int n = h.k.t.owner
                      .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                               "(927, 2026, 'RZ', 'RZ', 0, 0) RETURNING cislo_subjektu"))
                      .toInt();
    h.k.t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik, dan, nbon, bonus_uroky, nedop, "
                       "datum_vykonania) VALUES (:n, :p, :dan, :nbon, :uroky, :nedop, :datum)"),
                     {{S("n"), n}, {S("p"), nPracovnik}, {S("dan"), Suma(sDan)}, {S("nbon"), Suma(sNbon)},
                      {S("uroky"), uroky.isValid() ? Suma(uroky.toString().toUtf8().constData()) : QVariant()},
                      {S("nedop"), sNedop ? Suma(sNedop) : QVariant()}, {S("datum"), dVykonania}});
    return n;
  }
  // The dialog as the launcher opens it on settlement n with nOznacene marked.
  std::unique_ptr<TREP_MZDPercentoDaneForm> Otvor(int n, int nOznacene = 1) {
    auto f = std::make_unique<TREP_MZDPercentoDaneForm>();
    f->FormCreate();
    f->nSubjektAkt = n;
    f->nPocetSub = nOznacene;
    bInit = f->FInit(927, 927);
    f->cmbEDane->setCurrentIndex(2); // the file only
    return f;
  }
  QString Xml() {
    const QStringList a = h.k.Subory();
    EXPECT_EQ(a.size(), 1) << a.join(u' ').toStdString();
    return a.isEmpty() ? QString() : Obsah(a[0]);
  }

  THlasenieKlient h;
  int nPracovnik = 0;
  bool bInit = false;
};

} // namespace

// The share of the paid tax: 3 % or 2 % cut to cents, nothing of a tax not paid.
TEST(REP_MZDPercentoDaneXml, ShareIsCutToCents) {
  const struct {
    const char* sDan;
    bool b3;
    const char* sPodiel;
  } aCases[] = {{"400", true, "12.0000"}, {"1234.56", false, "24.6900"}, {"1234.56", true, "37.0300"},
                {"0", true, "0.0000"},    {"-20", false, "0.0000"}};
  for (const auto& c : aCases)
    EXPECT_EQ(TREP_MZDPercentoDaneXml::Podiel(Currency(S(c.sDan)), c.b3).ToNumeric(), S(c.sPodiel)) << c.sDan;
}

// The user types the answers and exports by the button's accelerator: the file of the
// plain name of the day is the golden one (400.00 paid, 12.00 at 3 %, paid by the
// end of March of the working year as no tax was to pay, the recipient's "&"
// escaped, a parent's birth number with its slash at fixed positions), the answers
// are kept with the employee and reappear when the dialog opens again.
TEST(REP_MZDPercentoDaneForm, AnswersTypedExportedAndKept) {
  TVyhlasenie v;
  const int n = v.Zuctovanie("500", "100");
  auto f = v.Otvor(n);
  ASSERT_TRUE(v.bInit) << v.h.k.t.Messages().toStdString();
  EXPECT_EQ(f->lblZamestnanec->text(), S("Adamová - Adamová"));
  EXPECT_FALSE(f->chk3->isChecked());
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  f->chk3->setFocus();
  QTest::keyClick(f->chk3, Qt::Key_Space);
  TKlavesnica::Napis(f->edtICO, S("00123456"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f->edtObchodneMeno1, S("Nadácia Pes & Mačka"), TKlavesnica::TOdchod::Tab);
  f->chkSuhlas->setFocus();
  QTest::keyClick(f->chkSuhlas, Qt::Key_Space);
  TKlavesnica::Napis(f->edtRodicARC, S("655101/1234"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f->edtRodicAPriezvisko, S("Adamová"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f->edtRodicAMeno, S("Eva"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(f.get(), Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&v] { return !v.h.k.Subory().isEmpty(); }, 5000));
  const QStringList aSubory = v.h.k.Subory();
  ASSERT_EQ(aSubory.size(), 1);
  // The file only: the notice names it.
  EXPECT_EQ(v.h.k.t.Messages(), S("UPOZORNENIE ! \r\rCez eDane / portál FSSR treba odoslať súbor: ") + aSubory[0]);
  EXPECT_EQ(QFileInfo(aSubory[0]).fileName(), S("ryba_Adamova_v2p25_05-07-2026.xml"));
  EXPECT_EQ(GoldenDiff(S("tests/reports/certificates/golden/v2p25.xml"), FileContent(aSubory[0])), QString());
  f.reset();

  auto g = v.Otvor(n);
  ASSERT_TRUE(v.bInit);
  EXPECT_TRUE(g->chk3->isChecked());
  EXPECT_TRUE(g->chkSuhlas->isChecked());
  EXPECT_FALSE(g->chkPar50aa->isChecked());
  EXPECT_EQ(g->edtICO->text(), S("00123456"));
  EXPECT_EQ(g->edtObchodneMeno1->text(), S("Nadácia Pes & Mačka"));
  EXPECT_EQ(g->edtRodicARC->text(), S("655101/1234"));
  EXPECT_EQ(g->edtRodicBRC->text(), QString());
}

// The tax figures of other settlements: the share at 2 % cut, a tax not paid, a tax
// to pay with the day of the settlement.
TEST(REP_MZDPercentoDaneForm, TaxFiguresOfTheSettlement) {
  const struct {
    const char *sDan, *sNbon, *sNedop;
    QStringList aRiadky;
  } aCases[] = {
      {"1234.56", "0", nullptr,
       {S("<zaplatenaDan>1234.56</zaplatenaDan>"), S("<sumaZDane>24.69</sumaZDane>"),
        S("<danNaUhradu>0.00</danNaUhradu>"), S("<datumZaplatenia>31.03.2026</datumZaplatenia>")}},
      {"100", "150", "0",
       {S("<zaplatenaDan>0.00</zaplatenaDan>"), S("<sumaZDane>0.00</sumaZDane>"), S("<danZnizena>0.00</danZnizena>"),
        S("<danPar15>100.00</danPar15>")}},
      {"800", "0", "50",
       {S("<danNaUhradu>50.00</danNaUhradu>"), S("<danZaplatena>50.00</danZaplatena>"),
        S("<datumZaplatenia>20.02.2026</datumZaplatenia>"), S("<splnam3perc>0</splnam3perc>")}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sDan);
    TVyhlasenie v;
    auto f = v.Otvor(v.Zuctovanie(c.sDan, c.sNbon, {}, c.sNedop));
    ASSERT_TRUE(v.bInit);
    f->btnExport->click();
    EXPECT_TRUE(v.h.k.t.Messages().startsWith(S("UPOZORNENIE ! \r\rCez eDane"))) << v.h.k.t.Messages().toStdString();
    const QString sXml = v.Xml();
    for (const QString& s : c.aRiadky)
      EXPECT_TRUE(sXml.contains(s)) << s.toStdString();
    EXPECT_EQ(sXml.count(S("<datumZaplatenia>")), 2);
  }
}

// What the dialog refuses: other than one marked record, firm data without their
// kind of organisation, and a print.
TEST(REP_MZDPercentoDaneForm, Refusals) {
  {
    TVyhlasenie v;
    const int n = v.Zuctovanie("500", "0");
    for (int nOznacene : {0, 2}) {
      try {
        v.Otvor(n, nOznacene);
        ADD_FAILURE() << "opened with " << nOznacene;
      } catch (const EKolmar& e) {
        EXPECT_EQ(e.Text(), S("Označený musí byť práve jeden zamestnanec !"));
      }
    }
    auto f = v.Otvor(n);
    f->FRun();
    EXPECT_TRUE(v.h.k.t.Messages().contains(S("Tlač zostavy nie je podporovaná, na vytvorenie elektronického formátu a "
                                              "na následnú tlač prosím používajte program eDane (tlačítko \"Export...\") !")))
        << v.h.k.t.Messages().toStdString();
    EXPECT_EQ(v.h.k.Subory(), QStringList());
  }
  TVyhlasenie v;
  v.h.k.t.owner.Exec(S("UPDATE ksz.firma SET typ_organizacie = NULL"));
  v.Otvor(v.Zuctovanie("500", "0"));
  EXPECT_FALSE(v.bInit);
  EXPECT_NE(v.h.k.t.Messages(), QString());
}
